#include "product/MainFrm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <optional>

#include "framework/FileNames.h"
#include "framework/UlvoMsgService.h"
#include "framework/UlvoPanel.h"
#include "framework/UlvoSkin.h"
#include "localization/AppLang.h"
#include "localization/LangStrings.h"
#include "localization/TextFormat.h"
#include "placement/Placement.h"
#include "product/Morvik.h"
#include "product/MsgFrm.h"
#include "product/ProductArt.h"
#include "product/ProductResources.h"
#include "product/Setting.h"
#include "product/SpecLoadStr.h"
#include "search/SearchForm.h"

namespace quillon {

namespace {
// Output versions offered, by item index.
const QStringList kPDFVersions = {QStringLiteral("1.0"), QStringLiteral("1.1"), QStringLiteral("1.2"),
                                  QStringLiteral("1.3"), QStringLiteral("1.4"), QStringLiteral("1.5"),
                                  QStringLiteral("1.6"), QStringLiteral("1.7")};
// Where the file progress sits on the Batch Repair panel.
constexpr int kBatchProgressTop = 20;
}  // namespace

TMainForm::TMainForm(QWidget* parent)
    : TUlvoMainForm({QStringLiteral(QUILLON_PRODUCT_NAME), QStringLiteral(QUILLON_VERSION)}, parent) {
  InitProductResources();
  labPDFVersion = new QLabel(palOptionsSubTab);
  labPDFVersion->move(24, 72);
  cmbPDFVersion = new QComboBox(palOptionsSubTab);
  cmbPDFVersion->addItems(kPDFVersions);
  cmbPDFVersion->setGeometry(220, 66, 110, 30);
  labPDFVersion->setBuddy(cmbPDFVersion);
  imgBanner->setPixmap(BannerPixmap(QStringLiteral(QUILLON_PRODUCT_NAME), imgBanner->size()));
  imgIcon->setPixmap(ProductIcon(imgIcon->width()));
  imgLogo->setIcon(MakerLogo(imgLogo->size()));
  imgLogo->setIconSize(imgLogo->size());
  setWindowIcon(ProductIcon(64));
}

TMainForm::~TMainForm() { FormDestroy(); }

void TMainForm::HandleEngineMessage(int code, const void* payload, bool& handled) {
  handled = true;
  switch (code) {
    case CB_LOG: {
      const QString text = EngineText(payload);
      AppendLog(text == QStringLiteral("-") ? LogSeparator() : text);
      break;
    }
    case CB_OUTPUT_FILE:
      FReports.append(EngineText(payload));
      break;
    case CB_ERROR:
      AppendLog(LogSeparator());
      AppendLog(EngineText(payload));
      AppendLog(LogSeparator());
      break;
    case CB_ALERT:
      ShowMessage(this, TMsgType::Information, EngineText(payload), TMsgButton::OK);
      break;
    default:
      handled = false;
      break;
  }
}

QString TMainForm::GetTargetFileName(const QString& source) {
  return RemoveFileExt(source) + QStringLiteral("_fixed") + ExtractFileExt(source);
}

int TMainForm::DoRepair(const QString& source, const QString& target) {
  // The destination is checked, and the temporary file made beside it, before
  // the engine runs; the engine's own file then replaces the target whole or
  // not at all.
  std::string error;
  std::optional<placement::Placement> place =
      placement::Placement::Prepare(QFile::encodeName(target).toStdString(), error);
  if (!place) {
    const QString text = ReportPlacementError(target, error);
    ShowMessage(this, TMsgType::Error, text, TMsgButton::OK);
    return 0;
  }
  RepairOptionsStruct options{};
  GetRepairOptionsStruct(options);
  const int result = RunEngineRepair(source, target, options, this);
  if (result == 0) return 0;
  error = FReports.isEmpty() ? std::string("the engine reported no file")
                             : place->Commit(QFile::encodeName(FReports.last()).toStdString());
  if (error.empty()) return result;
  ReportPlacementError(target, error);
  return 0;
}

QString TMainForm::ReportPlacementError(const QString& target, const std::string& error) {
  const QString text = FormatText(str::SPlaceFixedFileError, {target, QString::fromLocal8Bit(error)});
  AppendLog(LogSeparator());
  AppendLog(text);
  AppendLog(LogSeparator());
  return text;
}

void TMainForm::BeginRepair(const QString& source, const QString& target) {
  TUlvoMainForm::BeginRepair(source, target);
  FReports.clear();
}

void TMainForm::EndRepair() {
  for (const QString& path : FReports) QFile::remove(path);
  FReports.clear();
  TUlvoMainForm::EndRepair();
}

QString TMainForm::GetRepairSuccessText(const QString& source, const QString&) {
  return FormatText(str::SRepairSuccess, {source});
}

QDialog* TMainForm::CreateResultDialog(const QString& text) {
  return new TMsgForm(this, text, DialogSkin(), AppLang().GetHelpFileName());
}

void TMainForm::CreateProductObjects() {
  FReports.clear();
  FSearchForm = std::make_unique<TSearchForm>(this);
  SetFileSearch(
      [this](QWidget* owner, bool multiSelect) { return RunSearchForm(*FSearchForm, owner, multiSelect); });
}

void TMainForm::DestroyProductObjects() {
  SetFileSearch({});
  FSearchForm.reset();
  FReports.clear();
}

void TMainForm::LanguageChanged() { FSearchForm->InitUI(); }

void TMainForm::ReadLangStrings(const TIniFile& langFile) {
  TUlvoMainForm::ReadLangStrings(langFile);
  LoadProductStrings(langFile);
}

void TMainForm::ApplyUIStrings() {
  TUlvoMainForm::ApplyUIStrings();
  chkOpenFixed->setText(str::SOpenFixedFileOption);
  chkOpenFixed->adjustSize();
  labPDFVersion->setText(str::SOutputPDFVersion);
  labPDFVersion->adjustSize();
  MoveLeft(cmbPDFVersion, RightOf(labPDFVersion) + 10);
}

void TMainForm::LoadSettings() {
  FSetting = std::make_unique<TSetting>();
  FSetting->LoadSetting();
  TUlvoMainForm::LoadSettings();
  const auto& setting = static_cast<const TSetting&>(*FSetting);
  chkOpenFixed->setChecked(setting.ProductOpenFixed);
  cmbPDFVersion->setCurrentIndex(
      setting.MinorVer >= 0 && setting.MinorVer < cmbPDFVersion->count() ? setting.MinorVer : -1);
}

void TMainForm::SaveSettings() {
  TUlvoMainForm::SaveSettings();
  auto& setting = static_cast<TSetting&>(*FSetting);
  setting.ProductOpenFixed = chkOpenFixed->isChecked();
  setting.MinorVer = cmbPDFVersion->currentIndex();
  setting.ProductTempDir = txtTempDir->text();
  setting.ProductBufSize = txtBufSize->value();
  setting.SaveSetting();
  FSetting.reset();
}

void TMainForm::AddSettingInfo(QStringList& lines) {
  lines << QStringLiteral("Setting Information:");
  lines << chkOpenFixed->text() + QStringLiteral(": ") +
               (chkOpenFixed->isChecked() ? QStringLiteral("Yes") : QStringLiteral("No"));
  lines << labPDFVersion->text() + u' ' + QString::number(cmbPDFVersion->currentIndex());
  lines << labTempDir->text() + u' ' + txtTempDir->text();
  lines << labBufSize->text() + u' ' + QString::number(txtBufSize->value());
  lines << LogSeparator() << QStringLiteral("End of Setting Information") << LogSeparator();
}

void TMainForm::MainTabChanged(int index) {
  if (index == 2) {
    palProgress->setParent(palBatchRepairTab);
    palProgress->move(palProgress->x(), kBatchProgressTop);
    palProgress->show();
  } else if (index == 1 && palProgress->parentWidget() != palRepairTab) {
    palProgress->setParent(palRepairTab);
    palProgress->move(palProgress->x(), labRepairLogPrompt->y() - palProgress->height() - 14);
    palProgress->show();
  }
}

void TMainForm::GetRepairOptionsStruct(RepairOptionsStruct& options) {
  options.reserved = 0;
  options.langId = AppLang().CurLangInfo().LangID;
  const int index = cmbPDFVersion->currentIndex();
  options.versionIndex = index >= 0 ? index : kDefaultMinorVer;
}

}  // namespace quillon
