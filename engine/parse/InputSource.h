// CInputSource: where the scanner's input buffer takes its bytes from - the
// source file of the repair, or a text held in memory (the text of one
// member of an object stream).
#pragma once

#include <cstddef>
#include <cstdint>

namespace quillon {

class CFileEx;

class CInputSource {
 public:
  CInputSource() = default;
  CInputSource(const CInputSource&) = delete;
  CInputSource& operator=(const CInputSource&) = delete;
  virtual ~CInputSource() = default;

  // Copies up to nCount of the next bytes to pBuffer and returns how many;
  // 0 at the end of the input.
  virtual size_t Read(void* pBuffer, size_t nCount) = 0;
  // Copies up to nCount bytes from nOffset of the input on, without moving
  // where Read goes on; returns how many.
  virtual size_t ReadAt(uint64_t nOffset, void* pBuffer, size_t nCount) = 0;
  // Makes Read go on from nOffset.
  virtual void Seek(uint64_t nOffset) = 0;
};

// The source file, read sequentially from its current position; a read error
// raises CFileException.
class CFileInput final : public CInputSource {
 public:
  explicit CFileInput(CFileEx& file) : m_file(file) {}
  size_t Read(void* pBuffer, size_t nCount) override;
  size_t ReadAt(uint64_t nOffset, void* pBuffer, size_t nCount) override;
  void Seek(uint64_t nOffset) override;

 private:
  CFileEx& m_file;
};

// Bytes in memory that the caller keeps alive while they are read.
class CMemoryInput final : public CInputSource {
 public:
  CMemoryInput(const uint8_t* pBytes, size_t nLength)
      : m_pBegin(pBytes), m_pNext(pBytes), m_pEnd(pBytes + nLength) {}
  size_t Read(void* pBuffer, size_t nCount) override;
  size_t ReadAt(uint64_t nOffset, void* pBuffer, size_t nCount) override;
  void Seek(uint64_t nOffset) override;

 private:
  const uint8_t* m_pBegin;
  const uint8_t* m_pNext;
  const uint8_t* m_pEnd;
};

}  // namespace quillon
