#include "parse/ParsePDF.h"

#include <memory>

#include "io/FileEx.h"
#include "io/MemoryBudget.h"
#include "io/Messages.h"
#include "io/RepairChannel.h"
#include "io/SourceSnapshot.h"
#include "model/PDFFile.h"
#include "parse/Grammar.h"
#include "parse/ObjectStream.h"
#include "parse/Scanner.h"

namespace quillon {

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
  } catch (const CMemoryBudgetException&) {
    // A spent budget ends the whole repair, not only the reading.
    throw;
  } catch (...) {
    channel.ReportCurrentException();
  }
  return file.m_objects.m_nObjects;
}

}  // namespace quillon
