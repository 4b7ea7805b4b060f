#include "framework/FileNames.h"

namespace quillon {

namespace {
qsizetype ExtStart(const QString& path) {
  const qsizetype dot = path.lastIndexOf(u'.');
  return dot > path.lastIndexOf(u'/') ? dot : path.size();
}
}  // namespace

QString ExtractFileExt(const QString& path) { return path.mid(ExtStart(path)); }

QString RemoveFileExt(const QString& path) { return path.left(ExtStart(path)); }

}  // namespace quillon
