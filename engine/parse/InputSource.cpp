#include "parse/InputSource.h"

#include <algorithm>
#include <cstring>

#include "io/FileEx.h"

namespace quillon {

size_t CFileInput::Read(void* pBuffer, size_t nCount) { return m_file.Read(pBuffer, nCount); }

size_t CMemoryInput::Read(void* pBuffer, size_t nCount) {
  const size_t nRead = std::min(nCount, static_cast<size_t>(m_pEnd - m_pNext));
  if (nRead != 0) std::memcpy(pBuffer, m_pNext, nRead);
  m_pNext += nRead;
  return nRead;
}

}  // namespace quillon
