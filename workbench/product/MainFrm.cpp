#include "product/MainFrm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "framework/FileNames.h"
#include "framework/UlvoMsgService.h"
#include "framework/UlvoPanel.h"
#include "framework/UlvoSkin.h"
#include "localization/AppLang.h"
#include "localization/LangStrings.h"
#include "localization/TextFormat.h"
#include "product/Morvik.h"
#include "product/MsgFrm.h"
#include "product/ProductArt.h"
#include "product/ProductResources.h"
#include "product/Setting.h"
#include "product/SpecLoadStr.h"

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
  RepairOptionsStruct options{};
  GetRepairOptionsStruct(options);
  return RunEngineRepair(source, target, options, this);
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

QString TMainForm::GetRepairSuccessText(const QString&, const QString& target) {
  return FormatText(str::SRepairSuccess, {target});
}

QDialog* TMainForm::CreateResultDialog(const QString& text) {
  return new TMsgForm(this, text, DialogSkin(), AppLang().GetHelpFileName());
}

void TMainForm::CreateProductObjects() { FReports.clear(); }

void TMainForm::DestroyProductObjects() { FReports.clear(); }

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
  lines << QString(str::SOpenFixedFileOption).remove(u'&') + u' ' + (chkOpenFixed->isChecked() ? u'1' : u'0');
  lines << QString(str::SOutputPDFVersion).remove(u'&') + u' ' + cmbPDFVersion->currentText();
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
