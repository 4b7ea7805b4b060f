#include "product/MainFrm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStorageInfo>

#include <optional>

#include "framework/FileNames.h"
#include "framework/UlvoMsgService.h"
#include "framework/UlvoPanel.h"
#include "framework/UlvoSkin.h"
#include "localization/AppLang.h"
#include "localization/LangStrings.h"
#include "localization/LayoutDirection.h"
#include "localization/TextFormat.h"
#include "placement/Placement.h"
#include "product/Morvik.h"
#include "product/MsgFrm.h"
#include "product/PreviewButtons.h"
#include "product/ProductArt.h"
#include "product/ProductResources.h"
#include "product/ReportText.h"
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
  FPreviewButtons = new TPreviewButtons(this, btnSaveLog, btnBatchSaveLog, FileList);
}

TMainForm::~TMainForm() { FormDestroy(); }

void TMainForm::HandleEngineMessage(int code, const void* payload, bool& handled) {
  handled = true;
  // The engine's texts hold the repair's paths, which read from left to
  // right in every language.
  const auto engineText = [this](const void* text) {
    return IsolatePathsInLayout(EngineText(text), FRepairPaths);
  };
  switch (code) {
    case CB_LOG: {
      const QString text = engineText(payload);
      AppendLog(text == QStringLiteral("-") ? LogSeparator() : text);
      FEngineLogged = true;
      break;
    }
    case CB_OUTPUT_FILE:
      FReports.append(EngineText(payload));  // a path to use, not to show
      // The engine logs its reading stage only once its file exists; a name
      // it reports without having got there may be another repair's file.
      FEngineFile = FEngineLogged ? FReports.last() : QString();
      break;
    case CB_ERROR:
      FLastEngineError = engineText(payload);
      AppendErrorLines(FLastEngineError);
      break;
    case CB_REPORT:
      FReport = TRepairReport::Parse(QByteArray(static_cast<const char*>(payload)));
      if (FReport) {
        for (const QString& line : ReportSummaryLines(*FReport)) AppendLog(line);
      }
      break;
    case CB_ALERT:
      // A batch goes on without waiting for the user: the alert goes to the
      // log, where the error it repeats usually stands already.
      if (!InBatchRepair()) {
        ShowMessage(this, TMsgType::Information, engineText(payload), TMsgButton::OK);
      } else if (engineText(payload) != FLastEngineError) {
        AppendErrorLines(engineText(payload));
      }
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
    // In the log in any case; a batch goes on without waiting for the user.
    const QString text = ReportPlacementError(target, error);
    if (!InBatchRepair()) ShowMessage(this, TMsgType::Error, text, TMsgButton::OK);
    return 0;
  }
  RepairOptionsStruct options{};
  GetRepairOptionsStruct(options);
  FRepairPaths = {source, target, txtTempDir->text()};
  QByteArray password;
  const int result = RunEngineRepair(source, target, options, txtTempDir->text(), this, password);
  // A document without a page is no repair: nothing is placed.
  if (result == 0 || (FReport && FReport->NoDocument())) {
    FPreviewButtons->Forget(target);
    return 0;
  }
  error = FEngineFile.isEmpty() ? std::string("the engine reported no file")
                                : place->Commit(QFile::encodeName(FEngineFile).toStdString());
  if (!error.empty()) {
    ReportPlacementError(target, error);
    FPreviewButtons->Forget(target);
    return 0;
  }
  FPlaced = PreviewSource(target, FReport);
  // The repaired document keeps the source's encryption: the preview opens it with the password that
  // opened the source.
  if (FReport && FReport->decrypted) FPlaced->password = password;
  FPreviewButtons->Remember(target, *FPlaced, InBatchRepair());
  return result;
}

QString TMainForm::ReportPlacementError(const QString& target, const std::string& error) {
  const QString text = FormatText(str::SPlaceFixedFileError, {target, QString::fromLocal8Bit(error)});
  AppendErrorLines(text);
  return text;
}

void TMainForm::AppendErrorLines(const QString& text) {
  AppendLog(LogSeparator());
  AppendLog(text);
  AppendLog(LogSeparator());
}

void TMainForm::BeginRepair(const QString& source, const QString& target) {
  TUlvoMainForm::BeginRepair(source, target);
  ClearEngineReports();
  // A password is kept only until the next repair.
  FPreviewButtons->DropPasswords();
}

void TMainForm::EndRepair() {
  // Only the file the engine made: a path it reported without having
  // created it may belong to a repair running at the same time.
  if (!FEngineFile.isEmpty()) placement::RemoveEngineFile(QFile::encodeName(FEngineFile).toStdString());
  ClearEngineReports();
  TUlvoMainForm::EndRepair();
}

void TMainForm::ClearEngineReports() {
  FReports.clear();
  FEngineFile.clear();
  FEngineLogged = false;
  FLastEngineError.clear();
  FReport.reset();
  FPlaced.reset();
}

bool TMainForm::IsTempDirReady(const QString& tempDir) {
  // The engine writes into this folder: it has to exist. No folder given is the system's.
  return tempDir.trimmed().isEmpty() || QFileInfo(tempDir).isDir();
}

bool TMainForm::HasTempFreeSpace(const QString& source, const QString& tempDir) {
  // The repaired document is about as large as the source; a folder whose room cannot be told passes.
  const QStorageInfo volume(tempDir.trimmed().isEmpty() ? QDir::tempPath() : tempDir);
  return !volume.isValid() || !volume.isReady() || volume.bytesAvailable() >= QFileInfo(source).size();
}

QString TMainForm::GetRepairSuccessText(const QString& source, const QString&) {
  return FReport ? RepairResultHtml(source, *FReport)
                 : FormatText(str::SRepairSuccess, {source.toHtmlEscaped()});
}

bool TMainForm::RepairWasPartial() { return FReport && FReport->verdict == TRepairReport::TVerdict::Partial; }

QDialog* TMainForm::CreateResultDialog(const QString& text) {
  return new TMsgForm(this, text, DialogSkin(), AppLang().GetHelpFileName(), FPlaced);
}

void TMainForm::EnableInputControls(bool enable) {
  TUlvoMainForm::EnableInputControls(enable);
  FPreviewButtons->SetIdle(enable);
}

void TMainForm::resizeEvent(QResizeEvent* event) {
  TUlvoMainForm::resizeEvent(event);
  const TMirroredLayout layout(this);
  FPreviewButtons->Layout();
}

void TMainForm::CreateProductObjects() {
  ClearEngineReports();
  FSearchForm = std::make_unique<TSearchForm>(this);
  SetFileSearch(
      [this](QWidget* owner, bool multiSelect) { return RunSearchForm(*FSearchForm, owner, multiSelect); });
}

void TMainForm::DestroyProductObjects() {
  SetFileSearch({});
  FSearchForm.reset();
  ClearEngineReports();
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
  const TMirroredLayout layout(this);
  FPreviewButtons->ApplyTexts();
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
