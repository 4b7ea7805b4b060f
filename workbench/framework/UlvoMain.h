// TUlvoMainForm: the reusable main window of a repair application. It owns
// the layout (header with four tab buttons, four panels of which exactly one
// shows, footer), the progress display, the timers, the settings plumbing,
// language switching and the links. It knows nothing of the files it
// repairs: everything product-specific goes through the hooks below.
//
// Hook contract
// -------------
// Must override (no framework body): HandleEngineMessage, GetTargetFileName,
// IsTargetFile, DoRepair, GetRepairSuccessText, CreateResultDialog,
// CanOpenFixedFile, CreateProductObjects, DestroyProductObjects,
// AddSettingInfo.
//
// Have defaults: IsTargetExtValid (true), TargetFileExists (the file exists),
// HasTargetFreeSpace, IsTempDirReady, HasTempFreeSpace (true),
// BeginRepair/EndRepair (timer and run flags; an override calls the
// framework's), EnableInputControls, GetSourceFileSize (0 when missing),
// ReadLangStrings (framework and standard texts), ApplyUIStrings (every
// framework text and its layout), LoadSettings/SaveSettings (controls <->
// FSetting; the product creates FSetting before calling the framework's
// LoadSettings and frees it after the framework's SaveSettings),
// GetRepairOptionsStruct, RepairWasPartial (false), and the empty
// notifications BeforeShow, AfterShow, MainTabChanged, SubTabChanged,
// BatchRepairStarting, BatchRepairFinished, LanguageChanged.
//
// Order of calls
// --------------
// FormCreate (called once by the creator right after construction, when the
// product's overrides are in place): language table and selector,
// LoadSettings, current language, LoadLangStrings -> ReadLangStrings, the
// hidden message object, run flags, window size, CreateProductObjects,
// ApplyUIStrings, drops on the source box, command line.
// First show: BeforeShow, panel 1 (MainTabChange -> MainTabChanged),
// language selector connected, AfterShow, then the private event that starts
// the update check.
// Language change: ReadLangStrings, ApplyUIStrings, LanguageChanged.
// One repair: the checks and questions (IsTargetExtValid, TargetFileExists,
// HasTargetFreeSpace, IsTempDirReady, HasTempFreeSpace), BeginRepair,
// GetRepairOptionsStruct (inside DoRepair), DoRepair, HandleEngineMessage
// for every engine message, RepairWasPartial (a batch row, after a
// success), FinishRepairLog, GetRepairResultText (->
// GetRepairSuccessText), CreateResultDialog or a message box, EndRepair.
// A batch runs the same steps for every row between BatchRepairStarting
// and BatchRepairFinished.
// FormDestroy (the most derived class calls it from its destructor, while
// its overrides still exist): SaveSettings, DestroyProductObjects.
#pragma once

#include <QElapsedTimer>
#include <QEvent>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "quillon/RepairApi.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDialog;
class QFileDialog;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class QLineEdit;

namespace quillon {

class TAppLang;
class TDragEdit;
class TIniFile;
class TSaveLogDialog;
class TUlvoPanel;
class TUlvoSetting;
class TUlvoUpdateCheck;

// The least size of the main window, and its size when it opens; a screen
// with less room gets a window of its size, whose panels then scroll.
constexpr int kMainFormWidth = 955;
constexpr int kMainFormHeight = 545;
// Private event posted to the window after its first showing.
constexpr int kFirstShowEvent = QEvent::User + 2000;
// Events are pumped during a repair at least this often (and on every new
// percentage), so the window repaints, ticks and takes the Stop click.
constexpr int kEventPumpIntervalMs = 20;
// Progress messages between two looks at the clock, when the percentage
// does not change.
constexpr int kEventPumpClockEvery = 256;
// Length of the separator line of the repair log.
constexpr int kLogSeparatorLength = 56;
// Interval of the elapsed-time timers: the labels show whole minutes.
constexpr int kElapsedTimerIntervalMs = 60000;
// Columns of the batch list.
constexpr int kBatchSourceColumn = 0;
constexpr int kBatchTargetColumn = 1;
constexpr int kBatchStatusColumn = 2;

QString LogSeparator();

// What the product tells the framework about itself.
struct TUlvoProductInfo {
  QString title;    // application title, also shown on the About panel
  QString version;  // four dot-separated numbers
};

// The four links of the settings, copied once after reading them.
struct TProductUrls {
  QString product;
  QString support;
  QString facebook;
  QString feedback;
};
TProductUrls& ProgramUrls();

// Finds files for the user: the chosen paths, several when multiSelect.
using TFileSearch = std::function<QStringList(QWidget* owner, bool multiSelect)>;

class TUlvoMainForm : public QWidget {
  Q_OBJECT
 public:
  explicit TUlvoMainForm(TUlvoProductInfo product, QWidget* parent = nullptr);
  ~TUlvoMainForm() override;

