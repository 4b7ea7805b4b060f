// The product's texts: the file-dialog filters, the option captions and the
// success message, read after the framework's texts.
#pragma once

namespace quillon {

class TIniFile;

void LoadProductStrings(const TIniFile& langFile);

}  // namespace quillon
