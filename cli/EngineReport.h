// The engine's account of one repair (CB_REPORT, docs/repair-report.md), as
// far as the command line tells it: the verdict, the counts, and the listed
// skipped regions and damaged pages.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace quillon::cli {

enum class Verdict { kIntact, kRepaired, kPartial, kFailed };

// The verdict as the report names it: "intact", "repaired", "partial", "failed".
const char* VerdictName(Verdict verdict);

// Why no document came out, when none did.
enum class Failure { kNone, kNoObjects, kStopped, kError };

struct SkippedRegion {
  enum class Kind { kJunk, kBrokenObject, kCutAtBoundary };
  Kind kind;
  uint64_t start;
  uint64_t end;                    // the first byte after the region
  std::optional<uint64_t> object;  // a broken object's number, when its header had one
};

struct DamagedPage {
  uint64_t page;  // 1 for the first
  bool content;   // its content resolves
  bool fonts;     // its fonts resolve
};

struct EngineReport {
  Verdict verdict = Verdict::kFailed;
  Failure failure = Failure::kNone;
  uint64_t unreadableSectors = 0;
  uint64_t damagedObjectStreams = 0;
  uint64_t skippedCount = 0;
  std::vector<SkippedRegion> skipped;  // the first ones of skippedCount
  uint64_t unresolvedReferences = 0;
  bool structureRebuilt = false;  // the structure stage ran; the next two tell what it found
  bool catalogFound = false;
  bool pageTreeFound = false;
  uint64_t pagesWritten = 0;
  std::optional<int64_t> pagesPromised;  // the source's own page tree's count
  uint64_t pagesReattached = 0;
  uint64_t pagesWithoutContent = 0;
  uint64_t pagesWithoutFonts = 0;
  uint64_t damagedPageCount = 0;
  std::vector<DamagedPage> damagedPages;  // the first ones of damagedPageCount
  uint64_t streamLengthsCorrected = 0;
  uint64_t lineEndConversionsUndone = 0;
  uint64_t fontsSubstituted = 0;
  uint64_t pageEntriesRemoved = 0;
  bool encrypted = false;  // the source is encrypted
  bool decrypted = false;  // and its contents could be decrypted
};

// The report of version 1 read from its JSON text; nothing when the text is
// no such report (not JSON, another version, a key missing or of the wrong
// kind, an unknown verdict, failure or region kind).
std::optional<EngineReport> ReadEngineReport(std::string_view json);

}  // namespace quillon::cli
