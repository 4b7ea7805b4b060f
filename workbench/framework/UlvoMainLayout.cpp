// The controls of the main window and the text-refresh step that places
// them: positions that depend on a label follow its width in the current
// language.
#include "framework/UlvoMain.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>

#include "framework/DragEdit.h"
#include "framework/UlvoPanel.h"
#include "framework/UlvoSetting.h"
#include "framework/UlvoSkin.h"
#include "localization/AppLang.h"
#include "localization/LangStrings.h"
#include "localization/LayoutDirection.h"
#include "localization/ProductSite.h"
#include "localization/TextFormat.h"

namespace quillon {

namespace {

// Height of the header strip; the panels fill the window below it.
constexpr int kHeaderHeight = 72;
constexpr int kPanelHeight = kMainFormHeight - kHeaderHeight;
// Height of the footer strip at the bottom left.
constexpr int kFooterHeight = 44;
// Width of one main tab button.
constexpr int kTabWidth = 116;
// Column widths of the batch list; the status column takes the rest.
constexpr int kSourceColumnWidth = 320;
constexpr int kTargetColumnWidth = 320;

// The header's tab strip ends this far from the window's right edge.
constexpr int kHeaderRightMargin = 16;
// The panels' controls end at this x.
constexpr int kContentRight = 935;
// Least widths of the buttons that follow their captions.
constexpr int kStartButtonWidth = 120;
constexpr int kSaveLogWidth = 120;
constexpr int kBatchButtonWidth = 110;
// Least width of the option sub-tabs, and the gap to the card beside them.
constexpr int kSubTabWidth = 190;
constexpr int kCardGap = 20;
// Room a caption leaves inside a button that follows its width.
constexpr int kCaptionSlack = 8;
// Gaps on the Repair panel: Start to search button, between the small buttons.
constexpr int kStartButtonGap = 20;
constexpr int kSmallButtonGap = 4;
// Tops of the prompts above the log and the batch list; a script taller than
// the room there moves its prompt up, so that it stands on the box.
constexpr int kLogPromptTop = 166;
constexpr int kListPromptTop = 144;
// Width of the folder box on the Advanced Options card, where the caption leaves room.
constexpr int kTempDirBoxWidth = 360;
// Gap between the batch list and its button column.
constexpr int kBatchColumnGap = 10;
// Progress strips: inner left margin, top of the label row, the elapsed
// time's distance from its prompt, and the gauge row.
constexpr int kStripPadding = 12;
constexpr int kStripLabelTop = 6;
constexpr int kElapsedAfterPrompt = 100;
constexpr int kGaugeTop = 30;
constexpr int kGaugeHeight = 10;

// The width the button needs for the widest of its captions, at least least.
int FittedWidth(QPushButton* button, int least, const QStringList& captions) {
  const QString shown = button->text();
  int width = least;
  for (const QString& caption : captions) {
    button->setText(caption);
    width = std::max(width, button->sizeHint().width() + kCaptionSlack);
  }
  button->setText(shown);
  return width;
}

QPushButton* MakeButton(QWidget* parent, const QString& skin, const QRect& rect) {
  auto* button = new QPushButton(parent);
  button->setProperty("skinElement", skin);
  button->setGeometry(rect);
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

QLabel* MakeLabel(QWidget* parent, int x, int y, const QString& skin = {}) {
  auto* label = new QLabel(parent);
  label->move(x, y);
  if (!skin.isEmpty()) label->setProperty("skinElement", skin);
  return label;
}

// Sets the text and fits the label to it.
void SetLabel(QLabel* label, const QString& text) {
  label->setText(text);
  label->adjustSize();
}

QString LinkHtml(const QString& url) {
  return QStringLiteral("<a href=\"%1\">%1</a>").arg(url.toHtmlEscaped());
}

QProgressBar* MakeGauge(QWidget* parent) {
  auto* gauge = new QProgressBar(parent);
  gauge->setRange(0, 100);
  gauge->setValue(0);
  gauge->setTextVisible(false);
  return gauge;
}

// A main page: it fills the window below the header.
TUlvoPanel* MakePage(QWidget* form) {
  auto* page = new TUlvoPanel(form, QStringLiteral("page"));
  page->setGeometry(0, kHeaderHeight, kMainFormWidth, kPanelHeight);
  return page;
}

// A progress strip at rect: the percentage at its left, the elapsed-time
// prompt at promptLeft with the time after it, the gauge across below them.
TUlvoPanel* MakeProgressStrip(QWidget* parent, const QRect& rect, int promptLeft, QLabel*& progress,
                              QLabel*& prompt, QLabel*& elapsed, QProgressBar*& gauge) {
  auto* strip = new TUlvoPanel(parent, QStringLiteral("progress"));
  strip->setGeometry(rect);
  progress = MakeLabel(strip, kStripPadding, kStripLabelTop);
  prompt = MakeLabel(strip, promptLeft, kStripLabelTop);
  elapsed = MakeLabel(strip, promptLeft + kElapsedAfterPrompt, kStripLabelTop, QStringLiteral("value"));
  gauge = MakeGauge(strip);
  gauge->setGeometry(kStripPadding, kGaugeTop, rect.width() - 2 * kStripPadding, kGaugeHeight);
  return strip;
}

}  // namespace

void TUlvoMainForm::CreateHeader() {
  setObjectName(QStringLiteral("MainForm"));
  setStyleSheet(MainSkin());
  palHeader = new TUlvoPanel(this, QStringLiteral("header"));
  palHeader->setGeometry(0, 0, kMainFormWidth, kHeaderHeight);
  imgBanner = MakeLabel(palHeader, 0, 0, QStringLiteral("banner"));
  imgBanner->resize(420, kHeaderHeight);

  constexpr int kTabsWidth = 4 * kTabWidth;
  palRightHeader = new TUlvoPanel(palHeader);
  palRightHeader->setGeometry(kMainFormWidth - kTabsWidth - kHeaderRightMargin, 0, kTabsWidth, kHeaderHeight);
  FMainTabs = new QButtonGroup(this);
  QPushButton** tabs[] = {&btnRepairTab, &btnBatchRepairTab, &btnOptionsTab, &btnAboutTab};
  for (int i = 0; i < 4; ++i) {
    *tabs[i] =
        MakeButton(palRightHeader, QStringLiteral("maintabbutton"), {i * kTabWidth, 30, kTabWidth, 42});
    (*tabs[i])->setCheckable(true);
    FMainTabs->addButton(*tabs[i], i + 1);
  }
  btnRepairTab->setChecked(true);
  connect(FMainTabs, &QButtonGroup::idClicked, this, &TUlvoMainForm::MainTabChange);
  btnFacebookImage = MakeButton(palRightHeader, QStringLiteral("followbutton"), {0, 6, 96, 20});
  connect(btnFacebookImage, &QPushButton::clicked, this, &TUlvoMainForm::btnFacebookClick);
}

void TUlvoMainForm::CreateRepairPanel() {
  palRepairTab = MakePage(this);

  labSelSrcFile = MakeLabel(palRepairTab, 20, 24);
  txtSrcFile = new TDragEdit(palRepairTab);
  txtSrcFile->setGeometry(200, 18, 520, 30);
  labSelSrcFile->setBuddy(txtSrcFile);
  btnSrcMore = MakeButton(palRepairTab, QStringLiteral("smallbutton"), {723, 18, 34, 30});
  btnSrcSearch = MakeButton(palRepairTab, QStringLiteral("smallbutton"), {761, 18, 34, 30});
  btnSrcSearch->setIcon(SearchGlyph());
  labSelDstFile = MakeLabel(palRepairTab, 20, 62);
  txtDstFile = new QLineEdit(palRepairTab);
  txtDstFile->setGeometry(200, 56, 520, 30);
  labSelDstFile->setBuddy(txtDstFile);
  btnDstMore = MakeButton(palRepairTab, QStringLiteral("smallbutton"), {723, 56, 34, 30});
  btnRepair = MakeButton(palRepairTab, QStringLiteral("startbutton"), {815, 18, 120, 68});
  connect(btnRepair, &QPushButton::clicked, this, &TUlvoMainForm::btnRepairClick);
  connect(txtSrcFile, &QLineEdit::textEdited, this, &TUlvoMainForm::txtSrcFileChange);
  connect(txtSrcFile, &TDragEdit::OnDropFile, this, &TUlvoMainForm::txtSrcFileDropFile);
  connect(btnSrcMore, &QPushButton::clicked, this, &TUlvoMainForm::btnSrcMoreClick);
  connect(btnSrcSearch, &QPushButton::clicked, this, &TUlvoMainForm::btnSrcSearchClick);
  connect(btnDstMore, &QPushButton::clicked, this, &TUlvoMainForm::btnDstMoreClick);

  palProgress = MakeProgressStrip(palRepairTab, {20, 102, 915, 50}, 600, labProgress, labConsumedTimePrompt,
                                  labConsumedTime, Gauge);

  labRepairLogPrompt = MakeLabel(palRepairTab, 20, kLogPromptTop);
  txtRepairLog = new QPlainTextEdit(palRepairTab);
  txtRepairLog->setReadOnly(true);
  txtRepairLog->setLineWrapMode(QPlainTextEdit::NoWrap);
  txtRepairLog->setGeometry(20, 188, 915, 236);
  txtRepairLog->setProperty("skinElement", QStringLiteral("log"));
  btnSaveLog = MakeButton(palRepairTab, QStringLiteral("button"), {815, 437, 120, 30});
  connect(btnSaveLog, &QPushButton::clicked, this, &TUlvoMainForm::btnSaveLogClick);
}

void TUlvoMainForm::CreateBatchPanel() {
  palBatchRepairTab = MakePage(this);

  palBatchProgress = MakeProgressStrip(palBatchRepairTab, {20, 80, 795, 50}, 480, labBatchProgress,
                                       labBatchConsumedTimePrompt, labBatchConsumedTime, BatchGauge);
  btnRepairFiles = MakeButton(palBatchRepairTab, QStringLiteral("startbutton"), {825, 80, 110, 50});
  connect(btnRepairFiles, &QPushButton::clicked, this, &TUlvoMainForm::btnRepairFilesClick);

  labBatchFileListPrompt = MakeLabel(palBatchRepairTab, 20, kListPromptTop);
  FileList = new QTreeWidget(palBatchRepairTab);
  FileList->setGeometry(20, 166, 795, 258);
  FileList->setColumnCount(3);
  FileList->setRootIsDecorated(false);
  FileList->setSelectionMode(QAbstractItemView::ExtendedSelection);
  FileList->setSelectionBehavior(QAbstractItemView::SelectRows);
  FileList->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FileList->setColumnWidth(0, kSourceColumnWidth);
  FileList->setColumnWidth(1, kTargetColumnWidth);
  FileList->header()->setStretchLastSection(true);
  // Long paths lose their beginning, so that the file names stay in view.
  FileList->setTextElideMode(Qt::ElideLeft);
  KeepPathsLeftToRight(FileList, {kBatchSourceColumn, kBatchTargetColumn});
  labBatchFileListPrompt->setBuddy(FileList);
  FileList->installEventFilter(this);
  QPushButton** buttons[] = {&btnAddFiles, &btnSearchFiles, &btnRemoveFiles, &btnRemoveAll};
  for (int i = 0; i < 4; ++i) {
    *buttons[i] = MakeButton(palBatchRepairTab, QStringLiteral("button"), {825, 166 + i * 38, 110, 30});
  }
  connect(btnAddFiles, &QPushButton::clicked, this, &TUlvoMainForm::btnAddFilesClick);
  connect(btnSearchFiles, &QPushButton::clicked, this, &TUlvoMainForm::btnSearchFilesClick);
  connect(btnRemoveFiles, &QPushButton::clicked, this, &TUlvoMainForm::btnRemoveFilesClick);
  connect(btnRemoveAll, &QPushButton::clicked, this, &TUlvoMainForm::btnRemoveAllClick);
  btnBatchSaveLog = MakeButton(palBatchRepairTab, QStringLiteral("button"), {825, 437, 110, 30});
  connect(btnBatchSaveLog, &QPushButton::clicked, this, &TUlvoMainForm::btnSaveLogClick);
}

void TUlvoMainForm::CreateOptionsPanel() {
  palOptionsTab = MakePage(this);
  FSubTabs = new QButtonGroup(this);
  btnOptionsSubTab = MakeButton(palOptionsTab, QStringLiteral("opttabbutton"), {20, 20, 190, 42});
  btnAdvOptionsSubTab = MakeButton(palOptionsTab, QStringLiteral("advopttabbutton"), {20, 66, 190, 42});
  for (QPushButton* button : {btnOptionsSubTab, btnAdvOptionsSubTab}) button->setCheckable(true);
  FSubTabs->addButton(btnOptionsSubTab, 1);
  FSubTabs->addButton(btnAdvOptionsSubTab, 2);
  btnOptionsSubTab->setChecked(true);
  connect(FSubTabs, &QButtonGroup::idClicked, this, &TUlvoMainForm::SubTabChange);

  palOptionsSubTab = new TUlvoPanel(palOptionsTab, QStringLiteral("card"));
  palOptionsSubTab->setGeometry(230, 20, 705, 404);
  chkOpenFixed = new QCheckBox(palOptionsSubTab);
  chkOpenFixed->move(24, 24);

  palAdvOptionsSubTab = new TUlvoPanel(palOptionsTab, QStringLiteral("card"));
  palAdvOptionsSubTab->setGeometry(230, 20, 705, 404);
  labTempDir = MakeLabel(palAdvOptionsSubTab, 24, 30);
  txtTempDir = new QLineEdit(palAdvOptionsSubTab);
  txtTempDir->setGeometry(250, 24, kTempDirBoxWidth, 30);
  labTempDir->setBuddy(txtTempDir);
  btnMoreDir = MakeButton(palAdvOptionsSubTab, QStringLiteral("smallbutton"), {615, 24, 34, 30});
  connect(btnMoreDir, &QPushButton::clicked, this, &TUlvoMainForm::btnMoreDirClick);
  labBufSize = MakeLabel(palAdvOptionsSubTab, 24, 76);
  txtBufSize = new QSpinBox(palAdvOptionsSubTab);
  txtBufSize->setRange(kMinBufSize, kMaxBufSize);
  txtBufSize->setButtonSymbols(QAbstractSpinBox::NoButtons);
  txtBufSize->setGeometry(250, 70, 110, 30);
  labBufSize->setBuddy(txtBufSize);
  labBufSizeUnit = MakeLabel(palAdvOptionsSubTab, 365, 76);
  chkAutoUpdate = new QCheckBox(palAdvOptionsSubTab);
  chkAutoUpdate->move(24, 120);
  labLanguage = MakeLabel(palAdvOptionsSubTab, 24, 168);
  cmbLang = new QComboBox(palAdvOptionsSubTab);
  cmbLang->setGeometry(250, 162, 320, 30);
  cmbLang->setMaxVisibleItems(16);
  labLanguage->setBuddy(cmbLang);
}

void TUlvoMainForm::CreateAboutPanel() {
  palAboutTab = MakePage(this);
  imgIcon = MakeLabel(palAboutTab, 48, 36);
  imgIcon->resize(80, 80);
  labTitle = MakeLabel(palAboutTab, 152, 36, QStringLiteral("title"));
  labVersionPrompt = MakeLabel(palAboutTab, 152, 84, QStringLiteral("prompt"));
  labVersion = MakeLabel(palAboutTab, 220, 84, QStringLiteral("value"));
  labCopyright = MakeLabel(palAboutTab, 152, 120);
  labCopyrightNotice = MakeLabel(palAboutTab, 152, 152, QStringLiteral("notice"));
  labCopyrightNotice->setWordWrap(true);
  labCopyrightNotice->resize(740, 72);
  labCopyrightNotice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  labHomepagePrompt = MakeLabel(palAboutTab, 152, 250, QStringLiteral("prompt"));
  labHomepage = MakeLabel(palAboutTab, 300, 250);
  labSupportCenterPrompt = MakeLabel(palAboutTab, 152, 282, QStringLiteral("prompt"));
  labSupportCenter = MakeLabel(palAboutTab, 300, 282);
  labSupportEmailPrompt = MakeLabel(palAboutTab, 600, 282, QStringLiteral("prompt"));
  labEmail = MakeLabel(palAboutTab, 700, 282);
  labSupportEmailPrompt->hide();
  labEmail->hide();
  connect(labHomepage, &QLabel::linkActivated, this, &TUlvoMainForm::labHomepageClick);
  connect(labSupportCenter, &QLabel::linkActivated, this, &TUlvoMainForm::labSupportCenterClick);
  connect(labEmail, &QLabel::linkActivated, this, &TUlvoMainForm::labEmailClick);
  imgLogo = MakeButton(palAboutTab, QStringLiteral("logo"), {735, 356, 200, 96});
  connect(imgLogo, &QPushButton::clicked, this, &TUlvoMainForm::imgLogoClick);
}

void TUlvoMainForm::CreateFooter() {
  palLeftFooter = new TUlvoPanel(this);
  palLeftFooter->setGeometry(0, kMainFormHeight - kFooterHeight, 400, kFooterHeight);
  btnHelp = MakeButton(palLeftFooter, QStringLiteral("helpbutton"), {20, 7, 96, 30});
  btnFacebook = MakeButton(palLeftFooter, QStringLiteral("flatbutton"), {124, 7, 210, 30});
  btnFeedback = MakeButton(palLeftFooter, QStringLiteral("flatbutton"), {338, 7, 120, 30});
  connect(btnHelp, &QPushButton::clicked, this, &TUlvoMainForm::FormHelp);
  connect(btnFacebook, &QPushButton::clicked, this, &TUlvoMainForm::btnFacebookClick);
  connect(btnFeedback, &QPushButton::clicked, this, &TUlvoMainForm::btnFeedbackClick);
}

void TUlvoMainForm::ApplyUIStrings() {
  InitImageButtonSkin();
  setWindowTitle(FProduct.title);
  QApplication::setApplicationDisplayName(FProduct.title);

  const std::pair<QPushButton*, const QString*> tabs[] = {
      {btnRepairTab, &str::SRepairTabCaption},
      {btnBatchRepairTab, &str::SBatchRepairTabCaption},
      {btnOptionsTab, &str::SOptionsTabCaption},
      {btnAboutTab, &str::SAboutTabCaption},
      {btnOptionsSubTab, &str::SOptionsSubTabCaption},
      {btnAdvOptionsSubTab, &str::SAdvancedOptionsSubTabCaption}};
  for (const auto& [button, text] : tabs) {
    button->setText(*text);
    button->setFocusPolicy(Qt::StrongFocus);
  }
  // The main tabs widen for long captions; the strip stays at the right end of the header.
  int tabsRight = 0;
  for (QPushButton* tab : {btnRepairTab, btnBatchRepairTab, btnOptionsTab, btnAboutTab}) {
    tab->setGeometry(tabsRight, tab->y(), FittedWidth(tab, kTabWidth, {tab->text()}), tab->height());
    tabsRight = RightOf(tab);
  }
  palRightHeader->setGeometry(kMainFormWidth - kHeaderRightMargin - tabsRight, 0, tabsRight, kHeaderHeight);
  // The option sub-tabs take the longer caption's width; the cards beside them give way.
  const int subTabWidth =
      std::max(FittedWidth(btnOptionsSubTab, kSubTabWidth, {btnOptionsSubTab->text()}),
               FittedWidth(btnAdvOptionsSubTab, kSubTabWidth, {btnAdvOptionsSubTab->text()}));
  for (QPushButton* subTab : {btnOptionsSubTab, btnAdvOptionsSubTab})
    subTab->resize(subTabWidth, subTab->height());
  const int cardLeft = RightOf(btnOptionsSubTab) + kCardGap;
  for (TUlvoPanel* card : {palOptionsSubTab, palAdvOptionsSubTab}) {
    card->setGeometry(cardLeft, card->y(), kContentRight - cardLeft, card->height());
  }

  SetLabel(labSelSrcFile, str::SSelSrcFileLabel);
  SetLabel(labSelDstFile, str::SSelDstFileLabel);
  // The Start button fits its Start and Stop captions; the buttons left of it make room.
  const int startWidth =
      FittedWidth(btnRepair, kStartButtonWidth, {str::SStartRepairCaption, str::SStopRepairCaption});
  btnRepair->setGeometry(kContentRight - startWidth, btnRepair->y(), startWidth, btnRepair->height());
  MoveLeft(btnSrcSearch, btnRepair->x() - kStartButtonGap - btnSrcSearch->width());
  MoveLeft(btnSrcMore, btnSrcSearch->x() - kSmallButtonGap - btnSrcMore->width());
  MoveLeft(btnDstMore, btnSrcMore->x());
  const int editLeft = std::max(RightOf(labSelSrcFile), RightOf(labSelDstFile)) + 7;
  txtSrcFile->setGeometry(editLeft, txtSrcFile->y(), btnSrcMore->x() - 3 - editLeft, txtSrcFile->height());
  txtDstFile->setGeometry(editLeft, txtDstFile->y(), txtSrcFile->width(), txtDstFile->height());
  OpenDialogFilter = str::SOpenFilter;
  SaveDialogFilter = str::SSaveFilter;

  // Also during a repair: the button keeps acting as Stop under the new caption.
  btnRepair->setText(str::SStartRepairCaption);
  btnSrcMore->setText(QStringLiteral("..."));
  btnDstMore->setText(QStringLiteral("..."));
  btnMoreDir->setText(QStringLiteral("..."));
  palProgress->setGeometry(txtRepairLog->x(), palProgress->y(), txtRepairLog->width(), palProgress->height());
  SetLabel(labProgress, FormatText(str::SGaugePercentCompleted, {0}));
  SetLabel(labConsumedTimePrompt, str::SConsumedTimePromptLabel);
  SetLabel(labRepairLogPrompt, str::SRepairLogPrompt);
  labRepairLogPrompt->move(labRepairLogPrompt->x(),
                           std::min(kLogPromptTop, txtRepairLog->y() - labRepairLogPrompt->height()));
  btnSaveLog->setText(str::SSaveLogCaption);
  const int saveWidth = FittedWidth(btnSaveLog, kSaveLogWidth, {str::SSaveLogCaption});
  btnSaveLog->setGeometry(kContentRight - saveWidth, btnSaveLog->y(), saveWidth, btnSaveLog->height());
  btnHelp->setText(str::SHelpCaption);
  btnFacebook->setText(str::SFacebookCaption);
  btnFeedback->setText(str::SFeedbackCaption);
  // The footer buttons follow each other at the widths of their captions.
  int footerX = btnHelp->x();
  for (QPushButton* button : {btnHelp, btnFacebook, btnFeedback}) {
    button->setGeometry(footerX, button->y(), std::max(96, button->sizeHint().width() + 8), button->height());
    footerX = RightOf(button) + 6;
  }
  FitFooter();
  btnRepairFiles->setText(str::SStartRepairCaption);

  SetLabel(labBatchProgress, FormatText(str::SGaugePercentCompleted, {0}));
  SetLabel(labBatchConsumedTimePrompt, str::SConsumedTimePromptLabel);
  SetLabel(labBatchFileListPrompt, str::SBatchFileListPromptLabel);
  labBatchFileListPrompt->move(labBatchFileListPrompt->x(),
                               std::min(kListPromptTop, FileList->y() - labBatchFileListPrompt->height()));
  FileList->setHeaderLabels(
      {str::SBatchSrcFileNameColumn, str::SBatchDstFileNameColumn, str::SBatchRepairStatusColumn});
  btnAddFiles->setText(str::SAddFilesCaption);
  btnSearchFiles->setText(str::SSearchFilesCaption);
  btnRemoveFiles->setText(str::SRemoveFilesCaption);
  btnRemoveAll->setText(str::SRemoveAllCaption);
  btnBatchSaveLog->setText(str::SSaveLogCaption);
  // The button column takes its widest caption; the list and its progress strip give way.
  int columnWidth =
      FittedWidth(btnRepairFiles, kBatchButtonWidth, {str::SStartRepairCaption, str::SStopRepairCaption});
  for (QPushButton* button : {btnAddFiles, btnSearchFiles, btnRemoveFiles, btnRemoveAll, btnBatchSaveLog}) {
    columnWidth = std::max(columnWidth, FittedWidth(button, kBatchButtonWidth, {button->text()}));
  }
  for (QPushButton* button :
       {btnRepairFiles, btnAddFiles, btnSearchFiles, btnRemoveFiles, btnRemoveAll, btnBatchSaveLog}) {
    button->setGeometry(kContentRight - columnWidth, button->y(), columnWidth, button->height());
  }
  FileList->resize(btnAddFiles->x() - kBatchColumnGap - FileList->x(), FileList->height());
  palBatchProgress->setGeometry(FileList->x(), palBatchProgress->y(), FileList->width(),
                                palBatchProgress->height());
  BatchGauge->resize(palBatchProgress->width() - 2 * BatchGauge->x(), BatchGauge->height());
  ShowElapsed(labConsumedTime, labConsumedTimePrompt, 0);
  ShowElapsed(labBatchConsumedTime, labBatchConsumedTimePrompt, 0);

  SetLabel(labTempDir, str::STempDirPromptLabel);
  // The folder box gives way to a long caption, so that its browse button stays on the card.
  const int tempDirLeft = RightOf(labTempDir) + 8;
  const int tempDirRoom =
      palAdvOptionsSubTab->width() - labTempDir->x() - btnMoreDir->width() - 5 - tempDirLeft;
  txtTempDir->setGeometry(tempDirLeft, txtTempDir->y(), std::min(kTempDirBoxWidth, tempDirRoom),
                          txtTempDir->height());
  MoveLeft(btnMoreDir, RightOf(txtTempDir) + 5);
  SetLabel(labBufSize, str::SInternalBufSizeLabel);
  MoveLeft(txtBufSize, RightOf(labBufSize) + 8);
  SetLabel(labBufSizeUnit, str::SSizeByteUnit);
  MoveLeft(labBufSizeUnit, RightOf(txtBufSize) + 5);
  chkAutoUpdate->setText(str::SAutoUpdate);
  chkAutoUpdate->adjustSize();
  SetLabel(labLanguage, str::SLanguagePromptLabel);
  MoveLeft(cmbLang, RightOf(labLanguage) + 8);

  SetLabel(labVersionPrompt, str::SVersionPrompt);
  MoveLeft(labVersion, RightOf(labVersionPrompt) + 10);
  SetLabel(labCopyright, FormatText(str::SCopyright, {QDate::currentDate().year()}));
  SetLabel(labHomepagePrompt, str::SHomepagePrompt);
  const QString homepage = FAppLang->LocalizeURL(ProgramUrls().product);
  labHomepage->setProperty("url", homepage);
  SetLabel(labHomepage, LinkHtml(homepage));
  MoveLeft(labHomepage, RightOf(labHomepagePrompt) + 10);
  SetLabel(labSupportCenterPrompt, str::SSupportCenterPrompt);
  const QString support = FAppLang->LocalizeURL(ProgramUrls().support);
  labSupportCenter->setProperty("url", support);
  SetLabel(labSupportCenter, LinkHtml(support));
  MoveLeft(labSupportCenter, RightOf(labSupportCenterPrompt) + 10);
  SetLabel(labSupportEmailPrompt, str::SSupportEmailPrompt);
  MoveLeft(labSupportEmailPrompt, RightOf(labSupportCenter) + 22);
  labEmail->setProperty("url", kSupportEmail);
  SetLabel(labEmail, LinkHtml(kSupportEmail));
  MoveLeft(labEmail, RightOf(labSupportEmailPrompt) + 10);
  labCopyrightNotice->setText(str::SCopyrightNotice);

  btnFacebookImage->show();
  MoveLeft(btnFacebookImage, RightOf(btnAboutTab) - btnFacebookImage->width());
  SetLabel(labTitle, FProduct.title);
  SetLabel(labVersion, FProduct.version);

  const std::pair<QWidget*, const QString*> hints[] = {
      {btnRepairTab, &str::SbtnRepairTabHint},     {btnBatchRepairTab, &str::SbtnBatchRepairTabHint},
      {btnOptionsTab, &str::SbtnOptionsTabHint},   {btnAboutTab, &str::SbtnAboutTabHint},
      {txtSrcFile, &str::StxtSrcFileHint},         {btnSrcMore, &str::SbtnSrcMoreHint},
      {btnSrcSearch, &str::SbtnSrcSearchHint},     {txtDstFile, &str::StxtDstFileHint},
      {btnDstMore, &str::SbtnDstMoreHint},         {btnAddFiles, &str::SbtnAddFilesHint},
      {btnSearchFiles, &str::SbtnSearchFilesHint}, {btnRemoveFiles, &str::SbtnRemoveFilesHint},
      {btnRemoveAll, &str::SbtnRemoveAllHint}};
  for (const auto& [control, hint] : hints) control->setToolTip(QString(*hint).replace(u'@', u'\n'));

  Timer->stop();
}

}  // namespace quillon
