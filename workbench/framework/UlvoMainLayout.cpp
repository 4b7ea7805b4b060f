// The controls of the main window, the text-refresh step, and the layout
// that places them: positions that depend on a label follow its width in the
// current language, and the pages grow with the window.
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
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyleOptionViewItem>
#include <QTextDocument>
#include <QTimer>
#include <QTreeWidget>
#include <utility>

#include "framework/DragEdit.h"
#include "framework/LogDlg.h"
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
// Height of the footer strip at the bottom left.
constexpr int kFooterHeight = 44;
// Width of one main tab button.
constexpr int kTabWidth = 116;

// The header's tab strip ends this far from the window's right edge.
constexpr int kHeaderRightMargin = 16;
// The panels' controls keep this distance from the window's left and right edges.
constexpr int kContentMargin = 20;
// Room below the log, the batch list and the option cards: the Save Log
// buttons and the footer stand there.
constexpr int kBottomRoom = 49;
// Distance of the Save Log buttons' tops from the page's bottom edge.
constexpr int kSaveLogFromBottom = 36;
// Tops of the log and of the batch list.
constexpr int kLogTop = 188;
constexpr int kListTop = 166;
// The maker's logo on the About panel, from the page's right and bottom edges.
constexpr int kLogoFromRight = 220;
constexpr int kLogoFromBottom = 117;
// The legal notice on the About panel ends this far from the page's right edge.
constexpr int kNoticeRightMargin = 63;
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
// Between a progress strip's caption and its percentage.
constexpr int kCaptionGap = 6;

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
TUlvoPanel* MakePage(QWidget* client) {
  auto* page = new TUlvoPanel(client, QStringLiteral("page"));
  page->setGeometry(0, kHeaderHeight, kMainFormWidth, kMainFormHeight - kHeaderHeight);
  return page;
}

// A progress strip at rect: the caption that names its gauge at its left with
// the percentage after it, the elapsed-time prompt at promptLeft with the time
// after it, the gauge across below them.
TUlvoPanel* MakeProgressStrip(QWidget* parent, const QRect& rect, int promptLeft, QLabel*& caption,
                              QLabel*& progress, QLabel*& prompt, QLabel*& elapsed, QProgressBar*& gauge) {
  auto* strip = new TUlvoPanel(parent, QStringLiteral("progress"));
  strip->setGeometry(rect);
  caption = MakeLabel(strip, kStripPadding, kStripLabelTop);
  progress = MakeLabel(strip, kStripPadding, kStripLabelTop);
  prompt = MakeLabel(strip, promptLeft, kStripLabelTop);
  elapsed = MakeLabel(strip, promptLeft + kElapsedAfterPrompt, kStripLabelTop, QStringLiteral("value"));
  gauge = MakeGauge(strip);
  gauge->setGeometry(kStripPadding, kGaugeTop, rect.width() - 2 * kStripPadding, kGaugeHeight);
  return strip;
}

}  // namespace

void TUlvoMainForm::CreateClientArea() {
  setObjectName(QStringLiteral("MainForm"));
  setStyleSheet(MainSkin());
  // On a screen smaller than the window's least size the panels scroll, so
  // that every control stays within reach.
  FClientScroll = new QScrollArea(this);
  FClientScroll->setObjectName(QStringLiteral("ClientScroll"));
  FClientScroll->setFrameShape(QFrame::NoFrame);
  FClientScroll->setWidgetResizable(false);
  palClient = new TUlvoPanel(nullptr, QStringLiteral("page"));
  palClient->resize(kMainFormWidth, kMainFormHeight);
  FClientScroll->setWidget(palClient);
}

