// The engine's plain file object over a POSIX descriptor: every write goes
// straight to the system and the position is the system's file offset.
// CFileEx (the source reader) derives from it and overrides the virtuals.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "io/Exceptions.h"

namespace quillon {

// What tells one state of a file's contents from another: its length and
// its modification time.
struct CFileStamp {
  uint64_t nLength = 0;
  int64_t nModifiedSeconds = 0;
  int64_t nModifiedNanoseconds = 0;
  friend bool operator==(const CFileStamp&, const CFileStamp&) = default;
};

class CFile {
 public:
  enum OpenFlags : unsigned {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    // Shared read lock on the whole file: other readers may come, writers may not.
    shareDenyWrite = 0x0020,
    // Exclusive lock: nobody else may hold a lock on the file.
    shareExclusive = 0x0010,
    // Creates a new file and fails when any entry of that name exists
    // (O_CREAT | O_EXCL | O_NOFOLLOW, mode 0600). Without it, only a regular
    // file opens: anything else fails at once with the cause notRegularFile,
    // a pipe without a writer or a device that blocks in opening included.
    modeCreate = 0x1000,
  };
  enum SeekPosition { begin = 0, current = 1, end = 2 };

  CFile() = default;
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;
  virtual ~CFile();

  virtual uint64_t GetPosition() const;
  // Fills pError (cause and path) and returns false on failure; never throws.
  virtual bool Open(const std::u16string& strPath, unsigned nOpenFlags, CFileException* pError);
  virtual std::unique_ptr<CFile> Duplicate() const;
  virtual uint64_t Seek(int64_t nOffset, SeekPosition nFrom);
  virtual void SetLength(uint64_t nLength);
  // Returns the number of bytes read; 0 at the end of the file.
  virtual size_t Read(void* pBuffer, size_t nCount);
  // Writes everything or throws CFileException naming the file.
  virtual void Write(const void* pBuffer, size_t nCount);
  virtual void LockRange(uint64_t nPosition, uint64_t nCount);
  virtual void UnlockRange(uint64_t nPosition, uint64_t nCount);
  virtual void Abort();
  virtual void Flush();
  virtual void Close();
  virtual uint64_t GetLength() const;
  // Throws CFileException when the system cannot tell.
  CFileStamp GetStamp() const;

  // Closes the file, ignoring a failure, and removes the name it was opened
  // under - provided that the name still designates the file opened then.
  void Remove();

  bool IsOpen() const { return m_hFile >= 0; }
  const std::u16string& GetFilePath() const { return m_strFileName; }

  // Convenience for writing ASCII text.
  void WriteText(std::string_view text) { Write(text.data(), text.size()); }

 protected:
  [[noreturn]] void ThrowErrno(int nErrno) const;

  int m_hFile = -1;
  std::u16string m_strFileName;

 private:
  // The identity of the file last opened, for Remove; 0 before any open.
  uint64_t m_nDevice = 0;
  uint64_t m_nInode = 0;
};

}  // namespace quillon
