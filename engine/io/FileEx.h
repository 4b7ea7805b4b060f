// CFileEx: the reader of a damaged source file.
//
// It keeps a logical position of its own, serves small reads from two
// 4096-byte windows, and reads larger requests straight into the caller's
// buffer. Where a read fails, the request is read again sector by sector and
// every sector that the system cannot read turns into zero bytes instead of
// a failure, so a repair goes on past a bad spot and every later byte keeps
// its position.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <set>

#include "io/File.h"
#include "io/Limits.h"
#include "io/RepairReport.h"

namespace quillon {

class CFileEx : public CFile {
 public:
  CFileEx();
  ~CFileEx() override;

  uint64_t GetPosition() const override { return m_nPosition; }
  bool Open(const std::u16string& strPath, unsigned nOpenFlags, CFileException* pError) override;
  std::unique_ptr<CFile> Duplicate() const override;
  uint64_t Seek(int64_t nOffset, SeekPosition nFrom) override;
  void SetLength(uint64_t nLength) override;
  size_t Read(void* pBuffer, size_t nCount) override;
  void Write(const void* pBuffer, size_t nCount) override;
  void LockRange(uint64_t nPosition, uint64_t nCount) override;
  void UnlockRange(uint64_t nPosition, uint64_t nCount) override;
  void Abort() override;
  void Flush() override;
  void Close() override;

  uint32_t GetSectorSize() const { return m_nSectorSize; }
  // The stretches that could not be read and came back as zeros, each once.
  const CReportList<CReportRange>& GetUnreadable() const { return m_unreadable; }

 protected:
  // The one system read of a segment at a file offset: the seam through which
  // tests make chosen sectors unreadable. Returns -1 with errno set on failure.
  virtual ssize_t SystemRead(void* pBuffer, size_t nCount, uint64_t nOffset);
  // Bytes per sector of the volume holding the open file; 0 when unknown.
  virtual uint32_t QuerySectorSize() const;

 private:
  struct Window {
    uint8_t* pData = nullptr;
    uint32_t nCapacity = 0;
    uint64_t nStart = 0;
    uint32_t nLength = 0;
    bool IsUsable() const { return pData != nullptr && nCapacity != 0 && nLength > 0; }
    bool Holds(uint64_t nPos) const { return IsUsable() && nStart <= nPos && nPos < nStart + nLength; }
  };

  size_t ReadWindow();
  size_t ReadSectors(uint8_t* pTarget, size_t nCount);

  uint64_t m_nPosition = 0;
  std::unique_ptr<uint8_t[]> m_pBlock;
  Window m_window[2];
  uint32_t m_nHalfSize = limits::kReadWindowSize;
  uint32_t m_nSectorSize = limits::kDefaultSectorSize;
  CReportList<CReportRange> m_unreadable;
  std::set<uint64_t> m_unreadableSeen;  // offsets in m_unreadable, as far as kMaxReportItems allows
};

}  // namespace quillon
