// The engine's output files in the system temporary folder.
#pragma once

#include <cstdint>
#include <string>

namespace quillon {

class CFile;
class CFileException;

// Number in the next output file name; 1 when the library is loaded. It only
// grows, and taking a name does not advance it.
extern int32_t g_nTempFileCounter;

// Creates "<tmp>/<prefix><n><ext>" for file (write only, exclusive, mode
// 0600), n from g_nTempFileCounter on. The folder is $TMPDIR, else /tmp.
// Creating never opens an existing entry: when the name exists - a file, a
// directory or a link, made before or by a repair running at the same time -
// the counter moves to the next number and the creation is tried again, at
// most limits::kMaxTempNameTries times. Returns the last name tried; file is
// open when it was created, and pError holds the failure otherwise (the
// cause "directory full" once every try met an existing name).
std::u16string CreateTempFile(CFile& file, const std::u16string& strPrefix,
                              const std::u16string& strExtension, CFileException* pError);

}  // namespace quillon
