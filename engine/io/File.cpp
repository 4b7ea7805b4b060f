#include "io/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "pathname/PathName.h"

namespace quillon {

namespace {

// Places an open-file-description lock on a range (the whole file when
// nCount is 0); false with errno set when another holder conflicts.
bool SetRangeLock(int hFile, short nType, uint64_t nPosition, uint64_t nCount) {
  struct flock lock {};
  lock.l_type = nType;
  lock.l_whence = SEEK_SET;
  lock.l_start = static_cast<off_t>(nPosition);
  lock.l_len = static_cast<off_t>(nCount);
  return fcntl(hFile, F_OFD_SETLK, &lock) == 0;
}

bool MakeBlocking(int hFile) {
  const int nStatus = ::fcntl(hFile, F_GETFL);
  return nStatus >= 0 && ::fcntl(hFile, F_SETFL, nStatus & ~O_NONBLOCK) == 0;
}

}  // namespace

CFile::~CFile() {
  if (m_hFile >= 0) ::close(m_hFile);
}

uint64_t CFile::GetPosition() const {
  off_t nPos = ::lseek(m_hFile, 0, SEEK_CUR);
  if (nPos < 0) ThrowErrno(errno);
  return static_cast<uint64_t>(nPos);
}

bool CFile::Open(const std::u16string& strPath, unsigned nOpenFlags, CFileException* pError) {
  if (m_hFile >= 0) Close();
  m_strFileName = strPath;

  int nFlags = O_CLOEXEC | ((nOpenFlags & modeWrite) ? O_WRONLY : O_RDONLY);
  // Not blocking while it opens: a pipe without a writer and some devices
  // would wait there, before the file's kind could be told.
  nFlags |= (nOpenFlags & modeCreate) ? O_CREAT | O_EXCL | O_NOFOLLOW : O_NONBLOCK;
  std::string strNative = pathname::ToBytes(strPath);
  int hFile = strNative.empty() ? (errno = ENOENT, -1) : ::open(strNative.c_str(), nFlags, 0600);

  int nError = 0;
  bool bNotRegular = false;
  struct stat st {};
  if (hFile < 0) {
    nError = errno;
  } else if (::fstat(hFile, &st) != 0) {
    nError = errno;
  } else if (!S_ISREG(st.st_mode)) {
    bNotRegular = true;
  } else if ((nFlags & O_NONBLOCK) != 0 && !MakeBlocking(hFile)) {
    nError = errno;
  } else if (nOpenFlags & (shareDenyWrite | shareExclusive)) {
    // The system grants read locks on readable and write locks on writable
    // descriptors only: a reader keeps writers out, a writer keeps everyone out.
    short nType = (nOpenFlags & modeWrite) ? F_WRLCK : F_RDLCK;
    if (!SetRangeLock(hFile, nType, 0, 0)) nError = (errno == EAGAIN || errno == EACCES) ? EAGAIN : errno;
  }
  if (hFile >= 0 && (nError != 0 || bNotRegular)) {
    ::close(hFile);
    hFile = -1;
  }
  if (hFile < 0) {
    if (pError != nullptr) {
      pError->m_cause = bNotRegular ? CFileException::notRegularFile : CFileException::CauseFromErrno(nError);
      pError->m_nOsError = nError;
      pError->m_strFileName = strPath;
    }
    return false;
  }
  m_hFile = hFile;
  m_nDevice = st.st_dev;
  m_nInode = st.st_ino;
  return true;
}

std::unique_ptr<CFile> CFile::Duplicate() const {
  int hCopy = ::fcntl(m_hFile, F_DUPFD_CLOEXEC, 0);
  if (hCopy < 0) ThrowErrno(errno);
  auto pCopy = std::make_unique<CFile>();
  pCopy->m_hFile = hCopy;
  pCopy->m_strFileName = m_strFileName;
  return pCopy;
}

uint64_t CFile::Seek(int64_t nOffset, SeekPosition nFrom) {
  static constexpr int kWhence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
  off_t nPos = ::lseek(m_hFile, static_cast<off_t>(nOffset), kWhence[nFrom]);
  if (nPos < 0) ThrowErrno(errno == EINVAL ? ESPIPE : errno);
  return static_cast<uint64_t>(nPos);
}

void CFile::SetLength(uint64_t nLength) {
  if (::ftruncate(m_hFile, static_cast<off_t>(nLength)) != 0) ThrowErrno(errno);
}

size_t CFile::Read(void* pBuffer, size_t nCount) {
  for (;;) {
    ssize_t nRead = ::read(m_hFile, pBuffer, nCount);
    if (nRead >= 0) return static_cast<size_t>(nRead);
    if (errno != EINTR) ThrowErrno(errno);
  }
}

void CFile::Write(const void* pBuffer, size_t nCount) {
  const auto* p = static_cast<const char*>(pBuffer);
  while (nCount > 0) {
    ssize_t nWritten = ::write(m_hFile, p, nCount);
    if (nWritten < 0) {
      if (errno == EINTR) continue;
      ThrowErrno(errno);
    }
    p += nWritten;
    nCount -= static_cast<size_t>(nWritten);
  }
}

void CFile::LockRange(uint64_t nPosition, uint64_t nCount) {
  if (!SetRangeLock(m_hFile, F_WRLCK, nPosition, nCount)) ThrowErrno(EDEADLK);
}

void CFile::UnlockRange(uint64_t nPosition, uint64_t nCount) {
  if (!SetRangeLock(m_hFile, F_UNLCK, nPosition, nCount)) ThrowErrno(EDEADLK);
}

void CFile::Abort() {
  if (m_hFile >= 0) ::close(m_hFile);
  m_hFile = -1;
}

void CFile::Flush() {
  if (m_hFile >= 0 && ::fsync(m_hFile) != 0 && errno != EINVAL && errno != EROFS) ThrowErrno(errno);
}

void CFile::Close() {
  if (m_hFile < 0) return;
  int hFile = m_hFile;
  m_hFile = -1;
  if (::close(hFile) != 0 && errno != EINTR) ThrowErrno(errno);
}

void CFile::Remove() {
  Abort();
  if (m_nInode == 0) return;
  const std::string strNative = pathname::ToBytes(m_strFileName);
  struct stat st {};
  if (::lstat(strNative.c_str(), &st) == 0 && st.st_dev == m_nDevice && st.st_ino == m_nInode)
    ::unlink(strNative.c_str());
  m_nDevice = m_nInode = 0;
}

uint64_t CFile::GetLength() const {
  struct stat st {};
  if (::fstat(m_hFile, &st) != 0) ThrowErrno(errno);
  return static_cast<uint64_t>(st.st_size);
}

CFileStamp CFile::GetStamp() const {
  struct stat st {};
  if (::fstat(m_hFile, &st) != 0) ThrowErrno(errno);
  return {static_cast<uint64_t>(st.st_size), st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
}

void CFile::ThrowErrno(int nErrno) const {
  throw CFileException(CFileException::CauseFromErrno(nErrno), m_strFileName, nErrno);
}

}  // namespace quillon