  // Start-up with the program's arguments (without the program name).
  void FormCreate(const QStringList& arguments);
  // Shut-down; runs once, later calls do nothing.
  void FormDestroy();

  QObject* GetHFormWnd() const { return FHFormWnd.get(); }
  int GetActiveMainTabIndex() const { return FActiveMainTabIndex; }
  int GetActiveSubTabIndex() const { return FActiveSubTabIndex; }
  TAppLang& AppLang() const { return *FAppLang; }
  // Opens the current language file and hands it to ReadLangStrings.
  void LoadLangStrings();
  void InitImageButtonSkin();

  // The engine's messages, from the callback or the hidden message object.
  // Returns the answer to the engine; handled tells whether anyone knew the code.
  bool DispatchEngineMessage(int code, const void* payload, bool& handled);
  // Returns whether the gauge changed.
  bool ShowProgress(int value, QProgressBar* gauge, QLabel* label);
  bool IsStopRequested() const { return FIsStopping || FIsBatchStopping; }
  void AppendLog(const QString& line);

  bool InRepair() const { return FInRepair; }
  bool InBatchRepair() const { return FInBatchRepair; }
  bool CheckSrcFileExists() const { return FCheckSrcFileExists; }
  void SetCheckSrcFileExists(bool check) { FCheckSrcFileExists = check; }
  bool TerminateRequested() const { return FTerminateRequested; }
  // The command line asked for the usage or the version, which are printed:
  // the program ends without showing the window.
  bool CommandLineAnswered() const { return FCommandLineAnswered; }
  // Takes ownership; the default check does nothing.
  void SetUpdateCheck(std::unique_ptr<TUlvoUpdateCheck> check);
  // Installs the file search behind both search buttons, which stay
  // disabled while there is none.
  void SetFileSearch(TFileSearch search);

  // Appends a batch row for each path (a full path) with its proposed output
  // name, unless a row has this source already, spelled the same; one
  // message names all such duplicates. Returns how many rows were added.
  int AddFilesToList(const QStringList& paths);
  // One path; false when it was a duplicate.
  bool AddFileToList(const QString& path);

  // The repair log, line by line; none when it is empty.
  QStringList LogLines() const;
  // Writes the log to path, after the system report when includeSysInfo;
  // a failure is reported to the user and answered false.
  bool SaveLog(const QString& path, bool includeSysInfo);
  // The system report, the settings and the log, as a saved file holds them.
  void BuildFullLog(QStringList& lines);
  void AddSystemInfo(QStringList& lines);

  // Asks when the folder is missing and creates it; whether it exists afterwards.
  bool EnsureTempDir(const QString& folder);
  // Stops the timer and writes the closing lines of one repair.
  void FinishRepairLog();
  // The result of one repair for the log and the user: a plain message box
  // (useMessageBox) or the result dialog. The text is rich text, with the
  // file names in it escaped.
  virtual void GetRepairResultText(const QString& source, const QString& target, bool& useMessageBox,
                                   QString& text, bool stopped, bool succeeded);
  // Opens a file with the desktop's default program; false when that failed.
  bool OpenWithShell(const QString& path);

