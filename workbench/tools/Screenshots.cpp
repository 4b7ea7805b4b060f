// Renders every main panel and the result dialog to PNG files, for the
// documentation: screenshots DIR
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <memory>

#include "framework/DragEdit.h"
#include "localization/LangStrings.h"
#include "localization/TextFormat.h"
#include "product/MainFrm.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  quillon::TMainForm form;
  form.FormCreate({});
  form.show();
  QApplication::processEvents();

  form.txtSrcFile->setText(QStringLiteral("/home/alex/Documents/annual-report-2025.pdf"));
  form.txtSrcFileChange();
  form.ShowProgress(64, form.Gauge, form.labProgress);
  const QString source = form.txtSrcFile->text();
  form.AppendLog(quillon::str::SRepairStart);
  form.AppendLog(quillon::FormatText(quillon::str::SRepairSrcFile, {source, 1204733}));
  form.AppendLog(quillon::FormatText(quillon::str::SRepairDstFile, {form.txtDstFile->text()}));
  form.AppendLog(quillon::LogSeparator());
  form.AppendLog(QStringLiteral("Read and analyze the source file..."));
  const auto shoot = [&](int tab, const QString& name) {
    form.MainTabChange(tab);
    QApplication::processEvents();
    form.grab().save(dir + u'/' + name);
  };
  shoot(1, QStringLiteral("repair.png"));
  for (const char* file : {"invoice-0113.pdf", "scan-contract.pdf", "slides-q3.pdf"}) {
    auto* item = new QTreeWidgetItem(form.FileList);
    item->setText(0, QStringLiteral("/home/alex/Downloads/") + QString::fromUtf8(file));
    item->setText(1,
                  QStringLiteral("/home/alex/Downloads/") +
                      QString::fromUtf8(file).replace(QStringLiteral(".pdf"), QStringLiteral("_fixed.pdf")));
    item->setText(2, quillon::str::SStatusNotRepaired);
  }
  shoot(2, QStringLiteral("batch-repair.png"));
  form.SubTabChange(1);
  shoot(3, QStringLiteral("options.png"));
  form.SubTabChange(2);
  shoot(3, QStringLiteral("advanced-options.png"));
  shoot(4, QStringLiteral("about.png"));

  std::unique_ptr<QDialog> dialog(form.CreateResultDialog(
      QStringLiteral("File '<B>/home/alex/Documents/annual-report-2025_fixed.pdf</B>' has been repaired "
                     "successfully!<BR><BR>"
                     "Visit <A HREF=\"https://www.quillon.example/\">our web site</A> for more tools.")));
  dialog->show();
  QApplication::processEvents();
  dialog->grab().save(dir + QStringLiteral("/result-dialog.png"));
  return 0;
}