void TUlvoMainForm::CreateHeader() {
  palHeader = new TUlvoPanel(palClient, QStringLiteral("header"));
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
  palRepairTab = MakePage(palClient);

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

  palProgress = MakeProgressStrip(palRepairTab, {20, 102, 915, 50}, 600, labFileProgressCaption, labProgress,
                                  labConsumedTimePrompt, labConsumedTime, Gauge);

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
  palBatchRepairTab = MakePage(palClient);

  palBatchProgress =
      MakeProgressStrip(palBatchRepairTab, {20, 80, 795, 50}, 480, labBatchProgressCaption, labBatchProgress,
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
  palOptionsTab = MakePage(palClient);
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
  palAboutTab = MakePage(palClient);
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
  labHomepage = MakeLabel(palAboutTab, 300, 248);  // 2 px up: its focus frame's room
  labSupportCenterPrompt = MakeLabel(palAboutTab, 152, 282, QStringLiteral("prompt"));
  labSupportCenter = MakeLabel(palAboutTab, 300, 280);
  labSupportEmailPrompt = MakeLabel(palAboutTab, 600, 282, QStringLiteral("prompt"));
  labEmail = MakeLabel(palAboutTab, 700, 280);
  labSupportEmailPrompt->hide();
  labEmail->hide();
  // The links are reached with Tab too, and show which one has the focus.
  for (QLabel* link : {labHomepage, labSupportCenter, labEmail}) {
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    link->setFocusPolicy(Qt::StrongFocus);
    link->setProperty("skinElement", QStringLiteral("link"));
  }
  connect(labHomepage, &QLabel::linkActivated, this, &TUlvoMainForm::labHomepageClick);
  connect(labSupportCenter, &QLabel::linkActivated, this, &TUlvoMainForm::labSupportCenterClick);
  connect(labEmail, &QLabel::linkActivated, this, &TUlvoMainForm::labEmailClick);
  imgLogo = MakeButton(palAboutTab, QStringLiteral("logo"), {735, 356, 200, 96});
  connect(imgLogo, &QPushButton::clicked, this, &TUlvoMainForm::imgLogoClick);
}

void TUlvoMainForm::CreateFooter() {
  palLeftFooter = new TUlvoPanel(palClient);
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

  SetLabel(labSelSrcFile, str::SSelSrcFileLabel);
  SetLabel(labSelDstFile, str::SSelDstFileLabel);
  OpenDialogFilter = str::SOpenFilter;
  SaveDialogFilter = str::SSaveFilter;
  // A running repair keeps its Stop caption in the new language.
  btnRepair->setText(FInRepair && !FInBatchRepair ? str::SStopRepairCaption : str::SStartRepairCaption);
  btnSrcMore->setText(QStringLiteral("..."));
  btnDstMore->setText(QStringLiteral("..."));
  btnMoreDir->setText(QStringLiteral("..."));
  // The percentages say what the gauges show, also after a change during or after a run.
  SetLabel(labProgress, FormatText(str::SGaugePercentCompleted, {Gauge->value()}));
  SetLabel(labConsumedTimePrompt, str::SConsumedTimePromptLabel);
  SetLabel(labRepairLogPrompt, str::SRepairLogPrompt);
  btnSaveLog->setText(str::SSaveLogCaption);
  btnHelp->setText(str::SHelpCaption);
  btnFacebook->setText(str::SFacebookCaption);
  btnFeedback->setText(str::SFeedbackCaption);
  btnRepairFiles->setText(FInBatchRepair ? str::SStopRepairCaption : str::SStartRepairCaption);
  // Log lines follow the language's writing direction and start at its side
  // (the plain-text log aligns as told, without mirroring "left" itself).
  QTextOption logOption = txtRepairLog->document()->defaultTextOption();
  logOption.setTextDirection(QGuiApplication::layoutDirection());
  logOption.setAlignment(QGuiApplication::layoutDirection() == Qt::RightToLeft ? Qt::AlignRight
                                                                               : Qt::AlignLeft);
  txtRepairLog->document()->setDefaultTextOption(logOption);

  SetLabel(labFileProgressCaption, str::SBatchFileProgressLabel);
  SetLabel(labBatchProgressCaption, str::SBatchTotalProgressLabel);
  SetLabel(labBatchProgress, FormatText(str::SGaugePercentCompleted, {BatchGauge->value()}));
  SetLabel(labBatchConsumedTimePrompt, str::SConsumedTimePromptLabel);
  SetLabel(labBatchFileListPrompt, str::SBatchFileListPromptLabel);
  FileList->setHeaderLabels(
      {str::SBatchSrcFileNameColumn, str::SBatchDstFileNameColumn, str::SBatchRepairStatusColumn});
  btnAddFiles->setText(str::SAddFilesCaption);
  btnSearchFiles->setText(str::SSearchFilesCaption);
  btnRemoveFiles->setText(str::SRemoveFilesCaption);
  btnRemoveAll->setText(str::SRemoveAllCaption);
  btnBatchSaveLog->setText(str::SSaveLogCaption);
  SaveLogDialog->ApplyTexts();

  SetLabel(labTempDir, str::STempDirPromptLabel);
  SetLabel(labBufSize, str::SInternalBufSizeLabel);
  SetLabel(labBufSizeUnit, str::SSizeByteUnit);
  chkAutoUpdate->setText(str::SAutoUpdate);
  chkAutoUpdate->adjustSize();
  SetLabel(labLanguage, str::SLanguagePromptLabel);

  SetLabel(labVersionPrompt, str::SVersionPrompt);
  SetLabel(labCopyright, FormatText(str::SCopyright, {QDate::currentDate().year()}));
  SetLabel(labHomepagePrompt, str::SHomepagePrompt);
  const QString homepage = FAppLang->LocalizeURL(ProgramUrls().product);
  labHomepage->setProperty("url", homepage);
  SetLabel(labHomepage, LinkHtml(homepage));
  SetLabel(labSupportCenterPrompt, str::SSupportCenterPrompt);
  const QString support = FAppLang->LocalizeURL(ProgramUrls().support);
  labSupportCenter->setProperty("url", support);
  SetLabel(labSupportCenter, LinkHtml(support));
  SetLabel(labSupportEmailPrompt, str::SSupportEmailPrompt);
  labEmail->setProperty("url", kSupportEmail);
  SetLabel(labEmail, LinkHtml(kSupportEmail));
  labCopyrightNotice->setText(str::SCopyrightNotice);
  btnFacebookImage->show();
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

  LayoutControls();
  // Only a running repair keeps its timer.
  if (!FInRepair) Timer->stop();
}

void TUlvoMainForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const TMirroredLayout layout(this);
  LayoutControls();
}

