#include "update/WebUpdate.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include "framework/UlvoMsgService.h"
#include "localization/IniFile.h"
#include "localization/LangStrings.h"
#include "update/DownloadForm.h"
#include "update/DownloadThread.h"
#include "update/InstallerFile.h"
#include "update/InstallerSignature.h"
#include "update/NewVersionForm.h"
#include "update/TextLines.h"
#include "update/UpdateVersion.h"

namespace quillon {

namespace {
const QString kUpdateSection = QStringLiteral("update");
const QString kWhatsNewSection = QStringLiteral("whatsnew");

// A new empty file "tmp…" in the temporary folder, removed with the object;
// null with the system's reason in error when it cannot be made.
std::unique_ptr<QTemporaryFile> CreateTempFile(QString* error = nullptr) {
  auto file = std::make_unique<QTemporaryFile>(QDir(UserTempFolder()).filePath(QStringLiteral("tmpXXXXXX")));
  if (!file->open()) {
    if (error) *error = file->errorString();
    return nullptr;
  }
  file->close();
  return file;
}

QByteArray ReadWholeFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void ShowDownloadFailed(QWidget* owner) {
  ShowMessage(owner, TMsgType::Error, str::SDownloadFailed, TMsgButton::OK);
}
}  // namespace

TWebUpdate::TWebUpdate(QWidget* owner, TUpdateOptions options)
    : FOwner(owner), FOptions(std::move(options)) {}

bool TWebUpdate::CheckUpdate() {
  QString error;
  const std::unique_ptr<QTemporaryFile> infoFile = CreateTempFile(&error);
  if (!infoFile) {
    ShowMessage(FOwner, TMsgType::Error, error, TMsgButton::OK);
    return false;
  }
  if (!DownloadInBackground(FOptions.infoUrl, infoFile->fileName())) return true;
  const TIniFile info(infoFile->fileName());
  const QString newVersion = info.ReadString(kUpdateSection, QStringLiteral("newversion"), {});
  if (newVersion.isEmpty()) return true;
  if (!IsNewerVersion(ParseVersion(newVersion), ParseVersion(FOptions.ownVersion))) return true;
  if (ShowNewVersionForm(info, newVersion)) Install(info);
  return true;
}

bool TWebUpdate::ShowNewVersionForm(const TIniFile& info, const QString& newVersion) {
  TNewVersionForm form(FOwner, FOptions.formSkin, FOptions.helpFile, newVersion);
  const QString whatsNewUrl = info.ReadString(kWhatsNewSection, QStringLiteral("file"), {});
  if (!whatsNewUrl.isEmpty()) {
    const std::unique_ptr<QTemporaryFile> whatsNew = CreateTempFile();
    if (whatsNew && DownloadInBackground(QUrl(whatsNewUrl), whatsNew->fileName()))
      form.SetWhatsNew(TextFileLines(ReadWholeFile(whatsNew->fileName())));
  }
  return form.exec() == QDialog::Accepted;
}

bool TWebUpdate::Install(const TIniFile& info) {
  const QString url = info.ReadString(kUpdateSection, QStringLiteral("file"), {});
  const QString signature = info.ReadString(kUpdateSection, QStringLiteral("signature"), {});
  const QString target = NextInstallerPath(UserTempFolder(), url);
  if (url.isEmpty()) {
    ShowDownloadFailed(FOwner);
    return false;
  }
  TDownloadForm form(FOwner, FOptions.formSkin, FOptions.helpFile, QUrl(url), target);
  form.exec();
  if (!form.IsSuccess()) {
    ShowDownloadFailed(FOwner);
    return false;
  }
  // An installer is only ever started as the build's key signed it. The
  // check is repeated right before the start, as the file waits in the
  // temporary folder while the user answers; a file that fails is removed.
  const auto rejected = [&] {
    if (VerifyFileSignature(target, signature, FOptions.publicKey)) return false;
    QFile::remove(target);
    ShowDownloadFailed(FOwner);
    return true;
  };
  if (rejected()) return false;
  if (ShowMessage(FOwner, TMsgType::Information, str::SDownloadSuccessfully,
                  TMsgButton::Yes | TMsgButton::No) != TMsgButton::Yes)
    return false;
  if (rejected()) return false;
  if (!LaunchInstaller(target)) {
    ShowMessage(FOwner, TMsgType::Error, str::SLaunchEXEError, TMsgButton::OK);
    return false;
  }
  if (FOptions.requestTerminate) FOptions.requestTerminate();
  return true;
}

}  // namespace quillon
