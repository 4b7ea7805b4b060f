// Renders the update windows to PNG files, for the documentation:
// update_screenshots DIR
#include <QApplication>

#include "localization/IniFile.h"
#include "localization/LangStrings.h"
#include "update/CheckUpdateForm.h"
#include "update/DownloadForm.h"
#include "update/NewVersionForm.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  quillon::LoadStringTable(quillon::TIniFile(), quillon::TStringOwner::Framework);
  const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  // Shown but never run: the work starts from an event that is not processed here.
  const auto shoot = [&](QDialog& dialog, const QString& name) {
    dialog.show();
    dialog.grab().save(dir + u'/' + name);
    dialog.hide();
  };

  const quillon::TUpdateOptions options = quillon::DefaultUpdateOptions({});
  const QString& skin = options.formSkin;
  quillon::TCheckUpdateForm check(nullptr, options);
  shoot(check, QStringLiteral("update-check.png"));

  quillon::TNewVersionForm newVersion(nullptr, skin, {}, QStringLiteral("1,5,0,0"));
  newVersion.SetWhatsNew({QStringLiteral("Version 1.5.0.0"), QString(),
                          QStringLiteral("- Repairs files whose cross-reference streams are cut short."),
                          QStringLiteral("- Keeps the page labels of repaired documents."),
                          QStringLiteral("- Faster batch repair of large folders.")});
  shoot(newVersion, QStringLiteral("update-new-version.png"));

  quillon::TDownloadForm download(
      nullptr, skin, {},
      QUrl(QStringLiteral("https://www.quillon.example/download/quillon-setup-1.5.0.0.run")),
      QStringLiteral("/nonexistent/File0.run"));
  download.UpdateProgress(1234567);
  shoot(download, QStringLiteral("update-download.png"));
  return 0;
}
