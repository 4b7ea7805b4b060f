#include "FuzzFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace quillon::fuzz {

namespace {

std::string MakeFolder() {
  const char* pszBase = std::getenv("TMPDIR");
  std::string strPattern =
      std::string(pszBase != nullptr && *pszBase != 0 ? pszBase : "/tmp") + "/quillon-fuzz-XXXXXX";
  if (::mkdtemp(strPattern.data()) == nullptr || ::setenv("TMPDIR", strPattern.c_str(), 1) != 0) {
    std::perror("quillon fuzzing: scratch folder");
    std::abort();
  }
  return strPattern;
}

}  // namespace

const std::string& FuzzFolder() {
  static const std::string strFolder = MakeFolder();
  return strFolder;
}

void WriteWholeFile(const std::string& path, const uint8_t* pData, size_t nSize) {
  const int hFile = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  bool bWritten = hFile >= 0;
  while (bWritten && nSize > 0) {
    const ssize_t nDone = ::write(hFile, pData, nSize);
    bWritten = nDone > 0;
    if (bWritten) {
      pData += nDone;
      nSize -= static_cast<size_t>(nDone);
    }
  }
  if (hFile >= 0) ::close(hFile);
  if (!bWritten) {
    std::perror(path.c_str());
    std::abort();
  }
}

}  // namespace quillon::fuzz
