#include "output/XRefTable.h"

#include "io/File.h"
#include "io/LineBuilder.h"

namespace quillon {

void CXRefEntry::Write(CFile& out) const {
  CLineBuilder()
      .Padded(m_nOffset, 10)
      .Text(" ")
      .Padded(m_nGenNum, 5)
      .Text(m_bInUse != 0 ? " n\r\n" : " f\r\n")
      .WriteTo(out);
}

void WriteXRefSubsection(const CXRefEntryArray& entries, size_t nFirst, size_t nLast, CFile& out) {
  const CXRefEntry* pFirst = entries.GetAt(nFirst);
  const CXRefEntry* pLast = entries.GetAt(nLast);
  if (pFirst == nullptr || pLast == nullptr || nFirst > nLast || pLast->m_nObjNum < pFirst->m_nObjNum ||
      pLast->m_nObjNum - pFirst->m_nObjNum != nLast - nFirst)
    return;
  CLineBuilder()
      .Number(pFirst->m_nObjNum)
      .Text(" ")
      .Number(pLast->m_nObjNum - pFirst->m_nObjNum + 1)
      .Text("\r\n")
      .WriteTo(out);
  for (size_t n = nFirst; n <= nLast; ++n)
    if (const CXRefEntry* pEntry = entries.GetAt(n)) pEntry->Write(out);
}

}  // namespace quillon
