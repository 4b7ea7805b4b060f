// CRepairReport: what one repair got back and what it lost, gathered by the
// stages while they work and sent to the caller as JSON (CB_REPORT; the
// format is docs/repair-report.md). Gathering costs a few counters per
// object; lists keep their first limits::kMaxReportItems entries beside
// their full count, so memory stays bounded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "io/Limits.h"

namespace quillon {

// A count with the first entries it counted.
template <class T>
class CReportList {
 public:
  void Add(T item) {
    ++m_nCount;
    if (m_items.size() < limits::kMaxReportItems) m_items.push_back(std::move(item));
  }
  // Counts one more without listing it.
  void Count() { ++m_nCount; }
  uint64_t GetCount() const { return m_nCount; }
  const std::vector<T>& GetItems() const { return m_items; }

 private:
  uint64_t m_nCount = 0;
  std::vector<T> m_items;
};

// Bytes of the source: where they start and how many.
struct CReportRange {
  uint64_t nOffset;
  uint64_t nLength;
};

// A stretch of the source that recovery skipped.
struct CReportRegion {
  enum Kind {
    kJunk,          // bytes between objects that are neither objects nor the file's structure
    kBrokenObject,  // an object whose header was read but which could not be filed
    kCutAtBoundary  // a string or stream data that ran into the next object and was cut there
  };
  Kind kind;
  uint64_t nStart;
  uint64_t nEnd;
  std::optional<uint32_t> nObject;  // the broken object's number, when its header had one
};

struct CReportReference {
  uint32_t nNum;
  uint32_t nGen;
};

// A page of the written tree whose content or fonts are missing.
struct CReportPage {
  uint64_t nPage;  // 1 for the first page
  bool bContent;   // its "/Contents" resolves to streams, or it has none
  bool bFonts;     // every font of its resources resolves to a dictionary
};

// The source's encryption, and whether this repair could decrypt it.
struct CReportDecryption {
  bool bEncrypted = false;
  bool bDecrypted = false;
  // The standard security handler's method ("RC4-40" .. "RC4-128",
  // "AES-128", "AES-256") and "/R", when it is one this engine knows.
  std::string strMethod;
  int32_t nRevision = 0;
};

class CRepairReport {
 public:
  enum class CVerdict { kIntact, kRepaired, kPartial, kFailed };
  // Why a repair wrote no document, when it did not.
  enum class CFailure { kNone, kNoObjects, kStopped, kError };

  // The verdict: intact when nothing was skipped, unreadable or corrected,
  // every reference resolves, catalog and page tree were found and every
  // page the tree promises came back with its content and fonts; repaired
  // when damage was found but every page came back with its content and
  // fonts; partial when pages, their content or their fonts are missing, or
  // the tree's own "/Count" promised more pages than came back, or the
  // document is encrypted and could not be decrypted; failed when no page
  // came back.
  CVerdict GetVerdict() const;
  static const char* VerdictName(CVerdict verdict);

  // The report as UTF-8 JSON, source path included.
  std::string ToJson() const;

  std::string strSource;  // UTF-8
  CFailure failure = CFailure::kNone;
  uint64_t nBytesRead = 0;
  bool bReadingEnded = false;  // an error ended the reading before the source's end
  CReportList<CReportRange> unreadableSectors;

  uint64_t nObjectsFiled = 0;      // every copy
  uint64_t nCopiesSuperseded = 0;  // copies that a later copy of the same number replaces
  uint64_t nObjectStreamMembers = 0;
  uint64_t nObjectStreamsDamaged = 0;  // compressed data that did not inflate to its end
  uint64_t nObjectsDeleted = 0;        // objects a later revision deleted, not filed
  uint64_t nMembersRefused = 0;        // object-stream members a cross-reference stream numbers otherwise
  CReportList<CReportRegion> skipped;
  CReportList<CReportReference> unresolvedReferences;

  bool bReconstructed = false;  // catalog and page tree were rebuilt
  bool bCatalogFound = false;
  bool bPageTreeFound = false;
  std::optional<int64_t> nPagesPromised;  // the found tree root's own "/Count"
  uint64_t nPages = 0;                    // in the written tree
  uint64_t nPagesReattached = 0;          // pages that had no usable parent
  uint64_t nPagesWithoutContent = 0;
  uint64_t nPagesWithoutFonts = 0;
  CReportList<CReportPage> damagedPages;

  uint64_t nStreamLengthsCorrected = 0;
  uint64_t nLineEndConversionsUndone = 0;
  uint64_t nFontsSubstituted = 0;    // lost fonts replaced by the substitute
  uint64_t nPageEntriesRemoved = 0;  // page entries that viewers would refuse, removed or replaced

  CReportDecryption decryption;
};

}  // namespace quillon
