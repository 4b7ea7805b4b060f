#include "io/RepairReport.h"

#include <cstdio>

namespace quillon {

namespace {

// Appends text as a JSON string.
void AppendString(std::string& out, const std::string& text) {
  out += '"';
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += static_cast<char>(c);
    }
  }
  out += '"';
}

class CJsonObject {
 public:
  explicit CJsonObject(std::string& out) : m_out(out) { m_out += '{'; }
  ~CJsonObject() { m_out += '}'; }
  CJsonObject(const CJsonObject&) = delete;
  CJsonObject& operator=(const CJsonObject&) = delete;

  std::string& Key(const char* pszKey) {
    if (!m_bFirst) m_out += ',';
    m_bFirst = false;
    AppendString(m_out, pszKey);
    m_out += ':';
    return m_out;
  }
  void Number(const char* pszKey, uint64_t nValue) { Key(pszKey) += std::to_string(nValue); }
  void Signed(const char* pszKey, int64_t nValue) { Key(pszKey) += std::to_string(nValue); }
  void Boolean(const char* pszKey, bool bValue) { Key(pszKey) += bValue ? "true" : "false"; }
  void String(const char* pszKey, const std::string& text) { AppendString(Key(pszKey), text); }

 private:
  std::string& m_out;
  bool m_bFirst = true;
};

// "key": {"count": N, "items": [...]} with each item written by f.
template <class T, class F>
void AppendList(CJsonObject& object, const char* pszKey, const CReportList<T>& list, F&& f) {
  std::string& out = object.Key(pszKey);
  CJsonObject inner(out);
  inner.Number("count", list.GetCount());
  std::string& items = inner.Key("items");
  items += '[';
  for (size_t i = 0; i < list.GetItems().size(); ++i) {
    if (i != 0) items += ',';
    CJsonObject item(items);
    f(item, list.GetItems()[i]);
  }
  items += ']';
}

const char* RegionKindName(CReportRegion::Kind kind) {
  switch (kind) {
    case CReportRegion::kJunk:
      return "junk";
    case CReportRegion::kBrokenObject:
      return "brokenObject";
    case CReportRegion::kCutAtBoundary:
      return "cutAtBoundary";
  }
  return "";
}

const char* FailureName(CRepairReport::CFailure failure) {
  switch (failure) {
    case CRepairReport::CFailure::kNone:
      return "none";
    case CRepairReport::CFailure::kNoObjects:
      return "noObjects";
    case CRepairReport::CFailure::kStopped:
      return "stopped";
    case CRepairReport::CFailure::kError:
      return "error";
  }
  return "";
}

}  // namespace

CRepairReport::CVerdict CRepairReport::GetVerdict() const {
  if (failure != CFailure::kNone || nPages == 0) return CVerdict::kFailed;
  const bool bPagesWhole = nPagesWithoutContent == 0 && nPagesWithoutFonts == 0 &&
                           (!nPagesPromised || *nPagesPromised <= static_cast<int64_t>(nPages));
  // Strings and streams left encrypted read as nothing.
  const bool bReadable = !decryption.bEncrypted || decryption.bDecrypted;
  // What stood after the place where reading ended is not known.
  if (!bPagesWhole || !bReadable || bReadingEnded) return CVerdict::kPartial;
  const bool bUndamaged = unreadableSectors.GetCount() == 0 && skipped.GetCount() == 0 &&
                          unresolvedReferences.GetCount() == 0 && bCatalogFound && bPageTreeFound &&
                          nPagesReattached == 0 && nObjectStreamsDamaged == 0 && nMembersRefused == 0 &&
                          nStreamLengthsCorrected == 0 && nLineEndConversionsUndone == 0 &&
                          nFontsSubstituted == 0 && nPageEntriesRemoved == 0;
  return bUndamaged ? CVerdict::kIntact : CVerdict::kRepaired;
}

const char* CRepairReport::VerdictName(CVerdict verdict) {
  switch (verdict) {
    case CVerdict::kIntact:
      return "intact";
    case CVerdict::kRepaired:
      return "repaired";
    case CVerdict::kPartial:
      return "partial";
    case CVerdict::kFailed:
      return "failed";
  }
  return "";
}

std::string CRepairReport::ToJson() const {
  std::string out;
  {
    CJsonObject root(out);
    root.Number("version", 1);
    root.String("source", strSource);
    root.String("verdict", VerdictName(GetVerdict()));
    root.String("failure", FailureName(failure));
    root.Number("bytesRead", nBytesRead);
    AppendList(root, "unreadableSectors", unreadableSectors,
               [](CJsonObject& item, const CReportRange& range) {
                 item.Number("offset", range.nOffset);
                 item.Number("length", range.nLength);
               });
    {
      CJsonObject objects(root.Key("objects"));
      objects.Number("filed", nObjectsFiled);
      objects.Number("superseded", nCopiesSuperseded);
      objects.Number("fromObjectStreams", nObjectStreamMembers);
      objects.Number("damagedObjectStreams", nObjectStreamsDamaged);
      objects.Number("deleted", nObjectsDeleted);
      objects.Number("membersRefused", nMembersRefused);
    }
    AppendList(root, "skipped", skipped, [](CJsonObject& item, const CReportRegion& region) {
      item.String("kind", RegionKindName(region.kind));
      item.Number("start", region.nStart);
      item.Number("end", region.nEnd);
      if (region.nObject) item.Number("object", *region.nObject);
    });
    AppendList(root, "unresolvedReferences", unresolvedReferences,
               [](CJsonObject& item, const CReportReference& reference) {
                 item.Number("object", reference.nNum);
                 item.Number("generation", reference.nGen);
               });
    {
      CJsonObject structure(root.Key("structure"));
      structure.Boolean("rebuilt", bReconstructed);
      structure.Boolean("catalogFound", bCatalogFound);
      structure.Boolean("pageTreeFound", bPageTreeFound);
    }
    {
      CJsonObject pages(root.Key("pages"));
      pages.Number("written", nPages);
      if (nPagesPromised) pages.Signed("promised", *nPagesPromised);
      pages.Number("reattached", nPagesReattached);
      pages.Number("withoutContent", nPagesWithoutContent);
      pages.Number("withoutFonts", nPagesWithoutFonts);
      AppendList(pages, "damaged", damagedPages, [](CJsonObject& item, const CReportPage& page) {
        item.Number("page", page.nPage);
        item.Boolean("content", page.bContent);
        item.Boolean("fonts", page.bFonts);
      });
    }
    {
      CJsonObject corrections(root.Key("corrections"));
      corrections.Number("streamLengths", nStreamLengthsCorrected);
      corrections.Number("lineEndConversions", nLineEndConversionsUndone);
      corrections.Number("fontsSubstituted", nFontsSubstituted);
      corrections.Number("pageEntries", nPageEntriesRemoved);
    }
    {
      CJsonObject crypt(root.Key("decryption"));
      crypt.Boolean("encrypted", decryption.bEncrypted);
      crypt.Boolean("decrypted", decryption.bDecrypted);
      if (!decryption.strMethod.empty()) {
        crypt.String("method", decryption.strMethod);
        crypt.Signed("revision", decryption.nRevision);
      }
    }
  }
  return out;
}

}  // namespace quillon
