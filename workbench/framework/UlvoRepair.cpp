// The single-file repair of the main window: the source and output boxes
// with their dialogs, the checks and questions before the engine runs, the
// log lines around the engine's own, the result, and the restoration of the
// window however the handler ends.
#include "framework/UlvoMain.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStorageInfo>
#include <QTimer>

#include "framework/DialogFilter.h"
#include "framework/DragEdit.h"
#include "framework/ElapsedTime.h"
#include "framework/FileNames.h"
#include "framework/HtmlText.h"
#include "framework/ScopeExit.h"
#include "framework/UlvoMsgService.h"
#include "framework/UlvoSetting.h"
#include "framework/UlvoShell.h"
#include "localization/LangStrings.h"
#include "localization/TextFormat.h"

namespace quillon {

namespace {

void Inform(QWidget* parent, const QString& text) {
  ShowMessage(parent, TMsgType::Information, text, TMsgButton::OK);
}

// The mount point that holds path, for the free-space questions.
QString DriveOf(const QString& path) { return QStorageInfo(ExtractFilePath(path)).rootPath(); }

}  // namespace

void TUlvoMainForm::txtSrcFileChange() {
  const QString source = txtSrcFile->text();
  if (!source.isEmpty()) txtDstFile->setText(GetTargetFileName(source));
}

void TUlvoMainForm::txtSrcFileDropFile(const QString& file) {
  txtSrcFile->setText(file);
  txtSrcFileChange();
}

QStringList TUlvoMainForm::RunOpenDialog(bool multiSelect) {
  QFileDialog dialog(this);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(multiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
  if (!FSetting->OpenDirectory.isEmpty()) dialog.setDirectory(FSetting->OpenDirectory);
  SetDialogFilter(dialog, OpenDialogFilter, FSetting->OpenFilterIndex);
  if (dialog.exec() != QDialog::Accepted) return {};
  FSetting->OpenFilterIndex = DialogFilterIndex(dialog);
  return dialog.selectedFiles();
}

void TUlvoMainForm::btnSrcMoreClick() {
  const QString file = RunOpenDialog(false).value(0);
  if (file.isEmpty()) return;
  FSetting->OpenDirectory = ExtractFilePath(file);
  txtSrcFile->setText(file);
  txtSrcFileChange();
}

void TUlvoMainForm::btnSrcSearchClick() {
  if (!FFileSearch) return;
  const QString file = FFileSearch(this, false).value(0);
  if (!file.isEmpty()) txtSrcFileDropFile(file);
}

void TUlvoMainForm::btnDstMoreClick() {
  if (!IsTargetFile()) {
    const QString dir = QFileDialog::getExistingDirectory(this, {}, txtDstFile->text());
    if (!dir.isEmpty()) txtDstFile->setText(dir.endsWith(u'/') ? dir : dir + u'/');
    return;
  }
  QFileDialog dialog(this);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  SetDialogFilter(dialog, SaveDialogFilter, FSetting->SaveFilterIndex);
  SaveDialogTypeChange(dialog);
  connect(&dialog, &QFileDialog::filterSelected, this, [this, &dialog] { SaveDialogTypeChange(dialog); });
  if (dialog.exec() != QDialog::Accepted) return;
  FSetting->SaveFilterIndex = DialogFilterIndex(dialog);
  txtDstFile->setText(dialog.selectedFiles().value(0));
}

void TUlvoMainForm::SaveDialogTypeChange(QFileDialog& dialog) {
  dialog.setDefaultSuffix(FilterDefaultExt(SaveDialogFilter, DialogFilterIndex(dialog)));
}

void TUlvoMainForm::btnRepairClick() {
  if (FInRepair) {
    if (ShowMessage(this, TMsgType::Warning, str::SAbortRepairWarning, TMsgButton::Yes | TMsgButton::No) ==
        TMsgButton::Yes)
      FIsStopping = true;
    return;
  }
  const QString sourceText = txtSrcFile->text();
  const QString targetText = txtDstFile->text();
  if (sourceText.trimmed().isEmpty()) return Inform(this, str::SEmptySrcFileError);
  if (FCheckSrcFileExists && !QFileInfo(sourceText).isFile())
    return Inform(this, FormatText(str::SSrcFileNotExistError, {ExtractFileName(sourceText)}));
  if (targetText.trimmed().isEmpty()) return Inform(this, str::SEmptyDstFileError);
  const QString source = FullPath(sourceText);
  const QString target = FullPath(targetText);
  // The engine's file replaces the output at the end: the damaged original must never be that output.
  if (IsSameFile(source, target)) return Inform(this, FormatText(str::SSameSrcDstFileError, {targetText}));

  btnRepair->setText(str::SStopRepairCaption);
  SetSkinElement(btnRepair, QStringLiteral("stopbutton"));
  btnRepairFiles->setEnabled(false);
  txtRepairLog->clear();
  txtRepairLog->repaint();
  EnableInputControls(false);
  BeginRepair(source, target);
  const TScopeExit restore([this] { RestoreAfterRepair(); });

  const TAsk ask = [this](TQuestion, const QString& message) {
    return ShowMessage(this, TMsgType::Confirmation, message, TMsgButton::Yes | TMsgButton::No) ==
                   TMsgButton::Yes
               ? TCheck::Go
               : TCheck::Refused;
  };
  const QString tempDir = txtTempDir->text();
  if (CheckTarget(sourceText, targetText, ask) != TCheck::Go ||
      (!IsTempDirReady(tempDir) && !EnsureTempDir(tempDir)) ||
      CheckTempSpace(sourceText, ask) != TCheck::Go) {
    AppendLog(FormatText(str::SRepairAbort, {ExtractFileName(sourceText)}));
    return;
  }

  const bool succeeded = DoRepair(source, target) != 0;
  FinishRepairLog();
  const bool stopped = IsStopRequested();
  bool useMessageBox = true;
  QString text;
  GetRepairResultText(sourceText, targetText, useMessageBox, text, stopped, succeeded);
  if (!text.trimmed().isEmpty()) {
    AppendLog(HtmlToText(text));
    if (!FQuitRequested) ShowRepairResult(text, useMessageBox);
  }
  if (succeeded && !stopped && CanOpenFixedFile() && chkOpenFixed->isChecked() && !OpenWithShell(targetText))
    ShowMessage(this, TMsgType::Error, FormatText(str::SFOpenRunError, {targetText}), TMsgButton::OK);
}

TUlvoMainForm::TCheck TUlvoMainForm::CheckTarget(const QString& source, const QString& target,
                                                 const TAsk& ask) {
  const auto refuse = [this](const QString& text) {
    if (InBatchRepair())
      AppendLog(text);
    else
      ShowMessage(this, TMsgType::Error, text, TMsgButton::OK);
    return TCheck::Refused;
  };
  const QString full = FullPath(target);
  const QString name = ExtractFileName(target);
  if (IsTargetFile()) {
    if (!IsTargetExtValid(target)) {
      if (const TCheck answer = ask(TQuestion::Extension, FormatText(str::SDstFileExtWarning, {name}));
          answer != TCheck::Go)
        return answer;
    }
    const QString folder = ExtractFilePath(full);
    if (!QFileInfo(folder).isDir()) {
      if (const TCheck answer =
              ask(TQuestion::MissingFolder, FormatText(str::SPathNotExistWarning, {folder, name}));
          answer != TCheck::Go)
        return answer;
      if (!QDir().mkpath(folder)) return refuse(FormatText(str::SCreateDirError, {folder}));
    }
    if (TargetFileExists(target)) {
      if (const TCheck answer = ask(TQuestion::ExistingFile, FormatText(str::SFileExistWarning, {name}));
          answer != TCheck::Go)
        return answer;
    }
  } else if (!QDir().mkpath(full)) {
    return refuse(FormatText(str::SCreateDirError, {target}));
  }
  if (!HasTargetFreeSpace(source, target))
    return ask(TQuestion::TargetSpace,
               FormatText(str::SFreeSpacesNotEnoughForDstWarning, {DriveOf(full), target}));
  return TCheck::Go;
}

TUlvoMainForm::TCheck TUlvoMainForm::CheckTempSpace(const QString& source, const TAsk& ask) {
  const QString tempDir = txtTempDir->text();
  if (HasTempFreeSpace(source, tempDir)) return TCheck::Go;
  return ask(TQuestion::TempSpace,
             FormatText(str::SFreeSpacesNotEnoughForTempFileWarning, {DriveOf(FullPath(tempDir) + u'/')}));
}

void TUlvoMainForm::ShowRepairResult(const QString& text, bool useMessageBox) {
  if (useMessageBox) return Inform(this, HtmlToText(text));
  const std::unique_ptr<QDialog> dialog(CreateResultDialog(text));
  if (dialog) dialog->exec();
}

void TUlvoMainForm::RestoreAfterRepair() {
  btnRepair->setText(str::SStartRepairCaption);
  SetSkinElement(btnRepair, QStringLiteral("startbutton"));
  btnRepairFiles->setEnabled(true);
  EnableInputControls(true);
  EndRepair();
  QuitIfRequested();
}

bool TUlvoMainForm::EnsureTempDir(const QString& folder) {
  if (QFileInfo(folder).isDir()) return true;
  if (ShowMessage(this, TMsgType::Confirmation, FormatText(str::SCreateTempDirPrompt, {folder}),
                  TMsgButton::Yes | TMsgButton::No) == TMsgButton::Yes &&
      !QDir().mkpath(folder)) {
    const QString error = FormatText(str::SCreateTempDirError, {folder});
    Inform(this, error);
    AppendLog(error);
  }
  return QFileInfo(folder).isDir();
}

void TUlvoMainForm::BeginRepair(const QString& source, const QString& target) {
  FInRepair = true;
  FIsStopping = false;
  AppendLog(str::SRepairStart);
  AppendLog(LogSeparator());
  AppendLog(FormatText(str::SRepairSrcFile, {source, GetSourceFileSize(source)}));
  AppendLog(FormatText(str::SRepairDstFile, {target}));
  AppendLog(LogSeparator());
  FStartTime = NowInDays();
  Gauge->setValue(0);
  labProgress->setText(FormatText(str::SGaugePercentCompleted, {0}));
  labProgress->adjustSize();
  ShowElapsed(labConsumedTime, labConsumedTimePrompt, 0);
  FPumpClock.invalidate();
  Timer->start();
}

void TUlvoMainForm::FinishRepairLog() {
  Timer->stop();
  AppendLog(LogSeparator());
  AppendLog(FormatElapsedTime(str::SConsumedTime, NowInDays() - FStartTime));
  AppendLog(LogSeparator());
  AppendLog(str::SRepairEnd);
  AppendLog(LogSeparator());
}

void TUlvoMainForm::EndRepair() {
  Timer->stop();
  FInRepair = false;
  FIsStopping = false;
}

void TUlvoMainForm::GetRepairResultText(const QString& source, const QString& target, bool& useMessageBox,
                                        QString& text, bool stopped, bool succeeded) {
  useMessageBox = true;
  if (stopped) {
    text = str::SRepairUserAbort;
  } else if (succeeded) {
    text = GetRepairSuccessText(source, target);
    useMessageBox = false;
  } else {
    text = FormatText(str::SRepairFail, {source.toHtmlEscaped()});
  }
}

bool TUlvoMainForm::OpenWithShell(const QString& path) { return ShellOpen(FullPath(path)); }

bool TUlvoMainForm::IsTargetExtValid(const QString&) { return true; }
bool TUlvoMainForm::TargetFileExists(const QString& target) { return QFileInfo::exists(target); }
bool TUlvoMainForm::HasTargetFreeSpace(const QString&, const QString&) { return true; }
bool TUlvoMainForm::IsTempDirReady(const QString&) { return true; }
bool TUlvoMainForm::HasTempFreeSpace(const QString&, const QString&) { return true; }

}  // namespace quillon