  // One question of a batch with the five answers. Answers true to go on;
  // cancel is set for Cancel, which also answers true (the caller checks
  // cancel first). A No to All or Yes to All given earlier answers alone.
  bool ConfirmBatchWarning(const QString& message, bool& yesToAll, bool& noToAll, bool& cancel);
  void MarkAborted(QTreeWidgetItem* row, const QString& source);
  void MarkSkipped(QTreeWidgetItem* row, const QString& source);

  // Event handlers.
  void MainTabChange(int index);
  void SubTabChange(int index);
  void cmbLangChange();
  void btnRepairClick();
  void txtSrcFileChange();
  void txtSrcFileDropFile(const QString& file);
  void btnSrcMoreClick();
  void btnSrcSearchClick();
  void btnDstMoreClick();
  // Sets the dialog's default extension from its current filter entry.
  void SaveDialogTypeChange(QFileDialog& dialog);
  void btnSaveLogClick();
  void btnRepairFilesClick();
  void btnAddFilesClick();
  void btnSearchFilesClick();
  void btnRemoveFilesClick();
  void btnRemoveAllClick();
  // Delete removes the selected rows, Shift+Delete all, each only while its
  // button is enabled; true for the Delete key, which the list then never sees.
  bool FileListKeyDown(int key, Qt::KeyboardModifiers modifiers);
  void btnMoreDirClick();
  void labHomepageClick();
  void labSupportCenterClick();
  void labEmailClick();
  void imgLogoClick();
  void btnFacebookClick();
  void btnFeedbackClick();
  void FormHelp();
  // Closing during a repair or a batch asks whether to stop and quit; on Yes
  // the run is stopped through the engine's stop query and the window closes
  // once the run has cleaned up. CanClose tells whether it may close now.
  void FormCloseQuery(bool& CanClose);
  // The desktop session ends: a running repair or batch is stopped, without
  // asking, and the window closes after it.
  void SessionEndQuery();
  bool QuitRequested() const { return FQuitRequested; }
  void TimerTimer();
  void BatchTimerTimer();

  // Everything below lies on the client panel, which fills the window.
  TUlvoPanel* palClient;
  // Header and footer.
  TUlvoPanel* palHeader;
  QLabel* imgBanner;
  TUlvoPanel* palRightHeader;
  QPushButton* btnRepairTab;
  QPushButton* btnBatchRepairTab;
  QPushButton* btnOptionsTab;
  QPushButton* btnAboutTab;
  QPushButton* btnFacebookImage;
  TUlvoPanel* palLeftFooter;
  QPushButton* btnHelp;
  QPushButton* btnFacebook;
  QPushButton* btnFeedback;
  // Repair panel.
  TUlvoPanel* palRepairTab;
  QLabel* labSelSrcFile;
  TDragEdit* txtSrcFile;
  QPushButton* btnSrcMore;
  QPushButton* btnSrcSearch;
  QLabel* labSelDstFile;
  QLineEdit* txtDstFile;
  QPushButton* btnDstMore;
  QPushButton* btnRepair;
  TUlvoPanel* palProgress;
  QLabel* labProgress;
  QLabel* labConsumedTimePrompt;
  QLabel* labConsumedTime;
  QProgressBar* Gauge;
  // Says which gauge it is, while the strip stands on the Batch Repair panel.
  QLabel* labFileProgressCaption;
  QLabel* labRepairLogPrompt;
  QPlainTextEdit* txtRepairLog;
  QPushButton* btnSaveLog;
  // Batch Repair panel.
  TUlvoPanel* palBatchRepairTab;
  TUlvoPanel* palBatchProgress;
  QLabel* labBatchProgress;
  QLabel* labBatchProgressCaption;
  QLabel* labBatchConsumedTimePrompt;
  QLabel* labBatchConsumedTime;
  QProgressBar* BatchGauge;
  QPushButton* btnRepairFiles;
  QLabel* labBatchFileListPrompt;
  QTreeWidget* FileList;
  QPushButton* btnAddFiles;
  QPushButton* btnSearchFiles;
  QPushButton* btnRemoveFiles;
  QPushButton* btnRemoveAll;
  QPushButton* btnBatchSaveLog;
  // Options panel.
  TUlvoPanel* palOptionsTab;
  QPushButton* btnOptionsSubTab;
  QPushButton* btnAdvOptionsSubTab;
  TUlvoPanel* palOptionsSubTab;
  TUlvoPanel* palAdvOptionsSubTab;
  QCheckBox* chkOpenFixed;
  QLabel* labTempDir;
  QLineEdit* txtTempDir;
  QPushButton* btnMoreDir;
  QLabel* labBufSize;
  QSpinBox* txtBufSize;
  QLabel* labBufSizeUnit;
  QCheckBox* chkAutoUpdate;
  QLabel* labLanguage;
  QComboBox* cmbLang;
  // About panel.
  TUlvoPanel* palAboutTab;
  QLabel* imgIcon;
  QLabel* labTitle;
  QLabel* labVersionPrompt;
  QLabel* labVersion;
  QLabel* labCopyright;
  QLabel* labCopyrightNotice;
  QLabel* labHomepagePrompt;
  QLabel* labHomepage;
  QLabel* labSupportCenterPrompt;
  QLabel* labSupportCenter;
  QLabel* labSupportEmailPrompt;
  QLabel* labEmail;
  QPushButton* imgLogo;
  // Timers.
  QTimer* Timer;
  QTimer* BatchTimer;
  // File-dialog filters, "description|pattern|..." pairs.
  QString OpenDialogFilter;
  QString SaveDialogFilter;
  TSaveLogDialog* SaveLogDialog;

