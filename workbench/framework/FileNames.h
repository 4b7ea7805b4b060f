// File-name helpers. "/" is the only separator: the file name is the text
// after the last "/", its extension the text from the last "." in it.
#pragma once

#include <QString>

namespace quillon {

// The extension with its dot ("" when the file name has none).
QString ExtractFileExt(const QString& path);
// The path without the extension of its file name.
QString RemoveFileExt(const QString& path);
// The text after the last "/" (the whole text when there is none).
QString ExtractFileName(const QString& path);
// The text up to and including the last "/" ("" when there is none).
QString ExtractFilePath(const QString& path);
// The box text made absolute against the current folder; ".." stays as typed.
QString FullPath(const QString& text);
// Whether two names lead to one file however they are spelled: the same
// device and inode when both exist, else the same canonical path.
bool IsSameFile(const QString& a, const QString& b);

}  // namespace quillon
