// The lines of a downloaded text file, as a multi-line text box loads them.
#pragma once

#include <QByteArray>
#include <QStringList>

namespace quillon {

// A byte-order mark selects UTF-8 or UTF-16 (either byte order); without one
// the text is UTF-8. Lines end at CR LF, LF or CR; a final line end does not
// start another line, so an empty file has no lines.
QStringList TextFileLines(const QByteArray& data);

}  // namespace quillon
