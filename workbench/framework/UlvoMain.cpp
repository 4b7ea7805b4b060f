#include "framework/UlvoMain.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSpinBox>
#include <QStyle>
#include <QTextStream>
#include <QTimer>
#include <QTreeWidget>

#include "framework/CommandLine.h"
#include "framework/DragEdit.h"
#include "framework/ElapsedTime.h"
#include "framework/HiddenMsgWnd.h"
#include "framework/LogDlg.h"
#include "framework/UlvoMsgService.h"
#include "framework/UlvoPanel.h"
#include "framework/UlvoSetting.h"
#include "framework/UlvoShell.h"
#include "framework/UlvoUpdate.h"
#include "localization/AppLang.h"
#include "localization/IniFile.h"
#include "localization/LangStrings.h"
#include "localization/LayoutDirection.h"
#include "localization/ProductSite.h"
#include "localization/ProgramName.h"
#include "localization/QtTranslations.h"
#include "localization/TextFormat.h"

namespace quillon {

namespace {
constexpr double kMsecsPerDay = 24.0 * 60 * 60 * 1000;
}

QString LogSeparator() { return QString(kLogSeparatorLength, u'-'); }

TProductUrls& ProgramUrls() {
  static TProductUrls urls;
  return urls;
}

double NowInDays() { return static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / kMsecsPerDay; }

TUlvoMainForm::TUlvoMainForm(TUlvoProductInfo product, QWidget* parent)
    : QWidget(parent), FProduct(std::move(product)), FUpdateCheck(std::make_unique<TNoUpdateCheck>()) {
  CreateClientArea();
  CreateHeader();
  CreateRepairPanel();
  CreateBatchPanel();
  CreateOptionsPanel();
  CreateAboutPanel();
  CreateFooter();

  Timer = new QTimer(this);
  Timer->setInterval(kElapsedTimerIntervalMs);
  connect(Timer, &QTimer::timeout, this, &TUlvoMainForm::TimerTimer);
  BatchTimer = new QTimer(this);
  BatchTimer->setInterval(kElapsedTimerIntervalMs);
  connect(BatchTimer, &QTimer::timeout, this, &TUlvoMainForm::BatchTimerTimer);

  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(help, &QShortcut::activated, this, &TUlvoMainForm::FormHelp);
  connect(qApp, &QGuiApplication::commitDataRequest, this, &TUlvoMainForm::SessionEndQuery);
  SaveLogDialog = new TSaveLogDialog(this);
  EnableSearchButtons(true);
}

TUlvoMainForm::~TUlvoMainForm() = default;

void TUlvoMainForm::SetUpdateCheck(std::unique_ptr<TUlvoUpdateCheck> check) {
  FUpdateCheck = std::move(check);
}

void TUlvoMainForm::FormCreate(const QStringList& arguments) {
  InitLangInfoArray();
  FillLanguageSelector();
  LoadSettings();
  ProgramUrls() = {FSetting->ProductURL, FSetting->SupportURL, FSetting->FacebookURL, FSetting->FeedbackURL};
  FAppLang = std::make_unique<TAppLang>(ProgramPath());
  MakeSelectedLanguageCurrent();
  LoadLangStrings();
  FHFormWnd = std::make_unique<THiddenMsgWnd>(this);
  FInRepair = FIsStopping = FInBatchRepair = FIsBatchStopping = false;
  FCheckSrcFileExists = true;
  FActiveMainTabIndex = 1;
  FActiveSubTabIndex = 1;
  PlaceOnScreen();
  CreateProductObjects();
  {
    const TMirroredLayout layout(this);
    ApplyUIStrings();
  }
  txtSrcFile->DragAccept(true);
  HandleCommandLine(arguments);
}

void TUlvoMainForm::FormDestroy() {
  if (FDestroyed) return;
  FDestroyed = true;
  SaveSettings();
  FAppLang.reset();
  FHFormWnd.reset();
  DestroyProductObjects();
}

void TUlvoMainForm::HandleCommandLine(const QStringList& arguments) {
  const TCommandLine line = ParseCommandLine(arguments);
  if (!line.hasParams) return;
  if (line.help || line.version) {
    // Answered on the terminal; the window never shows.
    QTextStream out(stdout);
    const QStringList lines = line.help ? CommandLineUsage(QFileInfo(ProgramPath()).fileName())
                                        : QStringList{FProduct.title + u' ' + FProduct.version};
    for (const QString& text : lines) out << text << Qt::endl;
    FCommandLineAnswered = FTerminateRequested = true;
    return;
  }
  show();
  if (!QFileInfo(line.file).isFile()) {
    ShowMessage(this, TMsgType::Error, FormatText(str::SOpenFileError, {line.file}), TMsgButton::OK);
    return;
  }
  txtSrcFile->setText(line.file);
  // The switch holds for this repair; the option as stored stays for later ones.
  const bool storedOpenFixed = chkOpenFixed->isChecked();
  chkOpenFixed->setChecked(line.openFixed);
  txtSrcFileChange();
  btnRepairClick();
  chkOpenFixed->setChecked(storedOpenFixed);
  if (line.exitAfter) {
    FTerminateRequested = true;
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
  }
}

void TUlvoMainForm::FillLanguageSelector() {
  cmbLang->clear();
  const TLangInfoArray& table = LangInfoArray();
  for (qsizetype i = 0; i < table.size(); ++i) cmbLang->addItem(LangCaption(table[i]), static_cast<int>(i));
}

void TUlvoMainForm::SelectLanguage(const QString& code) {
  cmbLang->setCurrentIndex(0);
  const TLangInfoArray& table = LangInfoArray();
  for (int i = 0; i < cmbLang->count(); ++i) {
    if (table[cmbLang->itemData(i).toInt()].LangStr == code) {
      cmbLang->setCurrentIndex(i);
      return;
    }
  }
}

void TUlvoMainForm::MakeSelectedLanguageCurrent() {
  const TLangInfoArray& table = LangInfoArray();
  const int index = cmbLang->currentIndex() >= 0 ? cmbLang->currentData().toInt() : 0;
  FAppLang->SetCurLangInfo(table.value(index));
  // Every window follows the writing direction of the current language, and
  // Qt's own dialogs and menus speak it.
  ApplyLangLayoutDirection(FAppLang->CurLangInfo().LangStr);
  InstallQtTranslations(FAppLang->CurLangInfo().LangID);
}

void TUlvoMainForm::LoadLangStrings() { ReadLangStrings(TIniFile(FAppLang->GetLangIniFileName())); }

void TUlvoMainForm::ReadLangStrings(const TIniFile& langFile) {
  LoadStringTable(langFile, TStringOwner::Framework);
  LoadStandardResStrings(langFile);
}

void TUlvoMainForm::InitImageButtonSkin() {
  FAppLang->LoadSkinFromResource(btnFacebookImage, QStringLiteral("BUTTON_SKIN"));
}

void TUlvoMainForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (FShown) return;
  FShown = true;
  BeforeShow();
  btnRepairTab->setFocus();
  MainTabChange(1);
  connect(cmbLang, &QComboBox::currentIndexChanged, this, &TUlvoMainForm::cmbLangChange);
  AfterShow();
  QCoreApplication::postEvent(this, new QEvent(static_cast<QEvent::Type>(kFirstShowEvent)));
}

