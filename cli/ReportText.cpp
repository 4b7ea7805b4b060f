#include "ReportText.h"

namespace quillon::cli {

namespace {

// "1 page", "2 pages": the count and the words that fit it.
std::string Counted(uint64_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

const char* FailureText(Failure failure) {
  switch (failure) {
    case Failure::kNone:
      return nullptr;
    case Failure::kNoObjects:
      return "no PDF object could be read";
    case Failure::kStopped:
      return "stopped";
    case Failure::kError:
      return "ended by an error";
  }
  return nullptr;
}

std::string RegionText(const SkippedRegion& region) {
  switch (region.kind) {
    case SkippedRegion::Kind::kJunk:
      return "junk between objects";
    case SkippedRegion::Kind::kBrokenObject:
      return region.object ? "broken object " + std::to_string(*region.object) : "broken object";
    case SkippedRegion::Kind::kCutAtBoundary:
      return "string or stream cut at the next object";
  }
  return {};
}

std::string PageText(const DamagedPage& page) {
  const char* missing = !page.content && !page.fonts ? "content and fonts missing"
                        : !page.content              ? "content missing"
                                                     : "fonts missing";
  return "  page " + std::to_string(page.page) + ": " + missing;
}

// The line that stands for the entries the report counted but did not list.
void AddUnlisted(std::vector<std::string>& lines, uint64_t count, size_t listed) {
  if (count > listed) lines.push_back("  and " + std::to_string(count - listed) + " more, not listed");
}

}  // namespace

std::string PagesText(const EngineReport& report) {
  const uint64_t written = report.pagesWritten;
  if (written == 0) return "no page";
  if (report.pagesPromised && *report.pagesPromised > static_cast<int64_t>(written))
    return std::to_string(written) + " of " + std::to_string(*report.pagesPromised) + " pages";
  return Counted(written, "page", "pages");
}

std::string SummaryLine(const EngineReport& report) {
  std::vector<std::string> parts{PagesText(report) + " recovered"};
  if (const char* failure = FailureText(report.failure)) parts.push_back(failure);
  const struct {
    uint64_t count;
    const char* one;
    const char* many;
  } counts[] = {
      {report.pagesWithoutContent, "page without its content", "pages without their content"},
      {report.pagesWithoutFonts, "page without its fonts", "pages without their fonts"},
      {report.pagesReattached, "orphaned page reattached", "orphaned pages reattached"},
      {report.skippedCount, "damaged region skipped", "damaged regions skipped"},
      {report.unresolvedReferences, "reference lost", "references lost"},
      {report.unreadableSectors, "unreadable sector read as zeros", "unreadable sectors read as zeros"},
      {report.damagedObjectStreams, "object stream damaged", "object streams damaged"},
      {report.streamLengthsCorrected, "stream length corrected", "stream lengths corrected"},
      {report.lineEndConversionsUndone, "line-end conversion undone", "line-end conversions undone"},
      {report.fontsSubstituted, "lost font replaced by Helvetica", "lost fonts replaced by Helvetica"},
      {report.pageEntriesRemoved, "faulty page entry removed", "faulty page entries removed"},
  };
  for (const auto& c : counts) {
    if (c.count > 0) parts.push_back(Counted(c.count, c.one, c.many));
  }
  // Without the structure stage (nothing was read) nothing was looked for.
  if (report.structureRebuilt && !report.catalogFound) parts.push_back("catalog rebuilt");
  if (report.structureRebuilt && !report.pageTreeFound) parts.push_back("page tree rebuilt");

  std::string line;
  for (const std::string& part : parts) line += (line.empty() ? "" : "; ") + part;
  return line + " \u2014 " + VerdictName(report.verdict);
}

std::vector<std::string> DetailLines(const EngineReport& report) {
  std::vector<std::string> lines;
  if (report.skippedCount > 0) {
    lines.emplace_back("Skipped regions (byte offsets in the source):");
    for (const SkippedRegion& region : report.skipped) {
      lines.push_back("  " + std::to_string(region.start) + "-" + std::to_string(region.end) + " (" +
                      Counted(region.end - region.start, "byte", "bytes") + "): " + RegionText(region));
    }
    AddUnlisted(lines, report.skippedCount, report.skipped.size());
  }
  if (report.damagedPageCount > 0) {
    lines.emplace_back("Damaged pages:");
    for (const DamagedPage& page : report.damagedPages) lines.push_back(PageText(page));
    AddUnlisted(lines, report.damagedPageCount, report.damagedPages.size());
  }
  return lines;
}

}  // namespace quillon::cli
