#include "io/FileEx.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>
#include <string>

namespace quillon {

namespace {

// Logical block size of the block device with the given number, from sysfs;
// a partition keeps it in its parent device's queue folder.
uint32_t BlockDeviceSectorSize(dev_t nDevice) {
  std::string strBase =
      "/sys/dev/block/" + std::to_string(major(nDevice)) + ":" + std::to_string(minor(nDevice));
  for (const char* pszLeaf : {"/queue/logical_block_size", "/../queue/logical_block_size"}) {
    std::ifstream in(strBase + pszLeaf);
    uint32_t nSize = 0;
    if (in >> nSize && nSize > 0) return nSize;
  }
  return 0;
}

}  // namespace

CFileEx::CFileEx() : m_pBlock(std::make_unique<uint8_t[]>(2 * limits::kReadWindowSize)) {
  m_window[0].pData = m_pBlock.get();
  m_window[1].pData = m_pBlock.get() + limits::kReadWindowSize;
  m_window[0].nCapacity = m_window[1].nCapacity = limits::kReadWindowSize;
}

CFileEx::~CFileEx() = default;

bool CFileEx::Open(const std::u16string& strPath, unsigned nOpenFlags, CFileException* pError) {
  m_nPosition = 0;
  m_window[0].nLength = m_window[1].nLength = 0;
  if (!CFile::Open(strPath, nOpenFlags, pError)) return false;
  uint32_t nSectorSize = QuerySectorSize();
  m_nSectorSize = nSectorSize != 0 ? nSectorSize : limits::kDefaultSectorSize;
  return true;
}

uint32_t CFileEx::QuerySectorSize() const {
  struct stat st {};
  if (::fstat(m_hFile, &st) != 0) return 0;
  return BlockDeviceSectorSize(st.st_dev);
}

std::unique_ptr<CFile> CFileEx::Duplicate() const { throw CNotSupportedException(); }
void CFileEx::LockRange(uint64_t, uint64_t) { throw CNotSupportedException(); }
void CFileEx::UnlockRange(uint64_t, uint64_t) { throw CNotSupportedException(); }

uint64_t CFileEx::Seek(int64_t nOffset, SeekPosition nFrom) {
  switch (nFrom) {
    case begin:
      m_nPosition = static_cast<uint64_t>(nOffset);
      break;
    case current:
      m_nPosition += static_cast<uint64_t>(nOffset);
      break;
    case end:
      m_nPosition = CFile::Seek(0, end) + static_cast<uint64_t>(nOffset);
      break;
  }
  return m_nPosition;
}

void CFileEx::SetLength(uint64_t nLength) {
  CFile::Seek(static_cast<int64_t>(nLength), begin);
  CFile::SetLength(nLength);
  m_nPosition = 0;
}

void CFileEx::Write(const void* pBuffer, size_t nCount) {
  CFile::Seek(static_cast<int64_t>(m_nPosition), begin);
  try {
    CFile::Write(pBuffer, nCount);
  } catch (...) {
    m_nPosition = CFile::GetPosition();
    throw;
  }
  m_nPosition = CFile::GetPosition();
}

void CFileEx::Flush() {
  CFile::Seek(static_cast<int64_t>(m_nPosition), begin);
  CFile::Flush();
}

void CFileEx::Abort() { CFile::Abort(); }
void CFileEx::Close() { CFile::Close(); }

size_t CFileEx::Read(void* pBuffer, size_t nCount) {
  auto* pOut = static_cast<uint8_t*>(pBuffer);
  size_t nRemaining = nCount;
  while (nRemaining > 0) {
    Window* pHit = m_window[0].Holds(m_nPosition)   ? &m_window[0]
                   : m_window[1].Holds(m_nPosition) ? &m_window[1]
                                                    : nullptr;
    if (pHit != nullptr) {
      size_t nOffset = static_cast<size_t>(m_nPosition - pHit->nStart);
      size_t nCopy = std::min<size_t>(nRemaining, pHit->nLength - nOffset);
      std::memcpy(pOut, pHit->pData + nOffset, nCopy);
      pOut += nCopy;
      m_nPosition += nCopy;
      nRemaining -= nCopy;
    } else if (nRemaining > m_nHalfSize) {
      // Large requests go straight into the caller's buffer, sector by sector.
      size_t nAsked = nRemaining - nRemaining % m_nHalfSize;
      size_t nGot = ReadSectors(pOut, nAsked);
      pOut += nGot;
      m_nPosition += nGot;
      nRemaining -= nGot;
      if (nGot < nAsked) break;
    } else if (ReadWindow() == 0) {
      break;
    }
  }
  return nCount - nRemaining;
}

size_t CFileEx::ReadWindow() {
  Window& first = m_window[0];
  Window& second = m_window[1];
  Window* pChosen;
  if (!first.IsUsable()) {
    pChosen = &first;
  } else if (!second.IsUsable()) {
    pChosen = &second;
  } else {
    bool bFirstBelow = first.nStart < m_nPosition;
    bool bSecondBelow = second.nStart < m_nPosition;
    if (bFirstBelow && bSecondBelow) {
      pChosen = first.nStart < second.nStart ? &first : &second;
    } else if (bFirstBelow != bSecondBelow) {
      // Keep the window that lies ahead of the position.
      pChosen = bFirstBelow ? &first : &second;
    } else {
      pChosen = &second;
    }
  }
  pChosen->nStart = m_nPosition;
  pChosen->nLength = static_cast<uint32_t>(ReadSectors(pChosen->pData, pChosen->nCapacity));
  return pChosen->nLength;
}

size_t CFileEx::ReadSectors(uint8_t* pTarget, size_t nCount) {
  if (nCount == 0) return 0;
  // Offsets the system cannot address count as the end of the file.
  if (m_nPosition > static_cast<uint64_t>(std::numeric_limits<off_t>::max())) return 0;

  // A sound medium serves the whole request at once. Only a read that fails
  // or comes back short is done again sector by sector, which gives the same
  // bytes: what the system can read, zeros for the sectors it cannot, and the
  // end of the file where it ends.
  const ssize_t nWhole = SystemRead(pTarget, nCount, m_nPosition);
  if (nWhole == static_cast<ssize_t>(nCount)) return nCount;

  uint64_t nOffset = m_nPosition;
  size_t nMisalign = static_cast<size_t>(nOffset % m_nSectorSize);
  size_t nHead = nMisalign == 0 ? 0 : std::min<size_t>(m_nSectorSize - nMisalign, nCount);
  size_t nFull = (nCount - nHead) / m_nSectorSize;
  size_t nTail = (nCount - nHead) % m_nSectorSize;

  size_t nObtained = 0;
  // One segment: true to go on, false at the end of the file.
  auto readSegment = [&](size_t nSize) {
    if (nSize == 0) return true;
    ssize_t nRead = SystemRead(pTarget + nObtained, nSize, nOffset);
    if (nRead < 0) {
      // Past the end there is nothing to recover; inside the file an
      // unreadable segment becomes zeros and every later byte keeps its place.
      if (nOffset >= GetLength()) return false;
      std::memset(pTarget + nObtained, 0, nSize);
      // Read again later (a look ahead, a copy into the output), a stretch
      // is counted once; beyond the list's length they are just counted.
      if (m_unreadableSeen.size() >= limits::kMaxReportItems || m_unreadableSeen.insert(nOffset).second)
        m_unreadable.Add({nOffset, nSize});
      nRead = static_cast<ssize_t>(nSize);
    } else if (nRead == 0) {
      return false;
    }
    nObtained += static_cast<size_t>(nRead);
    nOffset += static_cast<uint64_t>(nRead);
    return true;
  };

  if (!readSegment(nHead)) return nObtained;
  for (size_t i = 0; i < nFull; ++i)
    if (!readSegment(m_nSectorSize)) return nObtained;
  readSegment(nTail);
  return nObtained;
}

ssize_t CFileEx::SystemRead(void* pBuffer, size_t nCount, uint64_t nOffset) {
  for (;;) {
    ssize_t nRead = ::pread(m_hFile, pBuffer, nCount, static_cast<off_t>(nOffset));
    if (nRead >= 0 || errno != EINTR) return nRead;
  }
}

}  // namespace quillon