bool TUlvoMainForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == FileList && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (FileListKeyDown(key->key(), key->modifiers())) return true;
  }
  return QWidget::eventFilter(watched, event);
}

bool TUlvoMainForm::event(QEvent* event) {
  if (event->type() == static_cast<QEvent::Type>(kFirstShowEvent)) {
    if (chkAutoUpdate->isChecked()) FUpdateCheck->Run(this);
    return true;
  }
  return QWidget::event(event);
}

void TUlvoMainForm::MainTabChange(int index) {
  const TMirroredLayout layout(this);
  FActiveMainTabIndex = index;
  for (QWidget* panel : {palRepairTab, palBatchRepairTab, palOptionsTab, palAboutTab}) panel->hide();
  for (QWidget* panel : {palOptionsSubTab, palAdvOptionsSubTab}) panel->hide();
  for (QWidget* button : {btnHelp, btnFacebook, btnFeedback}) button->hide();
  TUlvoPanel* shown = palRepairTab;
  switch (index) {
    case 2:
      shown = palBatchRepairTab;
      break;
    case 3:
      shown = palOptionsTab;
      break;
    case 4:
      shown = palAboutTab;
      break;
    default:
      break;
  }
  FMainTabs->button(index)->setChecked(true);
  if (index <= 2) {
    btnHelp->show();
    btnFacebook->show();
    btnFeedback->show();
  } else if (index == 3) {
    btnHelp->show();
  }
  shown->show();
  shown->lower();
  if (index == 3) SubTabChange(FSubTabs->checkedId() > 0 ? FSubTabs->checkedId() : 1);
  palLeftFooter->setVisible(index != 4);
  if (index != 4) {
    FitFooter();
    palLeftFooter->raise();
  }
  MainTabChanged(index);
  FitProgressCaptions();
}

