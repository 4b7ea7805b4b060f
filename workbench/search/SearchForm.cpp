#include "search/SearchForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>

#include "framework/UlvoMain.h"
#include "framework/UlvoMsgService.h"
#include "framework/UlvoSkin.h"
#include "localization/LangStrings.h"
#include "localization/TextFormat.h"
#include "search/FileFinder.h"
#include "search/ResultText.h"

// Resources of a static library must be registered by name, outside any namespace.
static void InitSearchResources() { Q_INIT_RESOURCE(search); }

namespace quillon {

namespace {

// Bytes per kilobyte of the size boxes.
constexpr qint64 kBytesPerKB = 1024;

// Rules of the window's own controls, added to the adopted skin.
QString SearchSheet() {
  InitSearchResources();
  QFile file(QStringLiteral(":/search/search.qss"));
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void SetStartLook(QPushButton* button, bool start) {
  button->setText(start ? str::SStartSearchCaption : str::SStopSearchCaption);
  button->setProperty("skinElement", start ? QStringLiteral("startbutton") : QStringLiteral("stopbutton"));
  button->style()->unpolish(button);
  button->style()->polish(button);
}

}  // namespace

TSearchForm::TSearchForm(QWidget* parent) : QDialog(parent), FFinder(new TFileFinder(this)) {
  setObjectName(QStringLiteral("SearchForm"));
  setStyleSheet(SearchSheet());
  CreateCriteria();
  CreateAdvOptions();
  CreateResults();
  Timer = new QTimer(this);
  Timer->setInterval(kElapsedTimerIntervalMs);

  connect(btnSearch, &QPushButton::clicked, this, &TSearchForm::btnSearchClick);
  connect(btnSelectDir, &QPushButton::clicked, this, &TSearchForm::btnSelectDirClick);
  connect(btnAdvOptions, &QPushButton::clicked, this, &TSearchForm::btnAdvOptionsClick);
  connect(btnHelp, &QPushButton::clicked, this, &TSearchForm::HelpRequested);
  connect(btnAddSelected, &QPushButton::clicked, this, &TSearchForm::btnAddSelectedClick);
  connect(btnSelectAll, &QPushButton::clicked, this, &TSearchForm::btnSelectAllClick);
  connect(btnUnselectAll, &QPushButton::clicked, this, &TSearchForm::btnUnselectAllClick);
  connect(btnClose, &QPushButton::clicked, this, &TSearchForm::btnCloseClick);
  connect(Timer, &QTimer::timeout, this, &TSearchForm::TimerTimer);
  for (QGroupBox* group : {gbFileSize, gbFileAttr, gbFileTime}) {
    connect(group, &QGroupBox::toggled, this, &TSearchForm::SetAdvOptControls);
  }
  for (QCheckBox* check :
       {chkFileMinSize, chkFileMaxSize, chkFileCreatedTime, chkFileLastAccessedTime, chkFileModifiedTime}) {
    connect(check, &QCheckBox::toggled, this, &TSearchForm::SetAdvOptControls);
  }
  connect(FFinder, &TFileFinder::OnDirChange, this, &TSearchForm::SearchDirChange);
  connect(FFinder, &TFileFinder::OnFound, this, &TSearchForm::SearchFound);
  connect(FFinder, &TFileFinder::OnCancel, this, &TSearchForm::SearchCancel);
  connect(FFinder, &TFileFinder::OnFinished, this, &TSearchForm::SearchFinished);
  connect(FFinder, &TFileFinder::OnEnd, this, &TSearchForm::SearchEnd);

  setMinimumSize(kSearchFormMinWidth, kSearchFormMinHeight);
  // Never larger than the screen's free area, when that has room for less.
  const QRect room = this->screen() ? this->screen()->availableGeometry() : QRect();
  resize(room.isValid() ? std::min(kSearchFormWidth, room.width()) : kSearchFormWidth,
         room.isValid() ? std::min(kSearchFormHeight, room.height()) : kSearchFormHeight);
  if (room.isValid()) move(room.center() - rect().center());
  InitUI();
  ClearSearchResults();
  Timer->stop();
  FInSearch = false;
  FPromptOnCancel = true;
}

TSearchForm::~TSearchForm() = default;

void TSearchForm::SetSkins(const QString& formSkin, const QString& dialogSkin) {
  if (FFormSkin.isEmpty() && !formSkin.isEmpty()) {
    FFormSkin = formSkin;
    setStyleSheet(FFormSkin + u'\n' + SearchSheet());
    LayoutControls();
  }
  if (FDialogSkin.isEmpty()) FDialogSkin = dialogSkin;
}

void TSearchForm::ClearSearchResults() {
  fl->clear();
  FListedPaths.clear();
  labProgress->setText(FormatText(str::SFoundFileCount, {0}));
  labProgress->adjustSize();
  labCurSearchDir->clear();
  labConsumedTimePrompt->setText(str::SConsumedTimePromptLabel);
  labConsumedTimePrompt->adjustSize();
  ShowConsumedTime(0);
}

QStringList TSearchForm::SelectedFiles() const {
  QStringList files;
  for (int row = 0; row < fl->topLevelItemCount(); ++row) {
    const QTreeWidgetItem* item = fl->topLevelItem(row);
    if (item->isSelected()) files.append(JoinFolderAndName(item->text(1), item->text(0)));
  }
  return files;
}

bool TSearchForm::BuildRequest(TSearchRequest& request) {
  request.FileMasks = FFilterPatterns.value(std::max(0, cmbFileName->currentIndex()));
  const QString directory = cmbDirectory->currentText();
  request.Directories = directory == DefaultDirItem() ? FHardDrives : directory;
  request.RecurseSubDirs = chkSearchSubDirs->isChecked();

  request.MinSize = request.MaxSize = 0;
  if (gbFileSize->isChecked()) {
    const qint64 minimum = txtMinSize->value() * kBytesPerKB;
    const qint64 maximum = txtMaxSize->value() * kBytesPerKB;
    if (chkFileMinSize->isChecked() && chkFileMaxSize->isChecked() && maximum < minimum) {
      ShowMessage(this, TMsgType::Error, str::SInvalidMinMaxFileSize, TMsgButton::OK);
      return false;
    }
    if (chkFileMinSize->isChecked()) request.MinSize = minimum;
    if (chkFileMaxSize->isChecked()) request.MaxSize = maximum;
  }

  request.Attributes.reset();
  if (gbFileAttr->isChecked()) {
    TFileAttrs attributes;
    attributes.setFlag(TFileAttr::ReadOnly, chkFileReadOnlyAttr->isChecked());
    attributes.setFlag(TFileAttr::Hidden, chkFileHiddenAttr->isChecked());
    request.Attributes = attributes;
  }

  request.DateChecks = {};
  if (gbFileTime->isChecked()) {
    request.DateChecks.setFlag(TDateCheck::CreatedAfter, chkFileCreatedTime->isChecked());
    request.DateChecks.setFlag(TDateCheck::AccessedAfter, chkFileLastAccessedTime->isChecked());
    request.DateChecks.setFlag(TDateCheck::ModifiedAfter, chkFileModifiedTime->isChecked());
  }
  const QDateTime now = QDateTime::currentDateTime();
  request.CreatedAfter = now.addDays(-txtFileCreatedTime->value());
  request.AccessedAfter = now.addDays(-txtFileLastAccessedTime->value());
  request.ModifiedAfter = now.addDays(-txtFileModifiedTime->value());
  return true;
}

void TSearchForm::btnSearchClick() {
  if (FInSearch) {
    FPromptOnCancel = true;
    FFinder->Cancel();
    return;
  }
  TSearchRequest request;
  if (!BuildRequest(request)) return;
  SetStartLook(btnSearch, false);
  ClearSearchResults();
  FStartTime = NowInDays();
  Timer->start();
  FPromptOnCancel = true;
  FInSearch = true;
  // An empty range makes the gauge an animated bar without a percentage.
  Gauge->setRange(0, 0);
  FFinder->SetRequest(request);
  FFinder->Search();
}

void TSearchForm::SearchDirChange(const QString& folder) {
  labCurSearchDir->setText(str::SCurSearchDirPrompt + u' ' + folder);
}

void TSearchForm::SearchFound(const TSearchFileRecord& file) {
  // Paths on these file systems differ by case, so only an identical path is the same file.
  const QString path = JoinFolderAndName(file.Directory, file.FileName);
  if (!FListedPaths.contains(path)) {
    FListedPaths.insert(path);
    auto* item = new QTreeWidgetItem(
        fl, {file.FileName, file.Directory, QString::number(file.FileSize), FormatResultTime(file.CreateDate),
             FormatResultTime(file.LastAccess), FormatResultTime(file.LastModified)});
    item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
  }
  labProgress->setText(FormatText(str::SFoundFileCount, {fl->topLevelItemCount()}));
  labProgress->adjustSize();
  PlaceProgressLabels();
}

void TSearchForm::ResetSearchState() {
  SetStartLook(btnSearch, true);
  Timer->stop();
  labCurSearchDir->clear();
  FInSearch = false;
  Gauge->setRange(0, 1);
  Gauge->setValue(0);
}

void TSearchForm::SearchCancel() {
  ResetSearchState();
  if (FPromptOnCancel) ShowMessage(this, TMsgType::Information, str::SSearchCancelled, TMsgButton::OK);
}

void TSearchForm::SearchFinished() {
  ResetSearchState();
  ShowMessage(this, TMsgType::Information, FormatText(str::SSearchCompleted, {fl->topLevelItemCount()}),
              TMsgButton::OK);
}

void TSearchForm::SearchEnd() { ResetSearchState(); }

void TSearchForm::TimerTimer() {
  if (FInSearch) ShowConsumedTime(NowInDays() - FStartTime);
}

bool TSearchForm::CloseQuery() {
  if (!FInSearch) return true;
  if (ShowMessage(this, TMsgType::Confirmation, str::SCancelSearchConfirm,
                  TMsgButton::Yes | TMsgButton::No) != TMsgButton::Yes) {
    return false;
  }
  FPromptOnCancel = false;
  FFinder->Cancel();
  return true;
}

void TSearchForm::reject() {
  if (CloseQuery()) QDialog::reject();
}

void TSearchForm::PostCloseRequest() {
  QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void TSearchForm::btnCloseClick() { PostCloseRequest(); }

void TSearchForm::btnAddSelectedClick() {
  if (fl->selectedItems().isEmpty()) {
    ShowMessage(this, TMsgType::Error, str::SSelSearchFile, TMsgButton::OK);
    return;
  }
  FTag = kSearchTagAddSelected;
  PostCloseRequest();
}

void TSearchForm::btnSelectAllClick() {
  fl->selectAll();
  fl->setFocus();
}

void TSearchForm::btnUnselectAllClick() { fl->clearSelection(); }

void TSearchForm::btnSelectDirClick() {
  QFileDialog dialog(this, str::SSelDirDlgCaption);
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  if (!FDialogSkin.isEmpty()) dialog.setStyleSheet(FDialogSkin);
  const QString current = cmbDirectory->currentText();
  if (QFileInfo(current).isDir()) dialog.setDirectory(current);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  cmbDirectory->setCurrentIndex(-1);
  cmbDirectory->setEditText(dialog.selectedFiles().first());
}

void TSearchForm::btnAdvOptionsClick() {
  const QRect screen = this->screen() ? this->screen()->availableGeometry() : QRect();
  FAdvOptionsOpen = !FAdvOptionsOpen;
  palAdvOptions->setEnabled(FAdvOptionsOpen);
  if (FAdvOptionsOpen) {
    // Taller first: a raised minimum would already stretch the window by itself.
    resize(width(), height() + kAdvOptionsHeight);
    setMinimumHeight(minimumHeight() + kAdvOptionsHeight);
    move(x(), std::max(screen.top(), y() - kAdvOptionsShift));
    btnAdvOptions->setText(QStringLiteral("&-"));
  } else {
    setMinimumHeight(minimumHeight() - kAdvOptionsHeight);
    resize(width(), height() - kAdvOptionsHeight);
    move(x(), std::min(screen.top() + screen.height() - frameGeometry().height(), y() + kAdvOptionsShift));
    btnAdvOptions->setText(QStringLiteral("&+"));
  }
  LayoutControls();
}

void TSearchForm::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  LayoutControls();
}

void TSearchForm::showEvent(QShowEvent* event) {
  ensurePolished();
  LayoutControls();
  FitTimeColumns();
  QDialog::showEvent(event);
}

QStringList RunSearchForm(TSearchForm& form, QWidget* opener, bool multiSelect) {
  form.SetSkins(opener ? opener->window()->styleSheet() : QString(), DialogSkin());
  form.SetMultiSelect(multiSelect);
  form.SetTag(0);
  form.exec();
  if (form.Tag() != kSearchTagAddSelected) return {};
  QStringList files = form.SelectedFiles();
  if (!multiSelect && files.size() > 1) files.resize(1);
  return files;
}

}  // namespace quillon