 protected:
  // Hooks, in the order of the contract above.
  virtual void HandleEngineMessage(int code, const void* payload, bool& handled) = 0;
  virtual QString GetTargetFileName(const QString& source) = 0;
  virtual bool IsTargetFile() = 0;
  virtual bool IsTargetExtValid(const QString& target);
  virtual bool TargetFileExists(const QString& target);
  virtual bool HasTargetFreeSpace(const QString& source, const QString& target);
  virtual bool IsTempDirReady(const QString& tempDir);
  virtual bool HasTempFreeSpace(const QString& source, const QString& tempDir);
  virtual int DoRepair(const QString& source, const QString& target) = 0;
  virtual void BeginRepair(const QString& source, const QString& target);
  virtual void EndRepair();
  virtual void EnableInputControls(bool enable);
  // Rich text; the names in it are escaped.
  virtual QString GetRepairSuccessText(const QString& source, const QString& target) = 0;
  virtual QDialog* CreateResultDialog(const QString& text) = 0;
  virtual bool CanOpenFixedFile() = 0;
  virtual void CreateProductObjects() = 0;
  virtual void AfterShow() {}
  virtual void DestroyProductObjects() = 0;
  virtual void ReadLangStrings(const TIniFile& langFile);
  virtual void ApplyUIStrings();
  virtual void LoadSettings();
  virtual void SaveSettings();
  virtual void AddSettingInfo(QStringList& lines) = 0;
  virtual qint64 GetSourceFileSize(const QString& path);
  virtual void MainTabChanged(int) {}
  virtual void SubTabChanged(int) {}
  virtual void BatchRepairStarting() {}
  virtual void BatchRepairFinished() {}
  virtual void BeforeShow() {}
  virtual void LanguageChanged() {}
  // Asked right after a DoRepair that succeeded: whether the document came
  // back only in part, which a batch row shows and counts as such.
  virtual bool RepairWasPartial() { return false; }
  virtual void GetRepairOptionsStruct(RepairOptionsStruct&) {}

  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

  // Places a widget left at x, vertically where it was.
  static void MoveLeft(QWidget* widget, int x);
  // Places a widget's top at y, horizontally where it was.
  static void MoveTop(QWidget* widget, int y);
  static int RightOf(const QWidget* widget);
  // Re-applies the skin after a widget's skinElement changed.
  static void SetSkinElement(QWidget* widget, const QString& element);

