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
#include "parse/StructureHints.h"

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

int32_t ReadObjects(CFileEx& source, CPDFFile& file, const CRepairChannel& channel,
                    CBufferAllocator& allocator, const CDocumentCrypt* pDecryption) {
  file.m_objects.RemoveAll();
  file.m_pTrailer.reset();
  file.m_structure = CStructureNotes();
  file.m_deletedKeys.clear();
  // What reading finds is the report's first part; a second reading finds it
  // anew.
  file.m_report = CRepairReport();
  try {
    const uint64_t nLength = source.GetLength();
    file.m_nInflateBudget = InflateBudgetFor(nLength);
    file.m_pSource = std::make_unique<CSourceSnapshot>(source);
    source.Seek(0, CFile::begin);
    CScanner scanner(source, nLength, file, channel, allocator);
    ParseObjects(scanner, file, pDecryption);
    file.m_report.nBytesRead = source.GetPosition();
    if (scanner.LooksLineEndConverted()) UndoLineEndConversions(file);
    ApplyStructureHints(file, nLength);
  } catch (const CMemoryBudgetException&) {
    // A spent budget ends the whole repair, not only the reading.
    throw;
  } catch (...) {
    // The repair goes on with the objects read so far.
    file.m_report.bReadingEnded = true;
    file.m_report.nBytesRead = source.GetPosition();
    channel.ReportCurrentException();
  }
  file.m_report.nObjectsFiled = static_cast<uint64_t>(file.m_objects.m_nObjects);
  file.m_report.nCopiesSuperseded =
      static_cast<uint64_t>(file.m_objects.m_nObjects) - file.m_objects.GetCount();
  return file.m_objects.m_nObjects;
}

}  // namespace

int32_t ParsePDF(CFileEx& source, CPDFFile& file, const CRepairChannel& channel,
                 CBufferAllocator& allocator) {
  channel.SendMessage(CB_LOG, IDS_READ_SOURCE);
  return ReadObjects(source, file, channel, allocator, nullptr);
}

int32_t ParseDecryptedPDF(CFileEx& source, CPDFFile& file, const CRepairChannel& channel,
                          const CDocumentCrypt& decryption, CBufferAllocator& allocator) {
  return ReadObjects(source, file, channel, allocator, &decryption);
}

}  // namespace quillon
