#include "driver/TempFileName.h"

#include <sys/stat.h>

#include <cstdlib>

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

bool IsTakenByFile(const std::u16string& strPath) {
  struct stat st {};
  // lstat: a link of that name is taken too, whatever it points to.
  return ::lstat(pathname::ToBytes(strPath).c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

}  // namespace

std::u16string MakeTempFileName(const std::u16string& strPrefix, const std::u16string& strExtension) {
  for (;;) {
    std::u16string strName =
        TempDirectory() + u"/" + strPrefix + Utf8ToUtf16(std::to_string(g_nTempFileCounter)) + strExtension;
    if (!IsTakenByFile(strName)) return strName;
    ++g_nTempFileCounter;
  }
}

}  // namespace quillon
