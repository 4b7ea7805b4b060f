// Renders the main window's panels, the result dialog, the password dialog,
// the search window and the new-version window in the given languages, read
// from the language files beside the program, so that long or right-to-left
// translations can be looked at:
//   lang_screenshots DIR CODE...   writes DIR/<code>-<window or panel>.png
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "framework/DragEdit.h"
#include "framework/UlvoSkin.h"
#include "localization/AppLang.h"
#include "localization/LangStrings.h"
#include "localization/ProgramName.h"
#include "localization/TextFormat.h"
#include "preview/PreviewForm.h"
#include "product/MainFrm.h"
#include "product/PasswordForm.h"
#include "product/ProductResources.h"
#include "search/SearchForm.h"
#include "testsupport/SampleDocuments.h"
#include "tools/WaitForPages.h"
#include "update/NewVersionForm.h"
#include "update/UpdateOptions.h"

#include <memory>

namespace {

// Sample contents in the current language, so that every caption stands
// beside the text it labels.
void FillSamples(quillon::TMainForm& form) {
  form.txtRepairLog->clear();
  form.FileList->clear();
  form.txtSrcFile->setText(QStringLiteral("/home/alex/Documents/annual-report-2025.pdf"));
  form.txtSrcFileChange();
  form.AppendLog(quillon::str::SRepairStart);
  form.AppendLog(quillon::FormatText(quillon::str::SRepairSrcFile, {form.txtSrcFile->text(), 1204733}));
  form.AppendLog(quillon::FormatText(quillon::str::SRepairDstFile, {form.txtDstFile->text()}));
  for (const char* file : {"invoice-0113.pdf", "scan-contract.pdf"}) {
    auto* item = new QTreeWidgetItem(form.FileList);
    item->setText(0, QStringLiteral("/home/alex/Downloads/") + QString::fromUtf8(file));
    item->setText(1, QStringLiteral("/home/alex/Downloads/fixed/") + QString::fromUtf8(file));
    item->setText(2, quillon::str::SStatusNotRepaired);
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc < 3) return 2;
  const QString dir = QString::fromLocal8Bit(argv[1]);
  quillon::InitProductResources();
  quillon::TMainForm form;
  form.FormCreate({});
  form.AppLang() =
      quillon::TAppLang(QFileInfo(quillon::ProgramPath()).absolutePath() + QStringLiteral("/repairapp"));
  form.show();
  // The product's search window, with the skins it gets when opened.
  auto* search = form.findChild<quillon::TSearchForm*>();
  if (!search) return 1;
  search->SetSkins(form.styleSheet(), quillon::DialogSkin());
  search->btnAdvOptionsClick();  // open, so that its captions show too
  QTemporaryDir samples;
  const QString sample = samples.filePath(QStringLiteral("sample.pdf"));
  {
    QFile file(sample);
    if (!file.open(QIODevice::WriteOnly) || file.write(quillon::MakeSamplePdf(4)) < 0) return 1;
  }
  const quillon::TLangInfoArray& table = quillon::LangInfoArray();
  for (int arg = 2; arg < argc; ++arg) {
    const QString code = QString::fromLocal8Bit(argv[arg]);
    for (int i = 0; i < form.cmbLang->count(); ++i) {
      if (table[form.cmbLang->itemData(i).toInt()].LangStr == code) form.cmbLang->setCurrentIndex(i);
    }
    FillSamples(form);
    const QString prefix = dir + u'/' + code.toLower() + u'-';
    const auto shoot = [&](int tab, int subTab, const char* name) {
      form.MainTabChange(tab);
      if (subTab) form.SubTabChange(subTab);
      QApplication::processEvents();
      form.grab().save(prefix + QLatin1String(name) + QStringLiteral(".png"));
    };
    shoot(1, 0, "repair");
    shoot(2, 0, "batch-repair");
    shoot(3, 1, "options");
    shoot(3, 2, "advanced-options");
    shoot(4, 0, "about");
    std::unique_ptr<QDialog> result(form.CreateResultDialog(
        quillon::FormatText(quillon::str::SRepairSuccess, {form.txtDstFile->text()})));
    result->show();
    QApplication::processEvents();
    result->grab().save(prefix + QStringLiteral("result-dialog.png"));
    result.reset();
    quillon::TPasswordForm password(&form, QStringLiteral("annual-report-2025.pdf"), true);
    password.show();
    QApplication::processEvents();
    password.grab().save(prefix + QStringLiteral("password-dialog.png"));
    password.hide();
    // The preview, with a page marked for its lost content and fonts.
    quillon::TPreviewForm preview(&form, {sample,
                                          quillon::str::SVerdictPartial + u' ' +
                                              quillon::FormatText(quillon::str::SReportPages, {4, 4}),
                                          {{2, {true, true}}}});
    preview.show();
    quillon::WaitForPages(*preview.palPreview);
    preview.grab().save(prefix + QStringLiteral("preview.png"));
    // Shown but never run: its work starts from an event that is not processed here.
    quillon::TNewVersionForm newVersion(nullptr, quillon::DefaultUpdateOptions({}).formSkin, {},
                                        QStringLiteral("1,5,0,0"));
    newVersion.SetWhatsNew({QStringLiteral("Version 1.5.0.0"), QString(),
                            QStringLiteral("- Keeps the page labels of repaired documents.")});
    newVersion.show();
    newVersion.grab().save(prefix + QStringLiteral("update-new-version.png"));
    newVersion.hide();
    search->show();
    QApplication::processEvents();
    search->grab().save(prefix + QStringLiteral("search.png"));
    search->hide();
  }
  return 0;
}
