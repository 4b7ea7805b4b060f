#include "update/WebUpdate.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QUrl>

#include "framework/UlvoMsgService.h"
#include "localization/IniFile.h"
#include "localization/LangStrings.h"
#include "update/DownloadForm.h"
#include "update/DownloadThread.h"
#include "update/InstallerFile.h"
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
  const std::optional<TUpdateManifest> manifest =
      VerifyManifest(info.ReadString(kUpdateSection, QStringLiteral("manifest"), {}),
                     info.ReadString(kUpdateSection, QStringLiteral("signature"), {}), FOptions.publicKey);
  const QUrl installerUrl(info.ReadString(kUpdateSection, QStringLiteral("file"), {}));
  if (!manifest ||
      !ManifestOffers(*manifest, FOptions.productName, FOptions.ownVersion, newVersion, installerUrl))
    return true;
  if (ShowNewVersionForm(info, newVersion)) Install(info, *manifest);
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

bool TWebUpdate::Install(const TIniFile& info, const TUpdateManifest& manifest) {
  const QString url = info.ReadString(kUpdateSection, QStringLiteral("file"), {});
  // Nobody but the user can reach into this folder (mode 0700), so the file
  // checked is the file started. It goes with the object unless the
  // installer stays for later.
  QTemporaryDir folder(QDir(UserTempFolder()).filePath(QStringLiteral("quillon-update-XXXXXX")));
  if (!folder.isValid()) {
    ShowDownloadFailed(FOwner);
    return false;
  }
  const QString target = NextInstallerPath(folder.path(), url);
  TDownloadForm form(FOwner, FOptions.formSkin, FOptions.helpFile, QUrl(url), target);
  form.exec();
  // Only the installer the manifest names is ever started. The check is
  // repeated right before the start, as the file waits while the user answers.
  if (!form.IsSuccess() || !FileHasSha256(target, manifest.sha256)) {
    ShowDownloadFailed(FOwner);
    return false;
  }
  if (ShowMessage(FOwner, TMsgType::Information, str::SDownloadSuccessfully,
                  TMsgButton::Yes | TMsgButton::No) != TMsgButton::Yes) {
    folder.setAutoRemove(false);
    return false;
  }
  if (!FileHasSha256(target, manifest.sha256)) {
    ShowDownloadFailed(FOwner);
    return false;
  }
  folder.setAutoRemove(false);
  if (!LaunchInstaller(target)) {
    ShowMessage(FOwner, TMsgType::Error, str::SLaunchEXEError, TMsgButton::OK);
    return false;
  }
  if (FOptions.requestTerminate) FOptions.requestTerminate();
  return true;
}

}  // namespace quillon