void TUlvoMainForm::FitFooter() {
  int right = 0;
  for (QWidget* button : {btnHelp, btnFacebook, btnFeedback}) {
    if (!button->isHidden()) right = RightOf(button);
  }
  palLeftFooter->resize(right, palLeftFooter->height());
}

void TUlvoMainForm::SubTabChange(int index) {
  FActiveSubTabIndex = index;
  palOptionsSubTab->hide();
  palAdvOptionsSubTab->hide();
  (index == 2 ? palAdvOptionsSubTab : palOptionsSubTab)->show();
  FSubTabs->button(index)->setChecked(true);
  SubTabChanged(index);
}

void TUlvoMainForm::cmbLangChange() {
  MakeSelectedLanguageCurrent();
  LoadLangStrings();
  const TMirroredLayout layout(this);
  ApplyUIStrings();
  LanguageChanged();
}

void TUlvoMainForm::btnMoreDirClick() {
  const QString dir = QFileDialog::getExistingDirectory(this, str::SSelectTempDirectory, txtTempDir->text());
  if (!dir.isEmpty()) txtTempDir->setText(dir.endsWith(u'/') ? dir : dir + u'/');
}

bool TUlvoMainForm::DispatchEngineMessage(int code, const void* payload, bool& handled) {
  handled = true;
  switch (code) {
    case CB_PROGRESS: {
      // After a stop the gauge keeps what was done: the engine still reports its end as 100.
      const bool changed =
          !IsStopRequested() && ShowProgress(*static_cast<const uint8_t*>(payload), Gauge, labProgress);
      // The engine sends a message per token: reading the clock at each would
      // cost more than the repair itself, so it is read every few hundred.
      if (!changed && ++FPumpSkipped < kEventPumpClockEvery) return false;
      FPumpSkipped = 0;
      if (changed || !FPumpClock.isValid() || FPumpClock.elapsed() >= kEventPumpIntervalMs) {
        QCoreApplication::processEvents();
        FPumpClock.start();
      }
      return false;
    }
    case CB_QUERY_STOP:
      return IsStopRequested();
    default:
      HandleEngineMessage(code, payload, handled);
      return false;
  }
}

bool TUlvoMainForm::ShowProgress(int value, QProgressBar* gauge, QLabel* label) {
  if (value == gauge->value()) return false;
  const TMirroredLayout layout(label->parentWidget());
  gauge->setValue(value);
  label->setText(FormatText(str::SGaugePercentCompleted, {value}));
  label->adjustSize();
  return true;
}

void TUlvoMainForm::AppendLog(const QString& line) { txtRepairLog->appendPlainText(line); }

void TUlvoMainForm::EnableInputControls(bool enable) {
  for (QWidget* control :
       std::initializer_list<QWidget*>{txtSrcFile, btnSrcMore, txtDstFile, btnDstMore, btnSaveLog,
                                       btnAddFiles, btnRemoveFiles, btnRemoveAll, btnBatchSaveLog}) {
    control->setEnabled(enable);
  }
  EnableSearchButtons(enable);
}

void TUlvoMainForm::SetFileSearch(TFileSearch search) {
  FFileSearch = std::move(search);
  EnableSearchButtons(!FInRepair && !FInBatchRepair);
}

void TUlvoMainForm::EnableSearchButtons(bool enable) {
  btnSrcSearch->setEnabled(enable && FFileSearch);
  btnSearchFiles->setEnabled(enable && FFileSearch);
}

void TUlvoMainForm::LoadSettings() {
  chkOpenFixed->setChecked(FSetting->OpenFixed);
  txtTempDir->setText(FSetting->TempDir);
  txtBufSize->setValue(FSetting->BufSize);
  chkAutoUpdate->setChecked(FSetting->AutoUpdate);
  SelectLanguage(FSetting->Language);
}

void TUlvoMainForm::SaveSettings() {
  FSetting->OpenFixed = chkOpenFixed->isChecked();
  FSetting->TempDir = txtTempDir->text();
  FSetting->BufSize = txtBufSize->value();
  FSetting->AutoUpdate = chkAutoUpdate->isChecked();
  const int index = cmbLang->currentIndex() >= 0 ? cmbLang->currentData().toInt() : 0;
  FSetting->Language = LangInfoArray().value(index).LangStr;
}

