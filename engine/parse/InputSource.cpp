#include "parse/InputSource.h"

#include <algorithm>
#include <cstring>

#include "io/FileEx.h"

namespace quillon {

size_t CFileInput::Read(void* pBuffer, size_t nCount) { return m_file.Read(pBuffer, nCount); }

size_t CFileInput::ReadAt(uint64_t nOffset, void* pBuffer, size_t nCount) {
  // The file's position is also what the reading progress is taken from.
  const uint64_t nPosition = m_file.GetPosition();
  m_file.Seek(static_cast<int64_t>(nOffset), CFile::begin);
  const size_t nRead = m_file.Read(pBuffer, nCount);
  m_file.Seek(static_cast<int64_t>(nPosition), CFile::begin);
  return nRead;
}

void CFileInput::Seek(uint64_t nOffset) { m_file.Seek(static_cast<int64_t>(nOffset), CFile::begin); }

size_t CMemoryInput::Read(void* pBuffer, size_t nCount) {
  const size_t nRead = std::min(nCount, static_cast<size_t>(m_pEnd - m_pNext));
  if (nRead != 0) std::memcpy(pBuffer, m_pNext, nRead);
  m_pNext += nRead;
  return nRead;
}

size_t CMemoryInput::ReadAt(uint64_t nOffset, void* pBuffer, size_t nCount) {
  const auto nLength = static_cast<uint64_t>(m_pEnd - m_pBegin);
  if (nOffset >= nLength) return 0;
  const size_t nRead = static_cast<size_t>(std::min<uint64_t>(nCount, nLength - nOffset));
  std::memcpy(pBuffer, m_pBegin + nOffset, nRead);
  return nRead;
}

void CMemoryInput::Seek(uint64_t nOffset) {
  m_pNext = m_pBegin + std::min(nOffset, static_cast<uint64_t>(m_pEnd - m_pBegin));
}

}  // namespace quillon
