// CInputBuffer: the scanner's window on its input (the source file, or a
// text in memory).
//
// It holds the bytes of the token being matched and the bytes read ahead of
// it, and a NUL end mark at m_pLimit. The matcher reads through m_pCursor;
// when it meets a NUL it compares the cursor with the limit, and only at the
// limit does it call Fill. Inside the data NUL is an ordinary byte.
//
// Cost stays linear however long a token grows: an unfinished token that
// already starts the buffer stays where it is, any other is moved to the
// start once, and the buffer grows geometrically.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quillon {

class CInputSource;

// Where the input buffer's memory comes from, with the semantics of realloc
// and free: Reallocate gives null when memory is exhausted and leaves the
// old block intact.
class CBufferAllocator {
 public:
  virtual ~CBufferAllocator() = default;
  virtual void* Reallocate(void* pBlock, size_t nBytes) = 0;
  virtual void Free(void* pBlock) = 0;
};

// The C library's heap.
CBufferAllocator& SystemBufferAllocator();

class CInputBuffer {
 public:
  // Allocates the first buffer; throws CMemoryException when it cannot.
  explicit CInputBuffer(CInputSource& source, CBufferAllocator& allocator = SystemBufferAllocator());
  ~CInputBuffer();
  CInputBuffer(const CInputBuffer&) = delete;
  CInputBuffer& operator=(const CInputBuffer&) = delete;

  // A new token begins at the cursor.
  void StartToken() { m_pToken = m_pMarker = m_pCursor; }
  // Reads the next chunk behind the limit, keeping the unfinished token
  // [m_pToken, m_pLimit) and the matcher's positions within it. False at
  // the end of the source, which is final. Throws CMemoryException when the
  // buffer cannot grow and CFileException when the source cannot be read.
  bool Fill();

  size_t GetTokenLength() const { return static_cast<size_t>(m_pCursor - m_pToken); }
  // Source offset of the token's first byte.
  uint64_t GetTokenOffset() const { return m_nBufferOffset + static_cast<uint64_t>(m_pToken - m_pBuffer); }
  // Source offset of the cursor.
  uint64_t GetCursorOffset() const { return m_nBufferOffset + static_cast<uint64_t>(m_pCursor - m_pBuffer); }
  size_t GetCapacity() const { return m_nCapacity; }
  // Whether the source has no more bytes than those buffered.
  bool AtEnd() const { return m_bEndOfFile; }
  // Copies nCount bytes from source offset nOffset when they are all
  // buffered; false otherwise.
  bool CopyBuffered(uint64_t nOffset, uint8_t* pTarget, size_t nCount) const;
  // Copies up to nCount bytes from source offset nOffset, from the buffer or
  // else straight from the source; returns how many.
  size_t Peek(uint64_t nOffset, uint8_t* pTarget, size_t nCount) const;

  // Passes over the bytes up to source offset nOffset, which must not lie
  // before the cursor, with nothing of a token to keep; a new token begins
  // there. Bytes passed over unread count for nothing in
  // LineFeedsAllFollowReturns.
  void SkipTo(uint64_t nOffset);

  // Whether every line feed read so far follows a carriage return, and there
  // was one: the mark of a file sent through a text-mode transfer.
  bool LineFeedsAllFollowReturns() const { return m_bSawLineFeed && !m_bSawBareLineFeed; }
  // Whether no later byte can change that answer: a bare line feed was read.
  bool LineFeedsAreSettled() const { return m_bSawBareLineFeed; }

  // The matcher's registers: next byte, last accepting position, token start
  // and end of the buffered bytes (where the end mark sits).
  uint8_t* m_pCursor;
  uint8_t* m_pMarker;
  uint8_t* m_pToken;
  uint8_t* m_pLimit;

 private:
  void Grow();
  void Shift(size_t nBytes);
  // Notes the line feeds of bytes just read.
  void CountLineFeeds(const uint8_t* pBytes, size_t nCount);

  CInputSource& m_source;
  CBufferAllocator& m_allocator;
  uint8_t* m_pBuffer;
  size_t m_nCapacity;
  uint64_t m_nBufferOffset = 0;  // source offset of m_pBuffer[0]
  bool m_bEndOfFile = false;
  bool m_bSawLineFeed = false;
  bool m_bSawBareLineFeed = false;
  uint8_t m_nLastRead = 0;  // the last byte read, which the next read's first may follow
};

}  // namespace quillon
