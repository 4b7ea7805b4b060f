#include "driver/TempFileName.h"

#include <cerrno>
#include <cstdlib>

#include "io/Exceptions.h"
#include "io/File.h"
#include "io/Limits.h"
#include "io/Text.h"
#include "pathname/PathName.h"

namespace quillon {

int32_t g_nTempFileCounter = 1;

namespace {

// $TMPDIR, else /tmp, without one trailing "/".
std::u16string TempDirectory() {
  const char* pszDir = std::getenv("TMPDIR");
  std::u16string strDir = pathname::FromBytes(pszDir != nullptr && *pszDir != 0 ? pszDir : "/tmp");
  if (strDir.back() == u'/') strDir.pop_back();
  return strDir;
}

}  // namespace

std::u16string CreateTempFile(CFile& file, const std::u16string& strPrefix,
                              const std::u16string& strExtension, CFileException* pError) {
  CFileException error;
  std::u16string strName;
  for (uint32_t nTry = 0; nTry < limits::kMaxTempNameTries; ++nTry) {
    strName =
        TempDirectory() + u"/" + strPrefix + Utf8ToUtf16(std::to_string(g_nTempFileCounter)) + strExtension;
    if (file.Open(strName, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive, &error))
      return strName;
    if (error.m_nOsError != EEXIST) break;
    ++g_nTempFileCounter;
  }
  if (error.m_nOsError == EEXIST) error.m_cause = CFileException::directoryFull;
  if (pError != nullptr) *pError = error;
  return strName;
}

}  // namespace quillon
