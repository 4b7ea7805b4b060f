#include "output/Writer.h"

#include <memory>
#include <optional>
#include <vector>

#include "io/File.h"
#include "io/LineBuilder.h"
#include "io/Messages.h"
#include "io/RepairChannel.h"
#include "io/Text.h"
#include "model/PDFFile.h"
#include "model/PDFObject.h"
#include "model/PdfNames.h"
#include "output/BufferedOutput.h"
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

// 80 + floor(20 * written / total): the step is taken negative and truncated
// toward zero, which rounds it down; the last object gives exactly 100.
uint8_t WritingPercent(size_t nWritten, size_t nTotal) {
  constexpr double fRange = kWritingPercentRange;
  const double fStep = static_cast<double>(nWritten) * -fRange / static_cast<double>(nTotal);
  return static_cast<uint8_t>(kReadingPercent - static_cast<int64_t>(fStep));
}

void WriteTrailer(CFile& out, uint64_t nXRefOffset, size_t nSize, CPDFObject* pCatalog, CPDFObject* pInfo) {
  CPDFDict trailer;
  trailer.SetNewFor<CPDFInteger>(names::kSize, static_cast<int32_t>(nSize));
  trailer.SetEntry(names::kRoot, NewTargetRef(pCatalog));
  if (pInfo != nullptr) trailer.SetEntry(names::kInfo, NewTargetRef(pInfo));
  out.WriteText("trailer\r\n");
  trailer.Write(out);
  out.WriteText("startxref\r\n");
  CLineBuilder().Number(nXRefOffset).Text("\r\n").WriteTo(out);
  out.WriteText("%%EOF");
}

// Everything from the header to the end marker; 0 when the caller asked to
// stop after an object.
int32_t WriteContents(CPDFFile& file, const std::u16string& strVersion, CPDFObject* pCatalog,
                      CPDFObject* pInfo, CFile& out, const CRepairChannel& channel) {
  WriteHeader(out, strVersion);
  CXRefEntryArray entries;
  entries.Add(std::make_unique<CXRefEntry>(false, 0, 0, kFreeEntryGeneration));

  const std::vector<CPDFObject*> objects = NumberObjects(file);
  for (size_t n = 0; n < objects.size(); ++n) {
    const CPDFObject* pObject = objects[n];
    entries.Add(
        std::make_unique<CXRefEntry>(true, out.GetPosition(), pObject->m_nObjNum, pObject->m_nGenNum));
    WriteIndirectObject(out, pObject);
    if (channel.QueryStop()) return 0;
    channel.SendProgress(WritingPercent(n + 1, objects.size()));
  }

  const uint64_t nXRefOffset = out.GetPosition();
  out.WriteText("xref\r\n");
  WriteXRefSubsection(entries, 0, objects.size(), out);
  WriteTrailer(out, nXRefOffset, objects.size() + 1, pCatalog, pInfo);
  return 1;
}

}  // namespace

int32_t WriteDocument(CPDFFile& file, const std::u16string& strVersion, CPDFObject* pCatalog,
                      CPDFObject* pInfo, CFile& out, const CRepairChannel& channel) {
  channel.SendMessage(CB_LOG, IDS_OUTPUT_FIXED_FILE);
  if (pCatalog == nullptr) return 0;
  std::optional<CBufferedOutput> buffered;
  try {
    buffered.emplace(out);
    const int32_t nResult = WriteContents(file, strVersion, pCatalog, pInfo, *buffered, channel);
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