qint64 TUlvoMainForm::GetSourceFileSize(const QString& path) {
  const QFileInfo info(path);
  return info.exists() ? info.size() : 0;
}

void TUlvoMainForm::TimerTimer() {
  if (FInRepair)
    labConsumedTime->setText(FormatElapsedTime(str::SConsumedTimeLabel, NowInDays() - FStartTime));
}

void TUlvoMainForm::BatchTimerTimer() {
  if (FInBatchRepair)
    ShowElapsed(labBatchConsumedTime, labBatchConsumedTimePrompt, NowInDays() - FBatchStartTime);
}

void TUlvoMainForm::ShowElapsed(QLabel* value, QLabel* prompt, double days) {
  const TMirroredLayout layout(value->parentWidget());
  // Room kept at the right end of the strip.
  constexpr int kStripMargin = 12;
  value->setText(FormatElapsedTime(str::SConsumedTimeLabel, days));
  value->adjustSize();
  prompt->adjustSize();
  MoveLeft(value, value->parentWidget()->width() - kStripMargin - value->width());
  MoveLeft(prompt, value->x() - prompt->width());
}

void TUlvoMainForm::closeEvent(QCloseEvent* event) {
  bool canClose = true;
  FormCloseQuery(canClose);
  if (!canClose) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

void TUlvoMainForm::FormCloseQuery(bool& CanClose) {
  CanClose = !FInRepair && !FInBatchRepair;
  if (CanClose || FQuitRequested) return;
  if (ShowMessage(this, TMsgType::Warning, str::SQuitDuringRepairWarning, TMsgButton::Yes | TMsgButton::No) ==
      TMsgButton::Yes)
    StopAndQuit();
}

void TUlvoMainForm::SessionEndQuery() {
  if (FInRepair || FInBatchRepair) StopAndQuit();
}

void TUlvoMainForm::StopAndQuit() {
  FQuitRequested = true;
  if (FInBatchRepair) {
    FIsBatchStopping = true;
  } else {
    FIsStopping = true;
  }
}

void TUlvoMainForm::QuitIfRequested() {
  // Queued: the run's handler returns first, then the window closes.
  if (FQuitRequested) QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void TUlvoMainForm::OpenLink(const QString& url) { ShellOpen(AddTrackingCode(url)); }

void TUlvoMainForm::labHomepageClick() { OpenLink(labHomepage->property("url").toString()); }
void TUlvoMainForm::labSupportCenterClick() { OpenLink(labSupportCenter->property("url").toString()); }
void TUlvoMainForm::labEmailClick() {
  ShellOpen(QStringLiteral("mailto:") + labEmail->property("url").toString());
}
void TUlvoMainForm::imgLogoClick() { OpenLink(FAppLang->LocalizeURL(kMakerHomeURL)); }
void TUlvoMainForm::btnFacebookClick() { OpenLink(ProgramUrls().facebook); }
void TUlvoMainForm::btnFeedbackClick() { OpenLink(FAppLang->LocalizeURL(ProgramUrls().feedback)); }
void TUlvoMainForm::FormHelp() { ShellOpen(FAppLang->GetHelpFileName()); }

void TUlvoMainForm::PlaceOnScreen() {
  // Never larger than the screen's free area, and centred in it.
  const QRect screen =
      (this->screen() ? this->screen() : QGuiApplication::primaryScreen())->availableGeometry();
  const QSize size = QSize(kMainFormWidth, kMainFormHeight).boundedTo(screen.size());
  setMinimumSize(size);
  resize(size);
  move(screen.x() + (screen.width() - size.width()) / 2, screen.y() + (screen.height() - size.height()) / 2);
}

void TUlvoMainForm::MoveLeft(QWidget* widget, int x) { widget->move(x, widget->y()); }

void TUlvoMainForm::MoveTop(QWidget* widget, int y) { widget->move(widget->x(), y); }

int TUlvoMainForm::RightOf(const QWidget* widget) { return widget->x() + widget->width(); }

void TUlvoMainForm::SetSkinElement(QWidget* widget, const QString& element) {
  widget->setProperty("skinElement", element);
  widget->style()->unpolish(widget);
  widget->style()->polish(widget);
}

}  // namespace quillon
