// Renders the search window with results, with the advanced panel closed and
// open, for the documentation: search-collapsed.png and search-expanded.png
// in the folder given as the only argument.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "framework/UlvoMsgService.h"
#include "framework/UlvoSkin.h"
#include "localization/IniFile.h"
#include "localization/LangStrings.h"
#include "search/SearchForm.h"

namespace {

// The end-of-search box is answered without showing it.
class TSilentAnswers final : public quillon::TUlvoMessageService {
 public:
  quillon::TMsgButton Ask(QWidget*, quillon::TMsgType, const QString&, quillon::TMsgButtons) override {
    return quillon::TMsgButton::OK;
  }
};

void MakeFile(const QString& path, qint64 size) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.resize(size);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  quillon::LoadStringTable(quillon::TIniFile(), quillon::TStringOwner::Framework);
  quillon::LoadStandardResStrings(quillon::TIniFile());
  TSilentAnswers answers;
  quillon::SetMessageService(&answers);

  QTemporaryDir dir;
  const QString root = dir.path() + QStringLiteral("/Documents");
  const std::pair<const char*, qint64> files[] = {
      {"/Invoice 2023-114.pdf", 182331},    {"/Contracts/Lease agreement.pdf", 1482113},
      {"/Contracts/NDA signed.PDF", 90214}, {"/Scans/scan0001.pdf", 3311021},
      {"/Scans/scan0002.pdf", 2974410},     {"/Reports/Q3/quarterly report.pdf", 845123}};
  for (const auto& [name, size] : files) MakeFile(root + QString::fromUtf8(name), size);

  quillon::TSearchForm form;
  form.SetSkins(quillon::MainSkin(), quillon::DialogSkin());
  form.SetMultiSelect(true);
  form.show();
  form.cmbDirectory->setEditText(root);
  form.btnSearch->click();
  form.fl->topLevelItem(1)->setSelected(true);
  form.fl->topLevelItem(2)->setSelected(true);
  QApplication::processEvents();
  form.grab().save(out + QStringLiteral("/search-collapsed.png"));

  form.btnAdvOptions->click();
  form.gbFileSize->setChecked(true);
  form.chkFileMinSize->setChecked(true);
  form.txtMinSize->setValue(64);
  form.gbFileTime->setChecked(true);
  form.chkFileModifiedTime->setChecked(true);
  form.txtFileModifiedTime->setValue(30);
  QApplication::processEvents();
  form.grab().save(out + QStringLiteral("/search-expanded.png"));
  quillon::SetMessageService(nullptr);
  return 0;
}
