#include "EngineReport.h"

#include <string>

#include "Json.h"

namespace quillon::cli {

namespace {

constexpr uint64_t kReportVersion = 1;

// The members of one JSON object, each read as the kind it must be. A
// member that is missing or of another kind clears `ok`, shared by every
// object of one report, and reads as zero, false or empty.
class Members {
 public:
  Members(const JsonValue* object, bool& ok) : m_object(object), m_ok(ok) {
    if (object == nullptr || object->GetKind() != JsonValue::Kind::kObject) m_ok = false;
  }

  uint64_t Unsigned(std::string_view key) { return Required(Optional(key), &JsonValue::AsUnsigned); }
  bool Boolean(std::string_view key) { return Required(Optional(key), &JsonValue::AsBoolean); }
  std::string String(std::string_view key) { return Required(Optional(key), &JsonValue::AsString); }
  Members Object(std::string_view key) { return Members(Optional(key), m_ok); }
  const std::vector<JsonValue>& Array(std::string_view key) {
    static const std::vector<JsonValue> kNone;
    const JsonValue* value = Optional(key);
    const std::vector<JsonValue>* elements = value != nullptr ? value->AsArray() : nullptr;
    if (elements == nullptr) m_ok = false;
    return elements != nullptr ? *elements : kNone;
  }
  // Nothing when absent; a present member of another kind is a fault.
  template <class T>
  std::optional<T> IfPresent(std::string_view key, std::optional<T> (JsonValue::*as)() const) {
    const JsonValue* value = Optional(key);
    if (value == nullptr) return std::nullopt;
    std::optional<T> read = (value->*as)();
    if (!read) m_ok = false;
    return read;
  }

 private:
  const JsonValue* Optional(std::string_view key) const {
    return m_object != nullptr ? m_object->Find(key) : nullptr;
  }
  template <class T>
  T Required(const JsonValue* value, std::optional<T> (JsonValue::*as)() const) {
    std::optional<T> read = value != nullptr ? (value->*as)() : std::nullopt;
    if (!read) m_ok = false;
    return read.value_or(T{});
  }

  const JsonValue* m_object;
  bool& m_ok;
};

// The index of `name` among `names`; `ok` cleared when it is none of them.
template <class E, size_t N>
E Named(const std::string& name, const char* const (&names)[N], bool& ok) {
  for (size_t i = 0; i < N; ++i) {
    if (name == names[i]) return static_cast<E>(i);
  }
  ok = false;
  return E{};
}

// In the order of the enumerations.
constexpr const char* kVerdicts[] = {"intact", "repaired", "partial", "failed"};
constexpr const char* kFailures[] = {"none", "noObjects", "stopped", "error"};
constexpr const char* kRegionKinds[] = {"junk", "brokenObject", "cutAtBoundary"};

std::vector<SkippedRegion> ReadRegions(const std::vector<JsonValue>& items, bool& ok) {
  std::vector<SkippedRegion> regions;
  for (const JsonValue& item : items) {
    Members region(&item, ok);
    regions.push_back(SkippedRegion{Named<SkippedRegion::Kind>(region.String("kind"), kRegionKinds, ok),
                                    region.Unsigned("start"), region.Unsigned("end"),
                                    region.IfPresent("object", &JsonValue::AsUnsigned)});
    if (regions.back().end < regions.back().start) ok = false;
  }
  return regions;
}

std::vector<DamagedPage> ReadPages(const std::vector<JsonValue>& items, bool& ok) {
  std::vector<DamagedPage> pages;
  for (const JsonValue& item : items) {
    Members page(&item, ok);
    pages.push_back(DamagedPage{page.Unsigned("page"), page.Boolean("content"), page.Boolean("fonts")});
  }
  return pages;
}

}  // namespace

const char* VerdictName(Verdict verdict) { return kVerdicts[static_cast<size_t>(verdict)]; }

std::optional<EngineReport> ReadEngineReport(std::string_view json) {
  std::optional<JsonValue> document = ParseJson(json);
  if (!document) return std::nullopt;
  bool ok = true;
  Members root(&*document, ok);
  if (root.Unsigned("version") != kReportVersion) return std::nullopt;

  EngineReport report;
  report.verdict = Named<Verdict>(root.String("verdict"), kVerdicts, ok);
  report.failure = Named<Failure>(root.String("failure"), kFailures, ok);
  report.unreadableSectors = root.Object("unreadableSectors").Unsigned("count");
  report.damagedObjectStreams = root.Object("objects").Unsigned("damagedObjectStreams");
  Members skipped = root.Object("skipped");
  report.skippedCount = skipped.Unsigned("count");
  report.skipped = ReadRegions(skipped.Array("items"), ok);
  report.unresolvedReferences = root.Object("unresolvedReferences").Unsigned("count");

  Members structure = root.Object("structure");
  report.structureRebuilt = structure.Boolean("rebuilt");
  report.catalogFound = structure.Boolean("catalogFound");
  report.pageTreeFound = structure.Boolean("pageTreeFound");

  Members pages = root.Object("pages");
  report.pagesWritten = pages.Unsigned("written");
  report.pagesPromised = pages.IfPresent("promised", &JsonValue::AsSigned);
  report.pagesReattached = pages.Unsigned("reattached");
  report.pagesWithoutContent = pages.Unsigned("withoutContent");
  report.pagesWithoutFonts = pages.Unsigned("withoutFonts");
  Members damaged = pages.Object("damaged");
  report.damagedPageCount = damaged.Unsigned("count");
  report.damagedPages = ReadPages(damaged.Array("items"), ok);

  Members corrections = root.Object("corrections");
  report.streamLengthsCorrected = corrections.Unsigned("streamLengths");
  report.lineEndConversionsUndone = corrections.Unsigned("lineEndConversions");
  report.fontsSubstituted = corrections.Unsigned("fontsSubstituted");
  report.pageEntriesRemoved = corrections.Unsigned("pageEntries");
  Members decryption = root.Object("decryption");
  report.encrypted = decryption.Boolean("encrypted");
  report.decrypted = decryption.Boolean("decrypted");
  if (!ok) return std::nullopt;
  return report;
}

}  // namespace quillon::cli
