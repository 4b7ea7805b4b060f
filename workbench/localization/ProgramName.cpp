#include "localization/ProgramName.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace quillon {

QString GetProgramNameNoExt(const QString& exePath) { return QFileInfo(exePath).completeBaseName(); }

QString GetRegAppName(const QString& exePath) {
  QString name = GetProgramNameNoExt(exePath);
  if (name.endsWith(QStringLiteral("64"))) name.chop(2);
  return name;
}

QString ProgramPath() { return QCoreApplication::applicationFilePath(); }

}  // namespace quillon