void TUlvoMainForm::FitClientArea() {
  FClientScroll->setGeometry(rect());
  // The panels take the window's size, but never less than the least size;
  // a scroll bar that shows takes its room from the other direction.
  const int barWidth = FClientScroll->verticalScrollBar()->sizeHint().width();
  const int barHeight = FClientScroll->horizontalScrollBar()->sizeHint().height();
  bool needsVertical = height() < kMainFormHeight;
  bool needsHorizontal = width() < kMainFormWidth;
  if (needsVertical && !needsHorizontal) needsHorizontal = width() - barWidth < kMainFormWidth;
  if (needsHorizontal && !needsVertical) needsVertical = height() - barHeight < kMainFormHeight;
  palClient->resize(std::max(kMainFormWidth, width() - (needsVertical ? barWidth : 0)),
                    std::max(kMainFormHeight, height() - (needsHorizontal ? barHeight : 0)));
}

void TUlvoMainForm::FitProgressCaptions() {
  // The current file's strip names its gauge only beside the whole batch's.
  labFileProgressCaption->setVisible(palProgress->parentWidget() == palBatchRepairTab);
  for (auto [caption, progress] : {std::pair{labFileProgressCaption, labProgress},
                                   std::pair{labBatchProgressCaption, labBatchProgress}}) {
    caption->adjustSize();
    // A tall script rises, rather than reach down onto the gauge.
    caption->move(caption->x(), std::min(kStripLabelTop, kGaugeTop - caption->height()));
    MoveLeft(progress, caption->isHidden() ? caption->x() : RightOf(caption) + kCaptionGap);
  }
}

