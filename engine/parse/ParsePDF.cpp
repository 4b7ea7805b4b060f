#include "parse/ParsePDF.h"

#include <memory>

#include "io/FileEx.h"
#include "io/Messages.h"
#include "io/RepairChannel.h"
#include "io/SourceSnapshot.h"
#include "model/PDFFile.h"
#include "model/PDFObject.h"
#include "parse/Grammar.h"
#include "parse/LineEndRepair.h"
#include "parse/Scanner.h"

namespace quillon {

namespace {

// Every filed stream of a file that looks sent through a text-mode transfer.
void UndoLineEndConversions(CPDFFile& file) {
  file.m_objects.ForEach([](uint64_t, CPDFObjectArray& copies) {
    for (CPDFObject* pCopy : copies)
      if (CPDFStream* pStream = pCopy->AsStream()) UndoLineEndConversion(*pStream);
  });
}

}  // namespace

int32_t ParsePDF(CFileEx& source, CPDFFile& file, const CRepairChannel& channel,
                 CBufferAllocator& allocator) {
  channel.SendMessage(CB_LOG, IDS_READ_SOURCE);
  file.m_objects.RemoveAll();
  try {
    const uint64_t nLength = source.GetLength();
    file.m_pSource = std::make_unique<CSourceSnapshot>(source);
    source.Seek(0, CFile::begin);
    CScanner scanner(source, nLength, file, channel, allocator);
    ParseObjects(scanner, file);
    if (scanner.LooksLineEndConverted()) UndoLineEndConversions(file);
  } catch (...) {
    channel.ReportCurrentException();
  }
  return file.m_objects.m_nObjects;
}

}  // namespace quillon
