#include "output/XRefTable.h"

#include <cinttypes>
#include <cstdio>

#include "io/File.h"

namespace quillon {

namespace {

// Room for the longest line: a 20-digit offset, the generation and the letter.
constexpr size_t kLineCapacity = 48;

}  // namespace

void CXRefEntry::Write(CFile& out) const {
  char line[kLineCapacity];
  const int nLength = std::snprintf(line, sizeof line, "%010" PRIu64 " %05" PRIu32 " %c\r\n", m_nOffset,
                                    m_nGenNum, m_bInUse != 0 ? 'n' : 'f');
  out.Write(line, static_cast<size_t>(nLength));
}

void WriteXRefSubsection(const CXRefEntryArray& entries, size_t nFirst, size_t nLast, CFile& out) {
  const CXRefEntry* pFirst = entries.GetAt(nFirst);
  const CXRefEntry* pLast = entries.GetAt(nLast);
  if (pFirst == nullptr || pLast == nullptr || nFirst > nLast || pLast->m_nObjNum < pFirst->m_nObjNum ||
      pLast->m_nObjNum - pFirst->m_nObjNum != nLast - nFirst)
    return;
  char line[kLineCapacity];
  const int nLength = std::snprintf(line, sizeof line, "%" PRIu32 " %" PRIu32 "\r\n", pFirst->m_nObjNum,
                                    pLast->m_nObjNum - pFirst->m_nObjNum + 1);
  out.Write(line, static_cast<size_t>(nLength));
  for (size_t n = nFirst; n <= nLast; ++n)
    if (const CXRefEntry* pEntry = entries.GetAt(n)) pEntry->Write(out);
}

}  // namespace quillon
