// The batch repair of the main window: the file list and its buttons, and a
// run that repairs every row in turn with the single-file steps, asks its
// questions with five answers and keeps a status per row.
#include "framework/UlvoMain.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include "framework/ElapsedTime.h"
#include "framework/FileNames.h"
#include "framework/HtmlText.h"
#include "framework/ScopeExit.h"
#include "framework/UlvoMsgService.h"
#include "framework/UlvoSetting.h"
#include "localization/LangStrings.h"
#include "localization/LayoutDirection.h"
#include "localization/TextFormat.h"

namespace quillon {

bool TUlvoMainForm::AddFileToList(const QString& path) { return AddFilesToList({path}) == 1; }

int TUlvoMainForm::AddFilesToList(const QStringList& paths) {
  QStringList duplicates;
  for (const QString& path : paths) {
    if (IsInFileList(path)) {
      duplicates << IsolatedInLayout(path);
    } else {
      AppendFileRow(path);
    }
  }
  if (!duplicates.isEmpty()) {
    ShowMessage(this, TMsgType::Error, str::SFileExistInList + u'\n' + duplicates.join(u'\n'),
                TMsgButton::OK);
  }
  return static_cast<int>(paths.size() - duplicates.size());
}

bool TUlvoMainForm::IsInFileList(const QString& path) const {
  // File names differ in letter case on Linux: only the same spelling is the same row.
  for (int i = 0; i < FileList->topLevelItemCount(); ++i) {
    if (FileList->topLevelItem(i)->text(kBatchSourceColumn) == path) return true;
  }
  return false;
}

void TUlvoMainForm::AppendFileRow(const QString& path) {
  auto* row = new QTreeWidgetItem(FileList);
  row->setText(kBatchSourceColumn, path);
  row->setText(kBatchTargetColumn, GetTargetFileName(path));
  row->setText(kBatchStatusColumn, str::SStatusNotRepaired);
  row->setToolTip(kBatchSourceColumn, PlainToolTip(path));
  row->setToolTip(kBatchTargetColumn, PlainToolTip(row->text(kBatchTargetColumn)));
}

void TUlvoMainForm::btnAddFilesClick() { AddFilesToList(RunOpenDialog(true)); }

void TUlvoMainForm::btnSearchFilesClick() {
  if (FFileSearch) AddFilesToList(FFileSearch(this, true));
}

void TUlvoMainForm::btnRemoveFilesClick() {
  for (int i = FileList->topLevelItemCount() - 1; i >= 0; --i) {
    if (FileList->topLevelItem(i)->isSelected()) delete FileList->takeTopLevelItem(i);
  }
}

void TUlvoMainForm::btnRemoveAllClick() { FileList->clear(); }

bool TUlvoMainForm::FileListKeyDown(int key, Qt::KeyboardModifiers modifiers) {
  if (key != Qt::Key_Delete) return false;
  QPushButton* button = modifiers.testFlag(Qt::ShiftModifier) ? btnRemoveAll : btnRemoveFiles;
  if (button->isEnabled()) button->click();
  return true;
}

bool TUlvoMainForm::ConfirmBatchWarning(const QString& message, bool& yesToAll, bool& noToAll, bool& cancel) {
  cancel = false;
  if (noToAll) return false;
  if (yesToAll) return true;
  switch (ShowMessage(
      this, TMsgType::Confirmation, message,
      TMsgButton::Yes | TMsgButton::No | TMsgButton::Cancel | TMsgButton::NoToAll | TMsgButton::YesToAll)) {
    case TMsgButton::Yes:
      return true;
    case TMsgButton::Cancel:
      cancel = true;
      return true;
    case TMsgButton::NoToAll:
      noToAll = true;
      return false;
    case TMsgButton::YesToAll:
      yesToAll = true;
      return true;
    default:
      return false;
  }
}

void TUlvoMainForm::MarkAborted(QTreeWidgetItem* row, const QString& source) {
  AppendLog(LogSeparator());
  AppendLog(FormatText(str::SRepairAbort, {ExtractFileName(source)}));
  AppendLog(LogSeparator());
  AppendLog(QString());
  row->setText(kBatchStatusColumn, str::SStatusAborted);
}

void TUlvoMainForm::MarkSkipped(QTreeWidgetItem* row, const QString& source) {
  AppendLog(LogSeparator());
  AppendLog(FormatText(str::SRepairSkip, {ExtractFileName(source)}));
  AppendLog(LogSeparator());
  AppendLog(QString());
  row->setText(kBatchStatusColumn, str::SStatusSkipped);
}

void TUlvoMainForm::btnRepairFilesClick() {
  if (FInBatchRepair) {
    if (ShowMessage(this, TMsgType::Warning, str::SAbortBatchRepairWarning,
                    TMsgButton::Yes | TMsgButton::No) == TMsgButton::Yes)
      FIsBatchStopping = true;
    return;
  }
  if (FileList->topLevelItemCount() == 0) {
    ShowMessage(this, TMsgType::Information, str::SAddFileToList, TMsgButton::OK);
    return;
  }
  const QString tempDir = txtTempDir->text();
  if (!IsTempDirReady(tempDir) && !EnsureTempDir(tempDir)) {
    AppendLog(str::SBatchRepairAbort);
    return;
  }

  FInBatchRepair = true;
  FIsBatchStopping = false;
  btnRepairFiles->setText(str::SStopRepairCaption);
  SetSkinElement(btnRepairFiles, QStringLiteral("stopbutton"));
  btnRepair->setEnabled(false);
  txtRepairLog->clear();
  txtRepairLog->repaint();
  FBatchAnswers = {};
  EnableInputControls(false);
  FBatchStartTime = NowInDays();
  BatchTimer->start();
  BatchGauge->setValue(0);
  labBatchProgress->setText(FormatText(str::SGaugePercentCompleted, {0}));
  labBatchProgress->adjustSize();
  ShowElapsed(labBatchConsumedTime, labBatchConsumedTimePrompt, 0);

  TBatchCounts counts;
  {
    const TScopeExit restore([this] { RestoreAfterBatch(); });
    RunBatchRows(counts);
  }
  // Every row that was neither repaired nor failed counts as skipped: the
  // skipped and aborted ones, and those a stop left unrepaired.
  const QString total = FormatText(str::SNumberOfFilesRepaired,
                                   {counts.repaired, counts.partial, counts.failed,
                                    counts.rows - counts.repaired - counts.partial - counts.failed});
  AppendLog(total);
  if (!FQuitRequested) ShowMessage(this, TMsgType::Information, total, TMsgButton::OK);
}

void TUlvoMainForm::RunBatchRows(TBatchCounts& counts) {
  const int count = FileList->topLevelItemCount();
  counts.rows = count;
  for (int i = 0; i < count; ++i)
    FileList->topLevelItem(i)->setText(kBatchStatusColumn, str::SStatusNotRepaired);
  BatchRepairStarting();
  AppendLog(str::SBatchRepairStart);
  AppendLog(LogSeparator());
  AppendLog(FormatText(str::SBatchRepairFileCount, {count}));
  AppendLog(LogSeparator());
  AppendLog(QString());

  const TAsk ask = [this](TQuestion question, const QString& message) {
    TRememberedAnswer& remembered = FBatchAnswers[static_cast<size_t>(question)];
    bool cancel = false;
    const bool goOn = ConfirmBatchWarning(message, remembered.yesToAll, remembered.noToAll, cancel);
    return cancel ? TCheck::Cancelled : goOn ? TCheck::Go : TCheck::Refused;
  };
  for (int i = 0; i < count && i < FileList->topLevelItemCount(); ++i) {
    if (FIsBatchStopping) break;
    QTreeWidgetItem* row = FileList->topLevelItem(i);
    const QString source = row->text(kBatchSourceColumn);
    const QString target = row->text(kBatchTargetColumn);
    TCheck check = CheckTarget(source, target, ask);
    if (check == TCheck::Go) check = CheckTempSpace(source, ask);
    if (check == TCheck::Cancelled) {
      MarkAborted(row, source);
      break;
    }
    if (check == TCheck::Refused) {
      MarkSkipped(row, source);
      continue;
    }
    if (IsSameFile(source, target)) {
      AppendLog(FormatText(str::SSameSrcDstFileError, {target}));
      MarkSkipped(row, source);
      continue;
    }
    RepairBatchRow(row, counts);
    // A stop leaves the gauge where the rows done put it.
    if (FileList->topLevelItemCount() > 0 && !FIsBatchStopping)
      ShowProgress((i + 1) * 100 / count, BatchGauge, labBatchProgress);
    QCoreApplication::processEvents();
  }
  if (!FIsBatchStopping) ShowProgress(100, BatchGauge, labBatchProgress);
}

void TUlvoMainForm::RepairBatchRow(QTreeWidgetItem* row, TBatchCounts& counts) {
  const QString source = row->text(kBatchSourceColumn);
  const QString target = row->text(kBatchTargetColumn);
  BeginRepair(source, target);
  const bool succeeded = DoRepair(source, target) != 0;
  const bool partial = succeeded && RepairWasPartial();
  FinishRepairLog();
  const bool stopped = IsStopRequested();
  bool useMessageBox = true;
  QString text;
  GetRepairResultText(source, target, useMessageBox, text, stopped, succeeded);
  if (!text.trimmed().isEmpty()) AppendLog(HtmlToText(text));
  AppendLog(LogSeparator());
  AppendLog(QString());
  EndRepair();
  if (partial) {
    ++counts.partial;
  } else if (succeeded) {
    ++counts.repaired;
  } else if (!stopped) {
    ++counts.failed;
  }
  row->setText(kBatchStatusColumn, partial     ? str::SStatusPartial
                                   : succeeded ? str::SStatusRepaired
                                   : stopped   ? str::SStatusAborted
                                               : str::SStatusFailed);
}

void TUlvoMainForm::RestoreAfterBatch() {
  FInBatchRepair = false;
  FIsBatchStopping = false;
  btnRepairFiles->setText(str::SStartRepairCaption);
  SetSkinElement(btnRepairFiles, QStringLiteral("startbutton"));
  btnRepair->setEnabled(true);
  EnableInputControls(true);
  BatchTimer->stop();
  AppendLog(LogSeparator());
  AppendLog(FormatElapsedTime(str::SBatchConsumedTime, NowInDays() - FBatchStartTime));
  AppendLog(LogSeparator());
  AppendLog(str::SBatchRepairEnd);
  AppendLog(LogSeparator());
  BatchRepairFinished();
  QuitIfRequested();
}

}  // namespace quillon
