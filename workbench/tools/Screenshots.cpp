// Renders every main panel, the window made larger, the result dialog with
// its preview, the preview window, a page shown large, the password dialog
// and the log's save dialog to PNG files, for the documentation: screenshots
// DIR. The Repair and Batch Repair panels show real runs of the engine on
// documents written here; the pages are drawn by Poppler before they are
// taken. The window opens at its least size, so the screen must have room for
// it (a desktop, or the offscreen platform with
// workbench/testsupport/desktop-screen.json).
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <memory>

#include "framework/DragEdit.h"
#include "framework/LogDlg.h"
#include "framework/UlvoMsgService.h"
#include "preview/PageViewForm.h"
#include "preview/PreviewForm.h"
#include "product/MainFrm.h"
#include "product/MsgFrm.h"
#include "product/PasswordForm.h"
#include "product/PreviewButtons.h"
#include "testsupport/SampleDocuments.h"
#include "tools/WaitForPages.h"

namespace {

// Closes every message box as if the user pressed its first button.
class TSilentAnswerer : public quillon::TUlvoMessageService {
 public:
  quillon::TMsgButton Ask(QWidget*, quillon::TMsgType, const QString&,
                          quillon::TMsgButtons buttons) override {
    return buttons.testFlag(quillon::TMsgButton::OK) ? quillon::TMsgButton::OK : quillon::TMsgButton::Yes;
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  QTemporaryDir work(QDir::tempPath() + QStringLiteral("/demo-XXXXXX"));
  const QString docs = work.filePath(QStringLiteral("Documents"));
  QDir().mkpath(docs);
  TSilentAnswerer answerer;
  quillon::SetMessageService(&answerer);

  quillon::TMainForm form;
  form.FormCreate({});
  form.show();
  QApplication::processEvents();
  const auto shoot = [&](int tab, const QString& name) {
    form.MainTabChange(tab);
    QApplication::processEvents();
    form.grab().save(dir + u'/' + name);
  };

  // A real single repair of a document whose third page lost its content;
  // its result dialog is caught while it shows, once its pages are drawn.
  form.chkOpenFixed->setChecked(false);
  form.txtSrcFileDropFile(quillon::WriteSampleFile(docs + QStringLiteral("/annual-report-2025.pdf"),
                                                   quillon::MakeSamplePdf(7, {3})));
  QTimer catcher;
  QObject::connect(&catcher, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<quillon::TMsgForm*>(QApplication::activeModalWidget());
    if (!dialog) return;
    catcher.stop();
    if (dialog->palPreview) quillon::WaitForPages(*dialog->palPreview);
    dialog->grab().save(dir + QStringLiteral("/result-dialog.png"));
    dialog->reject();
  });
  catcher.start(50);
  form.btnRepairClick();
  catcher.stop();
  shoot(1, QStringLiteral("repair.png"));

  // The same document in the preview window, and its first page large.
  {
    quillon::TPreviewForm preview(&form,
                                  {form.txtDstFile->text(),
                                   QStringLiteral("The repair is partial: pages, their content or their "
                                                  "fonts are missing. Pages recovered: 7 of 7"),
                                   {{3, {true, false}}}});
    preview.show();
    quillon::WaitForPages(*preview.palPreview);
    preview.grab().save(dir + QStringLiteral("/preview.png"));
    quillon::TPageViewForm page(&form, preview.palPreview->Source(), 0, 7);
    page.show();
    quillon::WaitForPage(page);
    page.grab().save(dir + QStringLiteral("/page-view.png"));
  }
  // As after a password that did not open the file.
  quillon::TPasswordForm password(&form, QStringLiteral("annual-report-2025.pdf"), true);
  password.show();
  QApplication::processEvents();
  password.grab().save(dir + QStringLiteral("/password-dialog.png"));
  password.hide();

  const QString downloads = work.filePath(QStringLiteral("Downloads"));
  QDir().mkpath(downloads);
  // Every status a run gives: repaired, partial, failed.
  form.AddFileToList(
      quillon::WriteSampleFile(downloads + QStringLiteral("/invoice-0113.pdf"), quillon::MakeSamplePdf(2)));
  form.AddFileToList(quillon::WriteSampleFile(downloads + QStringLiteral("/scan-contract.pdf"),
                                              quillon::MakeSamplePdf(5, {2, 4})));
  form.AddFileToList(
      quillon::WriteSampleFile(downloads + QStringLiteral("/notes.pdf"), quillon::kDamagedPdf));
  form.AddFileToList(
      quillon::WriteSampleFile(downloads + QStringLiteral("/slides-q3.pdf"), quillon::MakeSamplePdf(12)));
  form.AddFileToList(downloads + QStringLiteral("/moved-away.pdf"));
  form.MainTabChange(2);
  form.btnRepairFilesClick();
  form.FileList->topLevelItem(1)->setSelected(true);
  shoot(2, QStringLiteral("batch-repair.png"));
  // Larger, the pages grow: the list and its columns take the room.
  const QSize least = form.size();
  form.resize(least * 5 / 4);
  shoot(2, QStringLiteral("resized.png"));
  form.resize(least);

  form.SubTabChange(1);
  shoot(3, QStringLiteral("options.png"));
  form.SubTabChange(2);
  shoot(3, QStringLiteral("advanced-options.png"));
  shoot(4, QStringLiteral("about.png"));

  form.SaveLogDialog->setDirectory(docs);
  form.SaveLogDialog->selectFile(QStringLiteral("repair.log"));
  form.SaveLogDialog->show();
  QApplication::processEvents();
  form.SaveLogDialog->grab().save(dir + QStringLiteral("/save-log-dialog.png"));
  form.SaveLogDialog->hide();
  quillon::SetMessageService(nullptr);
  return 0;
}
