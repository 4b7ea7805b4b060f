#include "framework/FileNames.h"

#include <QFile>
#include <QFileInfo>

#include "placement/Placement.h"

namespace quillon {

namespace {
qsizetype ExtStart(const QString& path) {
  const qsizetype dot = path.lastIndexOf(u'.');
  return dot > path.lastIndexOf(u'/') ? dot : path.size();
}
}  // namespace

QString ExtractFileExt(const QString& path) { return path.mid(ExtStart(path)); }

QString RemoveFileExt(const QString& path) { return path.left(ExtStart(path)); }

QString ExtractFileName(const QString& path) { return path.mid(path.lastIndexOf(u'/') + 1); }

QString ExtractFilePath(const QString& path) { return path.left(path.lastIndexOf(u'/') + 1); }

QString FullPath(const QString& text) { return QFileInfo(text).absoluteFilePath(); }

bool IsSameFile(const QString& a, const QString& b) {
  return placement::IsSameFile(QFile::encodeName(a).toStdString(), QFile::encodeName(b).toStdString());
}

}  // namespace quillon
