// The PDF version named on the first line of a source file.
#pragma once

#include <string>

namespace quillon {

class CFile;

// The text after "%PDF-" (any letter case) on the first line, trimmed of
// white space; empty when the line is no header, or when the text is longer
// than limits::kMaxHeaderVersion, holds a byte outside printable ASCII or
// does not begin with a version number (digits, ".", digits) - a damaged
// first line must not become the header of the repaired file, which readers
// would not take for a PDF header then.
std::u16string ReadHeaderVersion(CFile& source);

}  // namespace quillon
