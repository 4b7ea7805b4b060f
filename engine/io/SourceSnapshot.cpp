#include "io/SourceSnapshot.h"

#include <algorithm>
#include <memory>

#include "io/Exceptions.h"
#include "io/FileEx.h"
#include "io/Limits.h"

namespace quillon {

CSourceSnapshot::CSourceSnapshot(CFileEx& source) : m_source(source), m_stamp(source.GetStamp()) {}

void CSourceSnapshot::CheckUnchanged() const {
  if (!(m_source.GetStamp() == m_stamp)) throw CSourceChangedException(m_source.GetFilePath());
}

size_t CSourceSnapshot::ReadAt(uint64_t nOffset, uint8_t* pTarget, size_t nCount) const {
  m_source.Seek(static_cast<int64_t>(nOffset), CFile::begin);
  return m_source.Read(pTarget, nCount);
}

void CSourceSnapshot::CopyRange(uint64_t nOffset, uint64_t nLength, CFile& out) const {
  CheckUnchanged();
  const size_t nChunk = static_cast<size_t>(std::min<uint64_t>(nLength, limits::kSourceCopyChunk));
  auto pBuffer = std::make_unique<uint8_t[]>(nChunk);
  m_source.Seek(static_cast<int64_t>(nOffset), CFile::begin);
  for (uint64_t nLeft = nLength; nLeft > 0;) {
    const size_t nAsked = static_cast<size_t>(std::min<uint64_t>(nLeft, nChunk));
    const size_t nRead = m_source.Read(pBuffer.get(), nAsked);
    // The length is unchanged, so the bytes are there; a shorter read means
    // the file was cut behind the stamp's back.
    if (nRead != nAsked) throw CSourceChangedException(m_source.GetFilePath());
    out.Write(pBuffer.get(), nRead);
    nLeft -= nRead;
  }
  CheckUnchanged();
}

}  // namespace quillon
