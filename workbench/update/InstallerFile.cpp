#include "update/InstallerFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace quillon {

QString UserTempFolder() {
  const QString folder = qEnvironmentVariable("TMPDIR");
  return QDir(folder.isEmpty() ? QStringLiteral("/tmp") : folder).absolutePath();
}

QString NextInstallerPath(const QString& folder, const QString& installerUrl) {
  const QString suffix = QFileInfo(QUrl(installerUrl).fileName()).suffix();
  const QString extension = suffix.isEmpty() ? QString() : u'.' + suffix;
  const QDir dir(folder);
  for (int n = 0;; ++n) {
    const QString path = dir.filePath(QStringLiteral("File") + QString::number(n) + extension);
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) return path;
  }
}

bool LaunchInstaller(const QString& path) {
  QFile file(path);
  if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
    return false;
  return QProcess::startDetached(path, {}, QFileInfo(path).absolutePath());
}

}  // namespace quillon
