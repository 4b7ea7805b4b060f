#include "parse/ParsePDF.h"

#include <new>

#include "driver/Repairer.h"
#include "io/Exceptions.h"
#include "io/FileEx.h"
#include "io/Messages.h"
#include "model/PDFFile.h"
#include "parse/Grammar.h"
#include "parse/Scanner.h"

namespace quillon {

namespace {

void SendError(const CPDFFile& file, const std::u16string& strText) {
  if (file.m_pRepairer != nullptr) file.m_pRepairer->SendText(CB_ERROR, strText);
}

}  // namespace

int32_t ParsePDF(CFileEx& source, CPDFFile& file) {
  if (file.m_pRepairer != nullptr) SendMessageText(*file.m_pRepairer, CB_LOG, IDS_READ_SOURCE);
  file.m_objects.RemoveAll();
  // Objects filed before a failure stay filed; the repair goes on with them.
  try {
    const uint64_t nLength = source.GetLength();
    source.Seek(0, CFile::begin);
    CScanner scanner(source, nLength, file);
    ParseObjects(scanner, file);
  } catch (const CException& e) {
    SendError(file, FormatExceptionMessage(e, IDS_GENERAL_ERROR));
  } catch (const std::bad_alloc&) {
    SendError(file, FormatExceptionMessage(CMemoryException(), IDS_GENERAL_ERROR));
  } catch (...) {
    if (file.m_pRepairer != nullptr) SendMessageText(*file.m_pRepairer, CB_ERROR, IDS_UNKNOWN_ERROR);
  }
  return file.m_objects.m_nObjects;
}

}  // namespace quillon
