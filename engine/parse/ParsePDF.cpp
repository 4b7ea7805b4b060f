#include "parse/ParsePDF.h"

#include <memory>

#include "io/FileEx.h"
#include "io/MemoryBudget.h"
#include "io/Messages.h"
#include "io/RepairChannel.h"
#include "io/SourceSnapshot.h"
#include "model/PDFFile.h"
#include "model/PDFObject.h"
#include "parse/Grammar.h"
#include "parse/LineEndRepair.h"
#include "parse/ObjectStream.h"
#include "parse/Scanner.h"

namespace quillon {

namespace {

// Every filed stream of a file that looks sent through a text-mode transfer.
void UndoLineEndConversions(CPDFFile& file) {
  file.m_objects.ForEach([&file](uint64_t, CPDFObjectArray& copies) {
    for (CPDFObject* pCopy : copies)
      if (CPDFStream* pStream = pCopy->AsStream(); pStream != nullptr && UndoLineEndConversion(*pStream))
        ++file.m_report.nLineEndConversionsUndone;
  });
}

}  // namespace

int32_t ParsePDF(CFileEx& source, CPDFFile& file, const CRepairChannel& channel,
                 CBufferAllocator& allocator) {
  channel.SendMessage(CB_LOG, IDS_READ_SOURCE);
  file.m_objects.RemoveAll();
  try {
    const uint64_t nLength = source.GetLength();
    file.m_nInflateBudget = InflateBudgetFor(nLength);
    file.m_pSource = std::make_unique<CSourceSnapshot>(source);
    source.Seek(0, CFile::begin);
    CScanner scanner(source, nLength, file, channel, allocator);
    ParseObjects(scanner, file);
    file.m_report.nBytesRead = source.GetPosition();
    if (scanner.LooksLineEndConverted()) UndoLineEndConversions(file);
  } catch (const CMemoryBudgetException&) {
    // A spent budget ends the whole repair, not only the reading.
    throw;
  } catch (...) {
    channel.ReportCurrentException();
  }
  file.m_report.nObjectsFiled = static_cast<uint64_t>(file.m_objects.m_nObjects);
  file.m_report.nCopiesSuperseded =
      static_cast<uint64_t>(file.m_objects.m_nObjects) - file.m_objects.GetCount();
  return file.m_objects.m_nObjects;
}

}  // namespace quillon
