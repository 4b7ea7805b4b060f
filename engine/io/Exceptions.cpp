#include "io/Exceptions.h"

#include <cerrno>

namespace quillon {

bool CMemoryException::GetErrorMessage(std::u16string& strMessage) const {
  strMessage = u"Out of memory.";
  return true;
}

bool CInvalidArgException::GetErrorMessage(std::u16string& strMessage) const {
  strMessage = u"Encountered an improper argument.";
  return true;
}

bool CNotSupportedException::GetErrorMessage(std::u16string& strMessage) const {
  strMessage = u"Attempted an unsupported operation.";
  return true;
}

bool CResourceException::GetErrorMessage(std::u16string& strMessage) const {
  strMessage = u"A required resource was unavailable.";
  return true;
}

bool CSourceChangedException::GetErrorMessage(std::u16string& strMessage) const {
  strMessage = m_strFileName + u" changed while it was being repaired.";
  return true;
}

namespace {

// The description of each cause; "%1" stands for the file's full path.
const char16_t* CauseDescription(CFileException::Cause cause) {
  switch (cause) {
    case CFileException::none:
      return u"No error occurred.";
    case CFileException::genericException:
      break;
    case CFileException::fileNotFound:
      return u"%1 was not found.";
    case CFileException::badPath:
      return u"%1 contains an incorrect path.";
    case CFileException::tooManyOpenFiles:
      return u"Could not open %1 because there are too many open files.";
    case CFileException::accessDenied:
      return u"Access to %1 was denied.";
    case CFileException::invalidFile:
      return u"An incorrect file handle was associated with %1.";
    case CFileException::removeCurrentDir:
      return u"Could not remove %1 because it is the current directory.";
    case CFileException::directoryFull:
      return u"Could not create %1 because the directory is full.";
    case CFileException::badSeek:
      return u"Seek failed on %1";
    case CFileException::hardIO:
      return u"Encountered a hardware I/O error while accessing %1.";
    case CFileException::sharingViolation:
      return u"Encountered a sharing violation while accessing %1.";
    case CFileException::lockViolation:
      return u"Encountered a locking violation while accessing %1.";
    case CFileException::diskFull:
      return u"Disk full while accessing %1.";
    case CFileException::endOfFile:
      return u"Attempted to access %1 past its end.";
    case CFileException::notRegularFile:
      return u"%1 is not a regular file.";
  }
  return u"An unknown error occurred while accessing %1.";
}

}  // namespace

bool CFileException::GetErrorMessage(std::u16string& strMessage) const {
  std::u16string_view description = CauseDescription(m_cause);
  std::u16string_view name = m_strFileName.empty() ? std::u16string_view(u"an unnamed file") : m_strFileName;
  strMessage.clear();
  size_t nAt = description.find(u"%1");
  if (nAt == std::u16string_view::npos) {
    strMessage = description;
  } else {
    strMessage.append(description.substr(0, nAt)).append(name).append(description.substr(nAt + 2));
  }
  return true;
}

CFileException::Cause CFileException::CauseFromErrno(int nErrno) {
  switch (nErrno) {
    case 0:
      return none;
    case ENOENT:
      return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EINVAL:
      return badPath;
    case EMFILE:
    case ENFILE:
      return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case EEXIST:
      return accessDenied;
    case EBADF:
      return invalidFile;
    case EBUSY:
      return removeCurrentDir;
    case EMLINK:
      return directoryFull;
    case ESPIPE:
      return badSeek;
    case EIO:
      return hardIO;
    case EAGAIN:
#if EWOULDBLOCK != EAGAIN
    case EWOULDBLOCK:
#endif
      return sharingViolation;
    case EDEADLK:
      return lockViolation;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return diskFull;
    default:
      return genericException;
  }
}

}  // namespace quillon
