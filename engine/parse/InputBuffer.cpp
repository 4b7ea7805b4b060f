#include "parse/InputBuffer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "io/Exceptions.h"
#include "io/Limits.h"
#include "parse/InputSource.h"

namespace quillon {

namespace {

class CSystemBufferAllocator final : public CBufferAllocator {
 public:
  void* Reallocate(void* pBlock, size_t nBytes) override { return std::realloc(pBlock, nBytes); }
  void Free(void* pBlock) override { std::free(pBlock); }
};

}  // namespace

CBufferAllocator& SystemBufferAllocator() {
  static CSystemBufferAllocator allocator;
  return allocator;
}

CInputBuffer::CInputBuffer(CInputSource& source, CBufferAllocator& allocator)
    : m_source(source), m_allocator(allocator), m_nCapacity(limits::kInputInitialCapacity) {
  m_pBuffer =
      static_cast<uint8_t*>(m_allocator.Reallocate(nullptr, m_nCapacity + limits::kInputEndMarkBytes));
  if (m_pBuffer == nullptr) throw CMemoryException();
  m_pCursor = m_pMarker = m_pToken = m_pLimit = m_pBuffer;
  *m_pLimit = 0;
}

CInputBuffer::~CInputBuffer() { m_allocator.Free(m_pBuffer); }

bool CInputBuffer::Fill() {
  if (m_bEndOfFile) return false;
  // What lies before the token is matched already; the token moves to the
  // start once and stays there however often it needs more bytes.
  if (m_pToken != m_pBuffer) Shift(static_cast<size_t>(m_pToken - m_pBuffer));
  // One byte of the capacity always stays free, so the buffer grows before a
  // read could be asked for nothing.
  size_t nUsed = static_cast<size_t>(m_pLimit - m_pBuffer);
  if (m_nCapacity - nUsed <= 1) Grow();
  size_t nRead = m_source.Read(m_pLimit, std::min(limits::kInputMaxRead, m_nCapacity - nUsed - 1));
  if (nRead == 0) {
    m_bEndOfFile = true;
    return false;
  }
  CountLineFeeds(m_pLimit, nRead);
  m_pLimit += nRead;
  *m_pLimit = 0;
  return true;
}

void CInputBuffer::SkipTo(uint64_t nOffset) {
  const uint64_t nBufferedEnd = m_nBufferOffset + static_cast<uint64_t>(m_pLimit - m_pBuffer);
  if (nOffset <= nBufferedEnd) {
    m_pToken = m_pMarker = m_pCursor = m_pBuffer + (nOffset - m_nBufferOffset);
    return;
  }
  m_source.Seek(nOffset);
  m_nBufferOffset = nOffset;
  m_pToken = m_pMarker = m_pCursor = m_pLimit = m_pBuffer;
  *m_pLimit = 0;
  m_bEndOfFile = false;
}

void CInputBuffer::CountLineFeeds(const uint8_t* pBytes, size_t nCount) {
  for (const uint8_t* p = pBytes; m_bSawBareLineFeed == false;) {
    const auto* pFeed =
        static_cast<const uint8_t*>(std::memchr(p, '\n', static_cast<size_t>(pBytes + nCount - p)));
    if (pFeed == nullptr) break;
    m_bSawLineFeed = true;
    if ((pFeed == pBytes ? m_nLastRead : pFeed[-1]) != '\r') m_bSawBareLineFeed = true;
    p = pFeed + 1;
  }
  m_nLastRead = pBytes[nCount - 1];
}

bool CInputBuffer::CopyBuffered(uint64_t nOffset, uint8_t* pTarget, size_t nCount) const {
  const auto nBuffered = static_cast<uint64_t>(m_pLimit - m_pBuffer);
  if (nOffset < m_nBufferOffset || nOffset - m_nBufferOffset > nBuffered ||
      nBuffered - (nOffset - m_nBufferOffset) < nCount)
    return false;
  std::memcpy(pTarget, m_pBuffer + (nOffset - m_nBufferOffset), nCount);
  return true;
}

size_t CInputBuffer::Peek(uint64_t nOffset, uint8_t* pTarget, size_t nCount) const {
  return CopyBuffered(nOffset, pTarget, nCount) ? nCount : m_source.ReadAt(nOffset, pTarget, nCount);
}

void CInputBuffer::Shift(size_t nBytes) {
  std::memmove(m_pBuffer, m_pToken, static_cast<size_t>(m_pLimit - m_pToken) + 1);
  m_pToken -= nBytes;
  m_pMarker -= nBytes;
  m_pCursor -= nBytes;
  m_pLimit -= nBytes;
  m_nBufferOffset += nBytes;
}

void CInputBuffer::Grow() {
  size_t nCapacity =
      m_nCapacity <= limits::kInputDoublingLimit ? m_nCapacity * 2 : m_nCapacity + m_nCapacity / 8;
  // Offsets, because the old positions die with the old block.
  const ptrdiff_t nToken = m_pToken - m_pBuffer, nMarker = m_pMarker - m_pBuffer,
                  nCursor = m_pCursor - m_pBuffer, nLimit = m_pLimit - m_pBuffer;
  auto* pBuffer =
      static_cast<uint8_t*>(m_allocator.Reallocate(m_pBuffer, nCapacity + limits::kInputEndMarkBytes));
  if (pBuffer == nullptr) throw CMemoryException();
  m_pBuffer = pBuffer;
  m_nCapacity = nCapacity;
  m_pToken = pBuffer + nToken;
  m_pMarker = pBuffer + nMarker;
  m_pCursor = pBuffer + nCursor;
  m_pLimit = pBuffer + nLimit;
}

}  // namespace quillon
