// Names of the engine's output files in the system temporary folder.
#pragma once

#include <cstdint>
#include <string>

namespace quillon {

// Number in the next output file name; 1 when the library is loaded. It only
// grows, and taking a name does not advance it.
extern int32_t g_nTempFileCounter;

// The first "<tmp>/<prefix><n><ext>" with no file of that name (a directory
// of that name does not count). The folder is $TMPDIR, else /tmp.
std::u16string MakeTempFileName(const std::u16string& strPrefix, const std::u16string& strExtension);

}  // namespace quillon
