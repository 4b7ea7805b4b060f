#include "output/Writer.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include "crypt/DocumentCrypt.h"
#include "io/File.h"
#include "io/Limits.h"
#include "io/LineBuilder.h"
#include "io/Messages.h"
#include "io/RepairChannel.h"
#include "io/Text.h"
#include "model/PDFFile.h"
#include "model/PDFObject.h"
#include "model/PdfNames.h"
#include "output/BufferedOutput.h"
#include "output/StreamLength.h"
#include "output/TargetRef.h"
#include "output/XRefTable.h"

namespace quillon {

namespace {

// "%" and four bytes above 127, then CR LF: marks the file as binary.
constexpr uint8_t kBinaryMarker[] = {0x25, 0xE2, 0xE3, 0xCF, 0xD3, 0x0D, 0x0A};
// Generation of the free entry that heads the cross-reference table.
constexpr uint32_t kFreeEntryGeneration = 65535;

void WriteHeader(CFile& out, const std::u16string& strVersion) {
  out.WriteText("%PDF-");
  out.WriteText(TextToBytes(strVersion));
  out.WriteText("\r\n");
  out.Write(kBinaryMarker, sizeof kBinaryMarker);
}

void WriteIndirectObject(CFile& out, const CPDFObject* pObject) {
  if (pObject == nullptr) return;
  CLineBuilder()
      .Number(pObject->m_nObjNum)
      .Text(" ")
      .Number(pObject->m_nGenNum)
      .Text(" obj\r\n")
      .WriteTo(out);
  pObject->Write(out);
  out.WriteText("endobj\r\n");
}

// Numbers every parsed copy in the object map's order, then every created
// object, from 1 without gaps; the list to write, in that order. Numbering
// comes first so that every reference can be written in one pass.
std::vector<CPDFObject*> NumberObjects(CPDFFile& file) {
  std::vector<CPDFObject*> objects;
  auto number = [&objects](CPDFObject* pObject) {
    if (pObject == nullptr) return;
    objects.push_back(pObject);
    pObject->m_nObjNum = static_cast<uint32_t>(objects.size());
    pObject->m_nGenNum = 0;
  };
  file.m_objects.ForEach([&number](uint64_t, const CPDFObjectArray& copies) {
    for (CPDFObject* pCopy : copies) number(pCopy);
  });
  for (CPDFObject* pCreated : file.m_created) number(pCreated);
  return objects;
}

// Counts the references from the source inside the written objects that
// resolve to nothing (written as "null"), and lists each number they name
// once; those reconstruction made, and those to objects a later revision
// deleted, are not counted.
class CReferenceAudit {
 public:
  explicit CReferenceAudit(CPDFFile& file) : m_report(file.m_report), m_deleted(file.m_deletedKeys) {}

  void Audit(const CPDFObject& object) {
    m_pending.assign(1, &object);
    while (!m_pending.empty()) {
      const CPDFObject* pObject = m_pending.back();
      m_pending.pop_back();
      if (const CPDFIndirectRef* pRef = pObject->AsReference()) {
        if (pRef->m_pObjects != nullptr && pRef->Resolve() == nullptr) Note(*pRef);
      } else if (const CPDFArray* pArray = pObject->AsArray()) {
        for (const CPDFObject* pElement : pArray->m_elements)
          if (pElement != nullptr) m_pending.push_back(pElement);
      } else if (const CPDFDict* pDict = pObject->AsDict()) {
        pDict->GetEntries().ForEach([this](std::string_view, const CPDFObject* pValue) {
          if (pValue != nullptr) m_pending.push_back(pValue);
        });
      } else if (const CPDFStream* pStream = pObject->AsStream()) {
        if (pStream->m_pDict != nullptr) m_pending.push_back(pStream->m_pDict.get());
      }
    }
  }

 private:
  void Note(const CPDFIndirectRef& ref) {
    const uint64_t nKey = MakeObjectKey({ref.m_nNum, ref.m_nGen});
    if (std::binary_search(m_deleted.begin(), m_deleted.end(), nKey)) return;
    if (m_listed.size() < limits::kMaxReportItems && m_listed.insert(nKey).second) {
      m_report.unresolvedReferences.Add({ref.m_nNum, ref.m_nGen});
    } else {
      m_report.unresolvedReferences.Count();
    }
  }

