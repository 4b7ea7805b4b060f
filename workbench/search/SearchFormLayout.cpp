// The controls of the search window, its text-refresh step and the layout
// that follows the caption widths of the current language and the window size.
#include "search/SearchForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>

#include "framework/ElapsedTime.h"
#include "framework/UlvoPanel.h"
#include "localization/LangStrings.h"
#include "localization/LayoutDirection.h"
#include "localization/TextFormat.h"
#include "search/MountTable.h"
#include "search/ResultText.h"

namespace quillon {

namespace {

// Outer margin of the window's contents.
constexpr int kMargin = 20;
// Top of the criteria card, below the title, and its height.
constexpr int kCriteriaTop = 58;
constexpr int kCriteriaHeight = 96;
// Gap between stacked blocks (criteria, advanced panel, progress, results).
constexpr int kBlockGap = 8;
// Inner margin of a card.
constexpr int kCardPadding = 16;
// Height of one edit row (combo boxes, value boxes, small buttons).
constexpr int kRowHeight = 30;
// Start button of the criteria card: least width, and room beside a longer caption.
constexpr int kSearchButtonWidth = 140;
constexpr int kSearchCaptionSlack = 16;
constexpr int kSearchButtonHeight = 68;
// Square buttons beside the directory box and the advanced prompt.
constexpr int kSmallButtonSize = 34;
// Gaps fixed by the layout rules: label to combo, combo to browse button,
// advanced prompt to its button, Add Selected to its right neighbour.
constexpr int kComboAfterLabel = 9;
constexpr int kComboBeforeBrowse = 5;
constexpr int kAdvButtonAfterLabel = 8;
constexpr int kAddSelectedGap = 17;
// Gap between the browse button and the column of the subfolder option.
constexpr int kColumnGap = 14;
// Progress strip: height, label row and gauge row.
constexpr int kProgressHeight = 50;
constexpr int kProgressLabelTop = 6;
constexpr int kGaugeTop = 30;
constexpr int kGaugeHeight = 10;
constexpr int kStripPadding = 12;
// Space reserved at the bottom for the button row, and the buttons' size.
constexpr int kButtonRowHeight = 60;
constexpr int kButtonHeight = 30;
constexpr int kButtonWidth = 110;
constexpr int kButtonGap = 8;
// Group boxes of the advanced panel: gap between them, rows inside.
constexpr int kGroupGap = 10;
constexpr int kSizeRowTops[] = {38, 78};
constexpr int kTimeRowTops[] = {32, 62, 92};
constexpr int kAttrRowTops[] = {40, 78};
constexpr int kAttrLeft = 20;
constexpr int kValueRowHeight = 26;
// Widths of the size and days boxes.
constexpr int kSizeBoxWidth = 110;
constexpr int kDaysBoxWidth = 60;
// Space between a value row's parts, and the total slack of the centring rule.
constexpr int kValueGap = 5;
// Least room between a group's frame and its value rows, on either side.
constexpr int kValueFrameGap = 14;
// Limits of the size (kilobytes) and days boxes.
constexpr int kMaxSizeKB = 1073741824;
constexpr int kMaxDays = 999;
// Initial column widths of the result list.
constexpr int kColumnWidths[] = {140, 330, 100, 120, 120, 120};
constexpr int kDirectoryColumn = 1;
constexpr int kSizeColumn = 2;
constexpr int kFirstTimeColumn = 3;
// Room a list cell needs beside its text.
constexpr int kCellPadding = 20;

QPushButton* MakeButton(QWidget* parent, const QString& skin) {
  auto* button = new QPushButton(parent);
  button->setProperty("skinElement", skin);
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

QLabel* MakeLabel(QWidget* parent, const QString& skin = {}) {
  auto* label = new QLabel(parent);
  if (!skin.isEmpty()) label->setProperty("skinElement", skin);
  return label;
}

QSpinBox* MakeValueBox(QWidget* parent, int maximum) {
  auto* box = new QSpinBox(parent);
  box->setRange(0, maximum);
  box->setButtonSymbols(QAbstractSpinBox::NoButtons);
  box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return box;
}

// One row of a value group: the option, its value box and the unit after it.
void MakeValueRow(QGroupBox* group, int maximum, QCheckBox*& check, QSpinBox*& box, QLabel*& unit) {
  check = new QCheckBox(group);
  box = MakeValueBox(group, maximum);
  unit = MakeLabel(group);
}

QGroupBox* MakeGroup(QWidget* parent) {
  auto* group = new QGroupBox(parent);
  group->setCheckable(true);
  group->setChecked(false);
  return group;
}

void SetLabel(QLabel* label, const QString& text) {
  label->setText(text);
  label->adjustSize();
}

int RightOf(const QWidget* widget) { return widget->x() + widget->width(); }

template <typename T>
int WidestOf(const QList<T*>& widgets) {
  int widest = 0;
  for (const T* widget : widgets) widest = std::max(widest, widget->width());
  return widest;
}

// The width of value rows of these parts: check box, value box and unit with the gaps between them.
int ValueRowWidth(const QList<QCheckBox*>& checks, int boxWidth, const QList<QLabel*>& units) {
  return WidestOf(checks) + boxWidth + WidestOf(units) + 2 * kValueGap;
}

// The group width that value rows of these parts need, with room to the frame on both sides.
int ValueRowsWidth(const QList<QCheckBox*>& checks, int boxWidth, const QList<QLabel*>& units) {
  return ValueRowWidth(checks, boxWidth, units) + 2 * kValueFrameGap;
}

void PlaceRow(QWidget* widget, int x, int top, int height) {
  widget->setGeometry(x, top + (height - widget->height()) / 2, widget->width(), widget->height());
}

}  // namespace

void TSearchForm::CreateCriteria() {
  labTitle = MakeLabel(this, QStringLiteral("title"));
  labTitle->move(kMargin, 14);

  palCriteria = new TUlvoPanel(this, QStringLiteral("card"));
  labFileNamePrompt = MakeLabel(palCriteria);
  cmbFileName = new QComboBox(palCriteria);
  labFileNamePrompt->setBuddy(cmbFileName);
  labSearchInPrompt = MakeLabel(palCriteria);
  cmbDirectory = new QComboBox(palCriteria);
  cmbDirectory->setEditable(true);
  cmbDirectory->setInsertPolicy(QComboBox::NoInsert);
  labSearchInPrompt->setBuddy(cmbDirectory);
  btnSelectDir = MakeButton(palCriteria, QStringLiteral("smallbutton"));
  btnSelectDir->setText(QStringLiteral("..."));
  chkSearchSubDirs = new QCheckBox(palCriteria);
  chkSearchSubDirs->setChecked(true);
  btnSearch = MakeButton(palCriteria, QStringLiteral("startbutton"));
  btnSearch->setDefault(true);
  labAdvOptionsPrompt = MakeLabel(palCriteria);
  btnAdvOptions = MakeButton(palCriteria, QStringLiteral("smallbutton"));
  btnAdvOptions->setObjectName(QStringLiteral("btnAdvOptions"));
  btnAdvOptions->setText(QStringLiteral("&+"));
  labAdvOptionsPrompt->setBuddy(btnAdvOptions);
}

void TSearchForm::CreateAdvOptions() {
  palAdvOptions = new QWidget(this);
  palAdvOptions->setEnabled(false);

  gbFileSize = MakeGroup(palAdvOptions);
  MakeValueRow(gbFileSize, kMaxSizeKB, chkFileMinSize, txtMinSize, labMinSizeUnit);
  MakeValueRow(gbFileSize, kMaxSizeKB, chkFileMaxSize, txtMaxSize, labMaxSizeUnit);

  gbFileAttr = MakeGroup(palAdvOptions);
  chkFileReadOnlyAttr = new QCheckBox(gbFileAttr);
  chkFileHiddenAttr = new QCheckBox(gbFileAttr);

  gbFileTime = MakeGroup(palAdvOptions);
  MakeValueRow(gbFileTime, kMaxDays, chkFileCreatedTime, txtFileCreatedTime, labCreatedDays);
  MakeValueRow(gbFileTime, kMaxDays, chkFileLastAccessedTime, txtFileLastAccessedTime, labLastAccessedDays);
  MakeValueRow(gbFileTime, kMaxDays, chkFileModifiedTime, txtFileModifiedTime, labModifiedDays);

  for (QSpinBox* box : {txtMinSize, txtMaxSize}) box->resize(kSizeBoxWidth, kValueRowHeight);
  for (QSpinBox* box : {txtFileCreatedTime, txtFileLastAccessedTime, txtFileModifiedTime}) {
    box->resize(kDaysBoxWidth, kValueRowHeight);
  }
}

void TSearchForm::CreateResults() {
  palProgress = new TUlvoPanel(this, QStringLiteral("progress"));
  labProgress = MakeLabel(palProgress);
  labProgress->move(kStripPadding, kProgressLabelTop);
  labCurSearchDir = MakeLabel(palProgress, QStringLiteral("prompt"));
  labCurSearchDir->setTextFormat(Qt::PlainText);  // it shows folder names
  labConsumedTimePrompt = MakeLabel(palProgress);
  labConsumedTime = MakeLabel(palProgress, QStringLiteral("value"));
  Gauge = new QProgressBar(palProgress);
  Gauge->setTextVisible(false);
  Gauge->setRange(0, 1);
  Gauge->setValue(0);

  labSearchResultsPrompt = MakeLabel(this);
  fl = new QTreeWidget(this);
  fl->setColumnCount(static_cast<int>(std::size(kColumnWidths)));
  fl->setRootIsDecorated(false);
  fl->setUniformRowHeights(true);
  fl->setAllColumnsShowFocus(true);
  fl->setSelectionBehavior(QAbstractItemView::SelectRows);
  fl->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (int column = 0; column < fl->columnCount(); ++column) {
    fl->setColumnWidth(column, kColumnWidths[column]);
  }
  fl->headerItem()->setTextAlignment(kSizeColumn, Qt::AlignRight | Qt::AlignVCenter);
  // The selection stays as visible when the list loses the focus.
  QPalette palette = fl->palette();
  for (const auto role : {QPalette::Highlight, QPalette::HighlightedText}) {
    palette.setBrush(QPalette::Inactive, role, palette.brush(QPalette::Active, role));
  }
  fl->setPalette(palette);
  KeepPathsLeftToRight(fl, {kDirectoryColumn});
  labSearchResultsPrompt->setBuddy(fl);

  btnHelp = MakeButton(this, QStringLiteral("helpbutton"));
  btnAddSelected = MakeButton(this, QStringLiteral("button"));
  btnSelectAll = MakeButton(this, QStringLiteral("button"));
  btnUnselectAll = MakeButton(this, QStringLiteral("button"));
  btnClose = MakeButton(this, QStringLiteral("button"));
  for (QPushButton* button :
       {btnSelectDir, btnAdvOptions, btnHelp, btnAddSelected, btnSelectAll, btnUnselectAll, btnClose}) {
    button->setAutoDefault(false);
  }
}

QString TSearchForm::DefaultDirItem() const { return FormatText(str::SDefaultSearchDirItem, {FHardDrives}); }

void TSearchForm::InitUI() {
  labTitle->setText(str::SSearchTitle + u' ');
  setWindowTitle(str::SSearchTitle);
  labFileNamePrompt->setText(str::SSearchFileNamePrompt);
  labSearchInPrompt->setText(str::SSearchInPrompt);
  labAdvOptionsPrompt->setText(str::SAdvOptionsPrompt);
  labSearchResultsPrompt->setText(str::SSearchResultsPrompt);

  // The filter is "description|pattern|description|pattern...".
  const QStringList filter = str::SSearchFileFilter.split(u'|');
  QStringList descriptions;
  FFilterPatterns.clear();
  for (qsizetype i = 0; i + 1 < filter.size(); i += 2) {
    descriptions.append(filter[i]);
    FFilterPatterns.append(filter[i + 1]);
  }
  cmbFileName->clear();
  cmbFileName->addItems(descriptions);
  cmbFileName->setCurrentIndex(0);

  FHardDrives = LocalHardDrives(ReadMountTable());
  cmbDirectory->clear();
  cmbDirectory->addItem(DefaultDirItem());
  cmbDirectory->setCurrentIndex(0);

  chkSearchSubDirs->setText(str::SSearchSubDirs);
  btnSearch->setText(FInSearch ? str::SStopSearchCaption : str::SStartSearchCaption);

  gbFileSize->setTitle(str::SAdvOptionsFileSize);
  chkFileMinSize->setText(str::SAdvOptionsAtLeast);
  chkFileMaxSize->setText(str::SAdvOptionsAtMost);
  labMinSizeUnit->setText(str::SSizeKBUnit);
  labMaxSizeUnit->setText(str::SSizeKBUnit);
  gbFileAttr->setTitle(str::SAdvOptionsFileAttr);
  chkFileReadOnlyAttr->setText(str::SAdvOptionsReadOnly);
  chkFileHiddenAttr->setText(str::SAdvOptionsHidden);
  gbFileTime->setTitle(str::SAdvOptionsFileTime);
  chkFileCreatedTime->setText(str::SAdvOptionsCreatedIn);
  chkFileLastAccessedTime->setText(str::SAdvOptionsLastAccessedIn);
  chkFileModifiedTime->setText(str::SAdvOptionsModifiedIn);
  for (QLabel* days : {labCreatedDays, labLastAccessedDays, labModifiedDays}) days->setText(str::SDays);

  labProgress->setText(FormatText(str::SFoundFileCount, {fl->topLevelItemCount()}));
  labConsumedTimePrompt->setText(str::SConsumedTimePromptLabel);
  labConsumedTime->setText(FormatElapsedTime(str::SConsumedTimeLabel, FShownDays));
  fl->setHeaderLabels({str::SSearchResultNameCol, str::SSearchResultDirCol, str::SSearchResultSizeCol,
                       str::SSearchResultCreatedCol, str::SSearchResultLastAccessedCol,
                       str::SSearchResultLastModifiedCol});
  // A translated column title may need more room than the column had.
  for (int column = 0; column < fl->columnCount(); ++column)
    fl->setColumnWidth(column, std::max(fl->columnWidth(column), fl->header()->sectionSizeHint(column)));
  btnHelp->setText(str::SHelpCaption);
  btnAddSelected->setText(str::SAddSelectedCaption);
  btnSelectAll->setText(str::SSelectAllCaption);
  btnUnselectAll->setText(str::SUnselectAllCaption);
  btnClose->setText(str::SCloseCaption);

  const std::pair<QWidget*, const QString*> hints[] = {
      {cmbDirectory, &str::ScmbDirectoryHint},
      {btnSelectDir, &str::SbtnSelectDirHint},
      {btnAdvOptions, &str::SbtnAdvOptionsHint},
      {gbFileSize, &str::SgbFileSizeHint},
      {chkFileMinSize, &str::SchkFileMinSizeHint},
      {chkFileMaxSize, &str::SchkFileMaxSizeHint},
      {gbFileAttr, &str::SgbFileAttrHint},
      {chkFileReadOnlyAttr, &str::SchkFileReadOnlyAttrHint},
      {chkFileHiddenAttr, &str::SchkFileHiddenAttrHint},
      {gbFileTime, &str::SgbFileTimeHint},
      {chkFileCreatedTime, &str::SchkFileCreatedTimeHint},
      {chkFileLastAccessedTime, &str::SchkFileLastAccessedTimeHint},
      {chkFileModifiedTime, &str::SchkFileModifiedTimeHint},
      {btnAddSelected, &str::SSearchbtnAddSelectedHint},
      {btnSelectAll, &str::SSearchbtnSelectAllHint},
      {btnUnselectAll, &str::SSearchbtnUnselectAllHint},
      {btnClose, &str::SSearchbtnCloseHint}};
  // "@" in a hint text starts a new line.
  for (const auto& [control, hint] : hints) control->setToolTip(QString(*hint).replace(u'@', u'\n'));

  LayoutControls();
  SetAdvOptControls();
}

void TSearchForm::LayoutValueRows(QGroupBox* group, const QList<QCheckBox*>& checks,
                                  const QList<QWidget*>& boxes, const QList<QLabel*>& units) {
  const int checkWidth = WidestOf(checks);
  const int left =
      std::max(kValueFrameGap, (group->width() - ValueRowWidth(checks, boxes[0]->width(), units)) / 2);
  const auto& tops = checks.size() == 2 ? std::vector<int>(std::begin(kSizeRowTops), std::end(kSizeRowTops))
                                        : std::vector<int>(std::begin(kTimeRowTops), std::end(kTimeRowTops));
  for (qsizetype row = 0; row < checks.size(); ++row) {
    PlaceRow(checks[row], left, tops[row], kValueRowHeight);
    boxes[row]->move(left + checkWidth + kValueGap, tops[row]);
    PlaceRow(units[row], RightOf(boxes[row]) + kValueGap, tops[row], kValueRowHeight);
  }
}

void TSearchForm::LayoutControls() {
  const TMirroredLayout layout(this);
  // Captions are measured here rather than when set: an adopted skin changes their fonts.
  for (QLabel* label : findChildren<QLabel*>()) {
    if (label != labCurSearchDir) label->adjustSize();
  }
  for (QCheckBox* check : findChildren<QCheckBox*>()) check->adjustSize();
  for (QPushButton* button : {btnHelp, btnAddSelected, btnSelectAll, btnUnselectAll, btnClose}) {
    button->resize(std::max(kButtonWidth, button->sizeHint().width()), kButtonHeight);
  }
  // The groups of the advanced panel share its width equally; the window
  // widens when a translation needs more than its width gives each.
  const int groupNeed = std::max(
      {ValueRowsWidth({chkFileMinSize, chkFileMaxSize}, kSizeBoxWidth, {labMinSizeUnit, labMaxSizeUnit}),
       ValueRowsWidth({chkFileCreatedTime, chkFileLastAccessedTime, chkFileModifiedTime}, kDaysBoxWidth,
                      {labCreatedDays, labLastAccessedDays, labModifiedDays}),
       2 * kAttrLeft + WidestOf<QCheckBox>({chkFileReadOnlyAttr, chkFileHiddenAttr})});
  setMinimumWidth(std::max(kSearchFormMinWidth, 3 * groupNeed + 2 * kGroupGap + 2 * kMargin));
  const int contentWidth = width() - 2 * kMargin;

  // A script taller than the room under the title moves everything below it down.
  const int criteriaTop = std::max(kCriteriaTop, labTitle->y() + labTitle->height() + kBlockGap);
  palCriteria->setGeometry(kMargin, criteriaTop, contentWidth, kCriteriaHeight);
  constexpr int kFirstRowTop = kCardPadding - 2;
  constexpr int kSecondRowTop = kFirstRowTop + kRowHeight + 8;
  // Wide enough for its Start and its Stop caption.
  const QFontMetrics captionMetrics(btnSearch->font());
  const int searchWidth = std::max(
      {kSearchButtonWidth,
       captionMetrics.horizontalAdvance(QString(str::SStartSearchCaption).remove(u'&')) + kSearchCaptionSlack,
       captionMetrics.horizontalAdvance(QString(str::SStopSearchCaption).remove(u'&')) +
           kSearchCaptionSlack});
  btnSearch->setGeometry(contentWidth - kCardPadding - searchWidth, kFirstRowTop, searchWidth,
                         kSearchButtonHeight);
  btnAdvOptions->resize(kSmallButtonSize, kRowHeight);
  btnSelectDir->resize(kSmallButtonSize, kRowHeight);
  // The subfolder option and the advanced prompt share a column left of the Start button.
  const int columnWidth = std::max(chkSearchSubDirs->width(),
                                   labAdvOptionsPrompt->width() + kAdvButtonAfterLabel + kSmallButtonSize);
  const int columnLeft = btnSearch->x() - kCardPadding - columnWidth;
  PlaceRow(labAdvOptionsPrompt, columnLeft, kFirstRowTop, kRowHeight);
  btnAdvOptions->move(RightOf(labAdvOptionsPrompt) + kAdvButtonAfterLabel, kFirstRowTop);
  PlaceRow(chkSearchSubDirs, columnLeft, kSecondRowTop, kRowHeight);
  btnSelectDir->move(columnLeft - kColumnGap - kSmallButtonSize, kSecondRowTop);
  PlaceRow(labFileNamePrompt, kCardPadding, kFirstRowTop, kRowHeight);
  PlaceRow(labSearchInPrompt, kCardPadding, kSecondRowTop, kRowHeight);
  const int comboLeft = RightOf(labFileNamePrompt) + kComboAfterLabel;
  const int comboWidth = btnSelectDir->x() - kComboBeforeBrowse - comboLeft;
  cmbFileName->setGeometry(comboLeft, kFirstRowTop, comboWidth, kRowHeight);
  cmbDirectory->setGeometry(comboLeft, kSecondRowTop, comboWidth, kRowHeight);

  const int advTop = palCriteria->y() + palCriteria->height() + kBlockGap;
  palAdvOptions->setGeometry(kMargin, advTop, contentWidth, FAdvOptionsOpen ? kAdvOptionsHeight : 0);
  const int groupWidth = (contentWidth - 2 * kGroupGap) / 3;
  const int groupHeight = kAdvOptionsHeight - kBlockGap;
  QGroupBox* groups[] = {gbFileSize, gbFileAttr, gbFileTime};
  for (int i = 0; i < 3; ++i)
    groups[i]->setGeometry(i * (groupWidth + kGroupGap), 0, groupWidth, groupHeight);
  LayoutValueRows(gbFileSize, {chkFileMinSize, chkFileMaxSize}, {txtMinSize, txtMaxSize},
                  {labMinSizeUnit, labMaxSizeUnit});
  LayoutValueRows(gbFileTime, {chkFileCreatedTime, chkFileLastAccessedTime, chkFileModifiedTime},
                  {txtFileCreatedTime, txtFileLastAccessedTime, txtFileModifiedTime},
                  {labCreatedDays, labLastAccessedDays, labModifiedDays});
  PlaceRow(chkFileReadOnlyAttr, kAttrLeft, kAttrRowTops[0], kValueRowHeight);
  PlaceRow(chkFileHiddenAttr, kAttrLeft, kAttrRowTops[1], kValueRowHeight);

  const int progressTop = palAdvOptions->y() + palAdvOptions->height() + (FAdvOptionsOpen ? kBlockGap : 0);
  palProgress->setGeometry(kMargin, progressTop, contentWidth, kProgressHeight);
  Gauge->setGeometry(kStripPadding, kGaugeTop, contentWidth - 2 * kStripPadding, kGaugeHeight);
  PlaceProgressLabels();

  const int resultsTop = progressTop + kProgressHeight + 2 * kBlockGap;
  labSearchResultsPrompt->move(kMargin, resultsTop);
  const int listTop = resultsTop + labSearchResultsPrompt->height() + kBlockGap / 2;
  fl->setGeometry(kMargin, listTop, contentWidth, height() - kButtonRowHeight - listTop);

  const int buttonTop = height() - kButtonRowHeight + (kButtonRowHeight - kButtonHeight) / 2;
  btnHelp->move(kMargin, buttonTop);
  btnClose->move(width() - kMargin - btnClose->width(), buttonTop);
  btnUnselectAll->move(btnClose->x() - kButtonGap - btnUnselectAll->width(), buttonTop);
  btnSelectAll->move(btnUnselectAll->x() - kButtonGap - btnSelectAll->width(), buttonTop);
  const QWidget* rightOfAdd = btnSelectAll->isHidden() ? btnClose : btnSelectAll;
  btnAddSelected->move(rightOfAdd->x() - kAddSelectedGap - btnAddSelected->width(), buttonTop);
}

void TSearchForm::ShowConsumedTime(double days) {
  FShownDays = days;
  SetLabel(labConsumedTime, FormatElapsedTime(str::SConsumedTimeLabel, days));
  PlaceProgressLabels();
}

void TSearchForm::PlaceProgressLabels() {
  const TMirroredLayout layout(palProgress);
  const int right = palProgress->width() - kStripPadding;
  labConsumedTime->move(right - labConsumedTime->width(), kProgressLabelTop);
  labConsumedTimePrompt->move(labConsumedTime->x() - labConsumedTimePrompt->width(), kProgressLabelTop);
  const int dirLeft = RightOf(labProgress) + 2 * kStripPadding;
  labCurSearchDir->setGeometry(dirLeft, kProgressLabelTop,
                               std::max(0, labConsumedTimePrompt->x() - kStripPadding - dirLeft),
                               labProgress->height());
}

void TSearchForm::FitTimeColumns() {
  if (FTimeColumnsFitted) return;
  FTimeColumnsFitted = true;
  // A wide date and time: two-digit month, day and hour.
  const QString sample = FormatResultTime(QDateTime(QDate(2000, 12, 28), QTime(23, 59, 58)));
  const int needed = fl->fontMetrics().horizontalAdvance(sample) + kCellPadding;
  for (int column = kFirstTimeColumn; column < fl->columnCount(); ++column) {
    fl->setColumnWidth(column, std::max(fl->columnWidth(column), needed));
  }
}

void TSearchForm::SetMultiSelect(bool IsMultiSelect) {
  fl->setSelectionMode(IsMultiSelect ? QAbstractItemView::ExtendedSelection
                                     : QAbstractItemView::SingleSelection);
  if (!IsMultiSelect && fl->selectedItems().size() > 1) fl->clearSelection();
  btnSelectAll->setVisible(IsMultiSelect);
  btnUnselectAll->setVisible(IsMultiSelect);
  LayoutControls();
}

void TSearchForm::SetAdvOptControls() {
  for (QGroupBox* group : {gbFileSize, gbFileAttr, gbFileTime}) {
    for (QWidget* control : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      control->setEnabled(group->isChecked());
    }
  }
  const struct {
    QGroupBox* group;
    QCheckBox* check;
    QSpinBox* box;
  } valueRows[] = {{gbFileSize, chkFileMinSize, txtMinSize},
                   {gbFileSize, chkFileMaxSize, txtMaxSize},
                   {gbFileTime, chkFileCreatedTime, txtFileCreatedTime},
                   {gbFileTime, chkFileLastAccessedTime, txtFileLastAccessedTime},
                   {gbFileTime, chkFileModifiedTime, txtFileModifiedTime}};
  // The group's own mark decides, not isEnabled: that is false for all of them while the panel is closed.
  for (const auto& [group, check, box] : valueRows) {
    if (group->isChecked()) box->setEnabled(check->isChecked());
  }
}

}  // namespace quillon
