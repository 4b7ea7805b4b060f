// Fuzz target: one whole repair through the engine's entry point, as both
// programs call it, of a source file that holds the input. The engine's
// output file is removed after each run, as its caller would; a run that
// leaves any other file in the scratch folder aborts, because a failed
// repair must remove what it created.
#include <dirent.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "FuzzFolder.h"
#include "quillon/RepairApi.h"

namespace {

using quillon::fuzz::FuzzFolder;

// The scratch folder's paths are ASCII: mkdtemp names below an ASCII base.
std::u16string Widen(const std::string& strText) { return std::u16string(strText.begin(), strText.end()); }

std::string Narrow(const char16_t* pszText) {
  std::string strText;
  for (; *pszText != 0; ++pszText) strText += static_cast<char>(*pszText);
  return strText;
}

int32_t Callback(int32_t nCode, const void* pData, void* pUser) {
  if (nCode == CB_OUTPUT_FILE)
    *static_cast<std::string*>(pUser) = Narrow(static_cast<const char16_t*>(pData));
  return 0;
}

// Names in the folder other than the source.
int CountLeftovers(const std::string& strFolder, const char* pszSource) {
  DIR* pDir = ::opendir(strFolder.c_str());
  if (pDir == nullptr) return 0;
  int nLeft = 0;
  while (const dirent* pEntry = ::readdir(pDir)) {
    const char* pszName = pEntry->d_name;
    if (std::strcmp(pszName, ".") != 0 && std::strcmp(pszName, "..") != 0 &&
        std::strcmp(pszName, pszSource) != 0)
      ++nLeft;
  }
  ::closedir(pDir);
  return nLeft;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  static constexpr char kSourceName[] = "source.pdf";
  const std::string& strFolder = FuzzFolder();
  const std::string strSource = strFolder + "/" + kSourceName;
  quillon::fuzz::WriteWholeFile(strSource, pData, nSize);

  const std::u16string strSourcePath = Widen(strSource);
  const std::u16string strDestination = Widen(strFolder + "/fixed.pdf");
  std::string strOutput;
  RepairOptionsStruct options{0, 1033, 4};
  RepairArgs args{strSourcePath.c_str(), &options, 0, strDestination.c_str(), &Callback, &strOutput};
  unsigned char masked[sizeof args];
  std::memcpy(masked, &args, sizeof args);
  for (unsigned char& b : masked) b ^= ARGS_MASK;
  RunRepair(masked);

  if (!strOutput.empty()) ::unlink(strOutput.c_str());
  if (CountLeftovers(strFolder, kSourceName) != 0) {
    std::fprintf(stderr, "the repair left a file behind in %s\n", strFolder.c_str());
    std::abort();
  }
  return 0;
}
