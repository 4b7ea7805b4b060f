// Saving the repair log of the main window, alone or after the system
// report, as UTF-8 text with CR LF after every line.
#include "framework/UlvoMain.h"

#include <QPlainTextEdit>
#include <QSaveFile>

#include "framework/LogDlg.h"
#include "framework/SystemInfo.h"
#include "framework/UlvoMsgService.h"
#include "localization/LangStrings.h"
#include "localization/TextFormat.h"

namespace quillon {

QStringList TUlvoMainForm::LogLines() const {
  const QString text = txtRepairLog->toPlainText();
  return text.isEmpty() ? QStringList() : text.split(u'\n');
}

void TUlvoMainForm::btnSaveLogClick() {
  if (SaveLogDialog->Execute()) SaveLog(SaveLogDialog->FileName(), SaveLogDialog->IncludeSysInfo());
}

bool TUlvoMainForm::SaveLog(const QString& path, bool includeSysInfo) {
  QStringList lines;
  if (includeSysInfo) {
    BuildFullLog(lines);
  } else {
    lines = LogLines();
  }
  QByteArray bytes;
  for (const QString& line : lines) bytes += line.toUtf8() + "\r\n";
  // Written beside the file and renamed over it, so a failed save leaves an older log whole.
  QSaveFile file(path);
  if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) return true;
  ShowMessage(this, TMsgType::Error, FormatText(str::SOpenFileError, {path}) + u' ' + file.errorString(),
              TMsgButton::OK);
  return false;
}

void TUlvoMainForm::BuildFullLog(QStringList& lines) {
  lines << LogSeparator() << str::SInfoSectionTitle << LogSeparator();
  AddSystemInfo(lines);
  AddSettingInfo(lines);
  lines << QString() << QString();
  lines << LogSeparator() << str::SLogSectionTitle << LogSeparator();
  lines << LogLines();
  lines << LogSeparator();
}

void TUlvoMainForm::AddSystemInfo(QStringList& lines) { AddSystemReport(lines, FProduct.version); }

}  // namespace quillon