void TUlvoMainForm::LayoutControls() {
  FitClientArea();
  const int clientWidth = palClient->width();
  const int pageHeight = palClient->height() - kHeaderHeight;
  const int contentRight = clientWidth - kContentMargin;
  for (TUlvoPanel* page : {palRepairTab, palBatchRepairTab, palOptionsTab, palAboutTab})
    page->setGeometry(0, kHeaderHeight, clientWidth, pageHeight);
  palHeader->resize(clientWidth, kHeaderHeight);
  palLeftFooter->move(0, palClient->height() - kFooterHeight);

  // The main tabs widen for long captions; the strip stays at the right end of the header.
  int tabsRight = 0;
  for (QPushButton* tab : {btnRepairTab, btnBatchRepairTab, btnOptionsTab, btnAboutTab}) {
    tab->setGeometry(tabsRight, tab->y(), FittedWidth(tab, kTabWidth, {tab->text()}), tab->height());
    tabsRight = RightOf(tab);
  }
  palRightHeader->setGeometry(clientWidth - kHeaderRightMargin - tabsRight, 0, tabsRight, kHeaderHeight);
  MoveLeft(btnFacebookImage, RightOf(btnAboutTab) - btnFacebookImage->width());

  // Repair panel. The Start button fits its Start and Stop captions; the
  // buttons left of it make room, and the boxes take what is left.
  const int startWidth =
      FittedWidth(btnRepair, kStartButtonWidth, {str::SStartRepairCaption, str::SStopRepairCaption});
  btnRepair->setGeometry(contentRight - startWidth, btnRepair->y(), startWidth, btnRepair->height());
  MoveLeft(btnSrcSearch, btnRepair->x() - kStartButtonGap - btnSrcSearch->width());
  MoveLeft(btnSrcMore, btnSrcSearch->x() - kSmallButtonGap - btnSrcMore->width());
  MoveLeft(btnDstMore, btnSrcMore->x());
  const int editLeft = std::max(RightOf(labSelSrcFile), RightOf(labSelDstFile)) + 7;
  txtSrcFile->setGeometry(editLeft, txtSrcFile->y(), btnSrcMore->x() - 3 - editLeft, txtSrcFile->height());
  txtDstFile->setGeometry(editLeft, txtDstFile->y(), txtSrcFile->width(), txtDstFile->height());
  txtRepairLog->setGeometry(kContentMargin, kLogTop, clientWidth - 2 * kContentMargin,
                            pageHeight - kLogTop - kBottomRoom);
  labRepairLogPrompt->move(labRepairLogPrompt->x(),
                           std::min(kLogPromptTop, txtRepairLog->y() - labRepairLogPrompt->height()));
  const int saveWidth = FittedWidth(btnSaveLog, kSaveLogWidth, {str::SSaveLogCaption});
  btnSaveLog->setGeometry(contentRight - saveWidth, pageHeight - kSaveLogFromBottom, saveWidth,
                          btnSaveLog->height());
  palProgress->setGeometry(txtRepairLog->x(), palProgress->y(), txtRepairLog->width(), palProgress->height());
  Gauge->resize(palProgress->width() - 2 * Gauge->x(), Gauge->height());
  // The footer buttons follow each other at the widths of their captions.
  int footerX = btnHelp->x();
  for (QPushButton* button : {btnHelp, btnFacebook, btnFeedback}) {
    button->setGeometry(footerX, button->y(), std::max(96, button->sizeHint().width() + 8), button->height());
    footerX = RightOf(button) + 6;
  }
  FitFooter();

  // Batch Repair panel. The button column takes its widest caption; the list
  // and its progress strip take the rest.
  labBatchFileListPrompt->move(labBatchFileListPrompt->x(),
                               std::min(kListPromptTop, kListTop - labBatchFileListPrompt->height()));
  int columnWidth =
      FittedWidth(btnRepairFiles, kBatchButtonWidth, {str::SStartRepairCaption, str::SStopRepairCaption});
  for (QPushButton* button : {btnAddFiles, btnSearchFiles, btnRemoveFiles, btnRemoveAll, btnBatchSaveLog}) {
    columnWidth = std::max(columnWidth, FittedWidth(button, kBatchButtonWidth, {button->text()}));
  }
  for (QPushButton* button :
       {btnRepairFiles, btnAddFiles, btnSearchFiles, btnRemoveFiles, btnRemoveAll, btnBatchSaveLog}) {
    button->setGeometry(contentRight - columnWidth, button->y(), columnWidth, button->height());
  }
  MoveTop(btnBatchSaveLog, pageHeight - kSaveLogFromBottom);
  FileList->setGeometry(kContentMargin, kListTop, btnAddFiles->x() - kBatchColumnGap - kContentMargin,
                        pageHeight - kListTop - kBottomRoom);
  FitFileListColumns();
  palBatchProgress->setGeometry(FileList->x(), palBatchProgress->y(), FileList->width(),
                                palBatchProgress->height());
  BatchGauge->resize(palBatchProgress->width() - 2 * BatchGauge->x(), BatchGauge->height());
  FitProgressCaptions();
  ShowElapsed(labConsumedTime, labConsumedTimePrompt, FInRepair ? NowInDays() - FStartTime : 0);
  ShowElapsed(labBatchConsumedTime, labBatchConsumedTimePrompt,
              FInBatchRepair ? NowInDays() - FBatchStartTime : 0);

  // Options panel. The sub-tabs take the longer caption's width; the cards beside them give way.
  const int subTabWidth =
      std::max(FittedWidth(btnOptionsSubTab, kSubTabWidth, {btnOptionsSubTab->text()}),
               FittedWidth(btnAdvOptionsSubTab, kSubTabWidth, {btnAdvOptionsSubTab->text()}));
  for (QPushButton* subTab : {btnOptionsSubTab, btnAdvOptionsSubTab})
    subTab->resize(subTabWidth, subTab->height());
  const int cardLeft = RightOf(btnOptionsSubTab) + kCardGap;
  for (TUlvoPanel* card : {palOptionsSubTab, palAdvOptionsSubTab}) {
    card->setGeometry(cardLeft, card->y(), contentRight - cardLeft, pageHeight - card->y() - kBottomRoom);
  }
  // The folder box gives way to a long caption, so that its browse button stays on the card.
  const int tempDirLeft = RightOf(labTempDir) + 8;
  const int tempDirRoom =
      palAdvOptionsSubTab->width() - labTempDir->x() - btnMoreDir->width() - 5 - tempDirLeft;
  txtTempDir->setGeometry(tempDirLeft, txtTempDir->y(), std::min(kTempDirBoxWidth, tempDirRoom),
                          txtTempDir->height());
  MoveLeft(btnMoreDir, RightOf(txtTempDir) + 5);
  MoveLeft(txtBufSize, RightOf(labBufSize) + 8);
  MoveLeft(labBufSizeUnit, RightOf(txtBufSize) + 5);
  MoveLeft(cmbLang, RightOf(labLanguage) + 8);

  // About panel.
  MoveLeft(labVersion, RightOf(labVersionPrompt) + 10);
  MoveLeft(labHomepage, RightOf(labHomepagePrompt) + 10);
  MoveLeft(labSupportCenter, RightOf(labSupportCenterPrompt) + 10);
  MoveLeft(labSupportEmailPrompt, RightOf(labSupportCenter) + 22);
  MoveLeft(labEmail, RightOf(labSupportEmailPrompt) + 10);
  labCopyrightNotice->resize(clientWidth - labCopyrightNotice->x() - kNoticeRightMargin,
                             labCopyrightNotice->height());
  imgLogo->move(clientWidth - kLogoFromRight, pageHeight - kLogoFromBottom);
}

