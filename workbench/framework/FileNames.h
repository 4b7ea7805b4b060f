// File-name helpers. "/" is the only separator: the file name is the text
// after the last "/", its extension the text from the last "." in it.
#pragma once

#include <QString>

namespace quillon {

// The extension with its dot ("" when the file name has none).
QString ExtractFileExt(const QString& path);
// The path without the extension of its file name.
QString RemoveFileExt(const QString& path);

}  // namespace quillon
