// Renders every main panel, the window made larger, the result dialog and
// the log's save dialog to PNG files, for the documentation: screenshots DIR.
// The Repair and Batch Repair panels show real runs of the engine on
// documents written here. The window opens at its least size, so the screen
// must have room for it (a desktop, or the offscreen platform with
// workbench/testsupport/desktop-screen.json).
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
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
#include "product/MainFrm.h"
#include "testsupport/SampleDocuments.h"

namespace {

// Closes every message box as if the user pressed its first button.
class TSilentAnswerer : public quillon::TUlvoMessageService {
 public:
  quillon::TMsgButton Ask(QWidget*, quillon::TMsgType, const QString&,
                          quillon::TMsgButtons buttons) override {
    return buttons.testFlag(quillon::TMsgButton::OK) ? quillon::TMsgButton::OK : quillon::TMsgButton::Yes;
  }
};

QString WriteFile(const QString& path, const char* bytes) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
  return path;
}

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

  // A real single repair; its result dialog is caught while it shows.
  form.chkOpenFixed->setChecked(false);
  form.txtSrcFileDropFile(WriteFile(docs + QStringLiteral("/annual-report-2025.pdf"), quillon::kSmallPdf));
  QTimer catcher;
  QObject::connect(&catcher, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    dialog->grab().save(dir + QStringLiteral("/result-dialog.png"));
    dialog->reject();
  });
  catcher.start(50);
  form.btnRepairClick();
  catcher.stop();
  shoot(1, QStringLiteral("repair.png"));

  const QString downloads = work.filePath(QStringLiteral("Downloads"));
  QDir().mkpath(downloads);
  form.AddFileToList(WriteFile(downloads + QStringLiteral("/invoice-0113.pdf"), quillon::kSmallPdf));
  form.AddFileToList(WriteFile(downloads + QStringLiteral("/scan-contract.pdf"), quillon::kDamagedPdf));
  form.AddFileToList(WriteFile(downloads + QStringLiteral("/slides-q3.pdf"), quillon::kSmallPdf));
  form.AddFileToList(downloads + QStringLiteral("/moved-away.pdf"));
  form.MainTabChange(2);
  form.btnRepairFilesClick();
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
