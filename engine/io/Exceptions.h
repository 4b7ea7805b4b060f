// The engine's exception family. Failures inside the engine travel as these
// and are caught only by the repair driver, the parse stage and the writer,
// which turn them into error messages built from GetErrorMessage.
#pragma once

#include <string>
#include <utility>

namespace quillon {

class CException {
 public:
  virtual ~CException() = default;
  // Fills the description and returns true; false when there is none.
  virtual bool GetErrorMessage(std::u16string& strMessage) const = 0;
};

class CMemoryException : public CException {
 public:
  bool GetErrorMessage(std::u16string& strMessage) const override;
};

class CInvalidArgException : public CException {
 public:
  bool GetErrorMessage(std::u16string& strMessage) const override;
};

class CNotSupportedException : public CException {
 public:
  bool GetErrorMessage(std::u16string& strMessage) const override;
};

class CResourceException : public CException {
 public:
  bool GetErrorMessage(std::u16string& strMessage) const override;
};

// The source file's length or modification time changed after it was read,
// so its bytes can no longer be copied into the output.
class CSourceChangedException : public CException {
 public:
  explicit CSourceChangedException(std::u16string strFileName) : m_strFileName(std::move(strFileName)) {}
  bool GetErrorMessage(std::u16string& strMessage) const override;

  std::u16string m_strFileName;
};

class CFileException : public CException {
 public:
  enum Cause {
    none,
    genericException,
    fileNotFound,
    badPath,
    tooManyOpenFiles,
    accessDenied,
    invalidFile,
    removeCurrentDir,
    directoryFull,
    badSeek,
    hardIO,
    sharingViolation,
    lockViolation,
    diskFull,
    endOfFile,
    notRegularFile,  // a directory, a device, a pipe or a socket where a file was to be read
  };

  CFileException() = default;
  CFileException(Cause cause, std::u16string strFileName, int nOsError = 0)
      : m_cause(cause), m_strFileName(std::move(strFileName)), m_nOsError(nOsError) {}

  // The description of the cause with the full path for "%1".
  bool GetErrorMessage(std::u16string& strMessage) const override;

  // Maps a POSIX errno value onto a failure cause.
  static Cause CauseFromErrno(int nErrno);

  Cause m_cause = none;
  std::u16string m_strFileName;
  int m_nOsError = 0;
};

}  // namespace quillon