  CRepairReport& m_report;
  const std::vector<uint64_t>& m_deleted;
  std::vector<const CPDFObject*> m_pending;
  std::unordered_set<uint64_t> m_listed;
};

// 80 + floor(20 * written / total): the step is taken negative and truncated
// toward zero, which rounds it down; the last object gives exactly 100.
uint8_t WritingPercent(size_t nWritten, size_t nTotal) {
  constexpr double fRange = kWritingPercentRange;
  const double fStep = static_cast<double>(nWritten) * -fRange / static_cast<double>(nTotal);
  return static_cast<uint8_t>(kReadingPercent - static_cast<int64_t>(fStep));
}

// "/Encrypt" and, when the source had one, the same "/ID".
void SetProtectionEntries(CPDFDict& trailer, const COutputProtection& protection) {
  trailer.SetEntry(names::kEncrypt, NewTargetRef(protection.pEncryptionDict));
  if (protection.fileId.empty()) return;
  CPDFArray* pId = trailer.SetNewFor<CPDFArray>(names::kID);
  for (const std::vector<uint8_t>& string : protection.fileId)
    pId->m_elements.Append(std::make_unique<CPDFBasicObject>(PDF_STRING, string.data(), string.size()));
}

void WriteTrailer(CFile& out, uint64_t nXRefOffset, size_t nSize, CPDFObject* pCatalog, CPDFObject* pInfo,
                  const COutputProtection* pProtection) {
  CPDFDict trailer;
  trailer.SetNewFor<CPDFInteger>(names::kSize, static_cast<int32_t>(nSize));
  trailer.SetEntry(names::kRoot, NewTargetRef(pCatalog));
  if (pInfo != nullptr) trailer.SetEntry(names::kInfo, NewTargetRef(pInfo));
  if (pProtection != nullptr) SetProtectionEntries(trailer, *pProtection);
  out.WriteText("trailer\r\n");
  trailer.Write(out);
  out.WriteText("startxref\r\n");
  CLineBuilder().Number(nXRefOffset).Text("\r\n").WriteTo(out);
  out.WriteText("%%EOF");
}

// Everything from the header to the end marker; 0 when the caller asked to
// stop after an object.
int32_t WriteContents(CPDFFile& file, const std::u16string& strVersion, CPDFObject* pCatalog,
                      CPDFObject* pInfo, CFile& out, const CRepairChannel& channel,
                      const COutputProtection* pProtection) {
  WriteHeader(out, strVersion);
  const std::vector<CPDFObject*> objects = NumberObjects(file);
  CXRefEntryArray entries;
  entries.Reserve(objects.size() + 1);
  entries.Add(CXRefEntry(false, 0, 0, kFreeEntryGeneration));

  CReferenceAudit references(file);
  for (size_t n = 0; n < objects.size(); ++n) {
    CPDFObject* pObject = objects[n];
    if (CPDFStream* pStream = pObject->AsStream(); pStream != nullptr && CorrectStreamLength(*pStream))
      ++file.m_report.nStreamLengthsCorrected;
    references.Audit(*pObject);
    // Every number is given, so the object may change for its own now.
    if (pProtection != nullptr && pObject != pProtection->pEncryptionDict)
      pProtection->crypt.EncryptForOutput(*pObject);
    entries.Add(CXRefEntry(true, out.GetPosition(), pObject->m_nObjNum, pObject->m_nGenNum));
    WriteIndirectObject(out, pObject);
    if (channel.QueryStop()) return 0;
    channel.SendProgress(WritingPercent(n + 1, objects.size()));
  }

  const uint64_t nXRefOffset = out.GetPosition();
  out.WriteText("xref\r\n");
  WriteXRefSubsection(entries, 0, objects.size(), out);
  WriteTrailer(out, nXRefOffset, objects.size() + 1, pCatalog, pInfo, pProtection);
  return 1;
}

}  // namespace

int32_t WriteDocument(CPDFFile& file, const std::u16string& strVersion, CPDFObject* pCatalog,
                      CPDFObject* pInfo, CFile& out, const CRepairChannel& channel,
                      const COutputProtection* pProtection) {
  channel.SendMessage(CB_LOG, IDS_OUTPUT_FIXED_FILE);
  if (pCatalog == nullptr) return 0;
  std::optional<CBufferedOutput> buffered;
  try {
    buffered.emplace(out);
    const int32_t nResult = WriteContents(file, strVersion, pCatalog, pInfo, *buffered, channel, pProtection);
    // A stop leaves the file as far as it was written, like a failure.
    buffered->Flush();
    return nResult;
  } catch (...) {
    if (buffered) buffered->FlushAfterFailure();
    channel.ReportCurrentException();
    return 0;
  }
}

}  // namespace quillon
