// TSearchForm: the search window. It finds files on the local file systems
// by name pattern, optionally limited by size, attributes and file times,
// lists the matches and hands the chosen ones back to its opener. The window
// is created once, right after the main window, and kept for the whole run,
// so its criteria and last results survive between openings; it is always
// shown modally.
//
// The search runs inside the Start click. While it runs, the component lets
// pending events be handled, so the Stop click, the close request, the timer
// and scrolling are processed re-entrantly inside the running search;
// FInSearch decides whether a click on btnSearch starts or stops and whether
// a close request needs confirmation.
#pragma once

#include <QDialog>
#include <QSet>
#include <QStringList>

#include "search/SearchRequest.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTimer;
class QTreeWidget;

namespace quillon {

class TFileFinder;
class TUlvoPanel;

// Size of the window when created, and its smallest size while the advanced panel is closed.
constexpr int kSearchFormWidth = 965;
constexpr int kSearchFormHeight = 595;
constexpr int kSearchFormMinWidth = 757;
constexpr int kSearchFormMinHeight = 497;
// Height of the open advanced panel; the window grows and shrinks by it.
constexpr int kAdvOptionsHeight = 131;
// The window moves up by this much when the panel opens, and down when it closes.
constexpr int kAdvOptionsShift = 65;
// Tag value of a window left with Add Selected.
constexpr int kSearchTagAddSelected = 1;

class TSearchForm : public QDialog {
  Q_OBJECT
 public:
  explicit TSearchForm(QWidget* parent = nullptr);
  ~TSearchForm() override;

  // (Re)applies every text and the layout that follows the caption widths;
  // keeps the results and the advanced criteria, resets the file-name and
  // directory boxes to their first items. Called again after a language change.
  void InitUI();
  // Empties the list and resets the progress texts.
  void ClearSearchResults();
  void SetMultiSelect(bool IsMultiSelect);
  // The opener's skins, each adopted only while the window has none: the
  // style sheet of the window and its controls (the hint look included),
  // and the sheet of the dialogs it opens.
  void SetSkins(const QString& formSkin, const QString& dialogSkin);
  // Enables the controls of the advanced panel after their check marks.
  void SetAdvOptControls();

  int Tag() const { return FTag; }
  void SetTag(int tag) { FTag = tag; }
  bool InSearch() const { return FInSearch; }
  bool IsAdvOptionsOpen() const { return FAdvOptionsOpen; }
  // The selected rows as full paths (directory, "/", name), in list order.
  QStringList SelectedFiles() const;

  // Event handlers.
  void btnSearchClick();
  void btnSelectDirClick();
  void btnAdvOptionsClick();
  void btnAddSelectedClick();
  void btnSelectAllClick();
  void btnUnselectAllClick();
  void btnCloseClick();
  void TimerTimer();

  QLabel* labTitle;
  TUlvoPanel* palCriteria;
  QLabel* labFileNamePrompt;
  QComboBox* cmbFileName;
  QLabel* labSearchInPrompt;
  QComboBox* cmbDirectory;
  QPushButton* btnSelectDir;
  QCheckBox* chkSearchSubDirs;
  QPushButton* btnSearch;
  QLabel* labAdvOptionsPrompt;
  QPushButton* btnAdvOptions;
  QWidget* palAdvOptions;
  QGroupBox* gbFileSize;
  QCheckBox* chkFileMinSize;
  QSpinBox* txtMinSize;
  QLabel* labMinSizeUnit;
  QCheckBox* chkFileMaxSize;
  QSpinBox* txtMaxSize;
  QLabel* labMaxSizeUnit;
  QGroupBox* gbFileAttr;
  QCheckBox* chkFileReadOnlyAttr;
  QCheckBox* chkFileHiddenAttr;
  QGroupBox* gbFileTime;
  QCheckBox* chkFileCreatedTime;
  QSpinBox* txtFileCreatedTime;
  QLabel* labCreatedDays;
  QCheckBox* chkFileLastAccessedTime;
  QSpinBox* txtFileLastAccessedTime;
  QLabel* labLastAccessedDays;
  QCheckBox* chkFileModifiedTime;
  QSpinBox* txtFileModifiedTime;
  QLabel* labModifiedDays;
  TUlvoPanel* palProgress;
  QLabel* labProgress;
  QProgressBar* Gauge;
  QLabel* labConsumedTimePrompt;
  QLabel* labConsumedTime;
  QLabel* labCurSearchDir;
  QLabel* labSearchResultsPrompt;
  QTreeWidget* fl;
  QPushButton* btnHelp;
  QPushButton* btnAddSelected;
  QPushButton* btnSelectAll;
  QPushButton* btnUnselectAll;
  QPushButton* btnClose;
  QTimer* Timer;

 signals:
  // The Help button was clicked; the opener shows the help.
  void HelpRequested();

 protected:
  // Every close request ends here: Esc, the Close button, Add Selected and
  // the window's own close.
  void reject() override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void CreateCriteria();
  void CreateAdvOptions();
  void CreateResults();
  // Places every control whose place follows a caption width or the window size.
  void LayoutControls();
  void LayoutValueRows(QGroupBox* group, const QList<QCheckBox*>& checks, const QList<QWidget*>& boxes,
                       const QList<QLabel*>& units);
  // Widens the time columns, once, where a time in the list's font needs more than their initial width.
  void FitTimeColumns();
  void ShowConsumedTime(double days);
  // The elapsed time at the right end of the progress strip, the current folder left of it.
  void PlaceProgressLabels();
  QString DefaultDirItem() const;
  // False, after the error box, when the size limits contradict each other.
  bool BuildRequest(TSearchRequest& request);
  bool CloseQuery();
  void PostCloseRequest();

  // The component's events.
  void SearchDirChange(const QString& folder);
  void SearchFound(const TSearchFileRecord& file);
  void SearchCancel();
  void SearchFinished();
  void SearchEnd();
  void ResetSearchState();

  bool FInSearch = false;
  bool FPromptOnCancel = true;
  double FStartTime = 0;  // days, as NowInDays gives them
  double FShownDays = 0;  // the elapsed time on show, written again in a new language
  QString FHardDrives;
  int FTag = 0;
  bool FAdvOptionsOpen = false;
  bool FTimeColumnsFitted = false;
  QStringList FFilterPatterns;  // the pattern of each entry of cmbFileName
  QSet<QString> FListedPaths;   // the full path of every listed row
  QString FFormSkin;
  QString FDialogSkin;
  TFileFinder* FFinder;
};

// The hand-over to an opener: passes the opener's skins, sets the selection
// mode and the tag 0, shows the window modally and returns the chosen files
// as full paths in list order. Empty unless the user left with Add Selected;
// at most one file in single-selection mode.
QStringList RunSearchForm(TSearchForm& form, QWidget* opener, bool multiSelect);

}  // namespace quillon