  bool FInRepair = false;
  bool FIsStopping = false;
  bool FInBatchRepair = false;
  bool FIsBatchStopping = false;
  bool FCheckSrcFileExists = true;
  double FStartTime = 0;
  double FBatchStartTime = 0;
  int FActiveMainTabIndex = 1;
  int FActiveSubTabIndex = 1;
  std::unique_ptr<TUlvoSetting> FSetting;

 private:
  // The questions of a repair that a batch remembers answers to.
  enum class TQuestion { Extension, MissingFolder, ExistingFile, TargetSpace, TempSpace, Count };
  // What the checks before a repair decided.
  enum class TCheck { Go, Refused, Cancelled };
  using TAsk = std::function<TCheck(TQuestion question, const QString& message)>;
  struct TRememberedAnswer {
    bool yesToAll = false;
    bool noToAll = false;
  };

  // The output checks of one repair, in their order. A folder that cannot be
  // created is an error box in a single repair and a log line in a batch,
  // which goes on without waiting.
  TCheck CheckTarget(const QString& source, const QString& target, const TAsk& ask);
  TCheck CheckTempSpace(const QString& source, const TAsk& ask);
  // Shows the result of a single repair: message box or result dialog.
  void ShowRepairResult(const QString& text, bool useMessageBox);
  // Puts the window back after a single repair, however it ended.
  void RestoreAfterRepair();
  // What one batch run did to its rows.
  struct TBatchCounts {
    int rows = 0;
    int repaired = 0;
    int partial = 0;
    int failed = 0;
  };
  // The rows of one batch run, counted.
  void RunBatchRows(TBatchCounts& counts);
  void RepairBatchRow(QTreeWidgetItem* row, TBatchCounts& counts);
  bool IsInFileList(const QString& path) const;
  void AppendFileRow(const QString& path);
  // Puts the window back after a batch and writes its closing lines.
  void RestoreAfterBatch();
  void EnableSearchButtons(bool enable);
  // The folder the open dialogs start in and the chosen files, or none on Cancel.
  QStringList RunOpenDialog(bool multiSelect);

  void CreateClientArea();
  void CreateHeader();
  void CreateRepairPanel();
  void CreateBatchPanel();
  void CreateOptionsPanel();
  void CreateAboutPanel();
  void CreateFooter();
  // The footer ends at its last shown button.
  void FitFooter();
  // Places every control whose place follows the window's size or a caption's width.
  void LayoutControls();
  // Each progress strip's percentage follows the caption that names its gauge.
  void FitProgressCaptions();
  // The client panel takes the window's size, at least the least size.
  void FitClientArea();
  // The batch list's status column fits every status of the language.
  void FitFileListColumns();
  void FillLanguageSelector();
  void SelectLanguage(const QString& code);
  void MakeSelectedLanguageCurrent();
  void HandleCommandLine(const QStringList& arguments);
  // Least and first size within the screen's free area, centred in it.
  void PlaceOnScreen();
  void OpenLink(const QString& url);
  // Stops the running repair or batch and closes the window when it is over.
  void StopAndQuit();
  // Closes the window after a run that was stopped for quitting.
  void QuitIfRequested();
  // Shows an elapsed time at the right end of its progress strip.
  static void ShowElapsed(QLabel* value, QLabel* prompt, double days);

  TUlvoProductInfo FProduct;
  std::unique_ptr<TAppLang> FAppLang;
  std::unique_ptr<QObject> FHFormWnd;
  std::unique_ptr<TUlvoUpdateCheck> FUpdateCheck;
  QScrollArea* FClientScroll;
  TFileSearch FFileSearch;
  std::array<TRememberedAnswer, static_cast<size_t>(TQuestion::Count)> FBatchAnswers{};
  QButtonGroup* FMainTabs;
  QButtonGroup* FSubTabs;
  QElapsedTimer FPumpClock;
  int FPumpSkipped = 0;  // progress messages since the clock was last read
  bool FShown = false;
  bool FDestroyed = false;
  bool FTerminateRequested = false;
  bool FCommandLineAnswered = false;
  bool FQuitRequested = false;
};

// Current time as days, the unit of FStartTime.
double NowInDays();

}  // namespace quillon
