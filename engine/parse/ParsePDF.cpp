#include "parse/ParsePDF.h"

#include <memory>

#include "io/FileEx.h"
#include "io/Messages.h"
#include "io/RepairChannel.h"
#include "io/SourceSnapshot.h"
#include "model/PDFFile.h"
#include "model/PDFObject.h"
#include "parse/Grammar.h"
#include "parse/Scanner.h"

namespace quillon {

namespace {

int32_t ReadObjects(CFileEx& source, CPDFFile& file, const CRepairChannel& channel,
                    CBufferAllocator& allocator, const CDocumentCrypt* pDecryption) {
  file.m_objects.RemoveAll();
  file.m_pTrailer.reset();
  try {
    const uint64_t nLength = source.GetLength();
    file.m_pSource = std::make_unique<CSourceSnapshot>(source);
    source.Seek(0, CFile::begin);
    CScanner scanner(source, nLength, file, channel, allocator);
    ParseObjects(scanner, file, pDecryption);
  } catch (...) {
    channel.ReportCurrentException();
  }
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