void TUlvoMainForm::FitFileListColumns() {
  // The status column takes its widest text in this language, with room for
  // what the list's own measure adds (marks set above or below letters, the
  // fonts that draw them); the two path columns share the rest.
  constexpr int kStatusSlack = 16;
  FileList->ensurePolished();
  int statusWidth = FileList->header()->sectionSizeHint(kBatchStatusColumn);
  QStyleOptionViewItem option;
  option.initFrom(FileList);
  option.features |= QStyleOptionViewItem::HasDisplay;
  for (const QString* status : {&str::SStatusNotRepaired, &str::SStatusFailed, &str::SStatusRepaired,
                                &str::SStatusPartial, &str::SStatusAborted, &str::SStatusSkipped}) {
    option.text = *status;
    statusWidth = std::max(
        statusWidth,
        FileList->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), FileList).width() +
            kStatusSlack);
  }
  // Room for a vertical scroll bar is always kept; the last column stretches into it while there is none.
  const int room =
      FileList->maximumViewportSize().width() - FileList->verticalScrollBar()->sizeHint().width();
  const int pathWidth = std::max(0, (room - statusWidth) / 2);
  FileList->setColumnWidth(kBatchSourceColumn, pathWidth);
  FileList->setColumnWidth(kBatchTargetColumn, pathWidth);
  FileList->setColumnWidth(kBatchStatusColumn, statusWidth);
}

}  // namespace quillon
