// The framework on its own: helpers, the settings store, the window's hook
// order and panel switching, driven by a product that records its hooks.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "framework/CommandLine.h"
#include "framework/DialogFilter.h"
#include "framework/DragEdit.h"
#include "framework/ElapsedTime.h"
#include "framework/FileNames.h"
#include "framework/HtmlText.h"
#include "framework/UlvoMain.h"
#include "framework/UlvoMgfm.h"
#include "framework/UlvoMsgService.h"
#include "framework/UlvoPanel.h"
#include "framework/UlvoRegIni.h"
#include "framework/UlvoSetting.h"
#include "framework/UlvoSkin.h"
#include "framework/UlvoUpdate.h"
#include "localization/LangStrings.h"
#include "localization/ProgramName.h"
#include "localization/TextFormat.h"

namespace quillon {

namespace {

// A product that supplies the abstract hooks and records every hook call.
class TRecordingForm : public TUlvoMainForm {
 public:
  TRecordingForm() : TUlvoMainForm({QStringLiteral("Test"), QStringLiteral("1.2.3.4")}) {}
  ~TRecordingForm() override { FormDestroy(); }
  QStringList calls;
  bool tempDirReady = true;

 protected:
  bool IsTempDirReady(const QString&) override { return tempDirReady; }
  void HandleEngineMessage(int, const void*, bool& handled) override { handled = false; }
  QString GetTargetFileName(const QString& source) override { return source + QStringLiteral(".out"); }
  bool IsTargetFile() override { return true; }
  int DoRepair(const QString&, const QString&) override { return 1; }
  QString GetRepairSuccessText(const QString&, const QString&) override { return {}; }
  QDialog* CreateResultDialog(const QString&) override { return nullptr; }
  bool CanOpenFixedFile() override { return true; }
  void CreateProductObjects() override { calls << QStringLiteral("CreateProductObjects"); }
  void DestroyProductObjects() override { calls << QStringLiteral("DestroyProductObjects"); }
  void AddSettingInfo(QStringList&) override {}
  void ReadLangStrings(const TIniFile& file) override {
    calls << QStringLiteral("ReadLangStrings");
    TUlvoMainForm::ReadLangStrings(file);
  }
  void ApplyUIStrings() override {
    calls << QStringLiteral("ApplyUIStrings");
    TUlvoMainForm::ApplyUIStrings();
  }
  void LoadSettings() override {
    calls << QStringLiteral("LoadSettings");
    FSetting = std::make_unique<TUlvoSetting>();
    FSetting->LoadSetting();
    TUlvoMainForm::LoadSettings();
  }
  void SaveSettings() override {
    calls << QStringLiteral("SaveSettings");
    TUlvoMainForm::SaveSettings();
    FSetting->SaveSetting();
    FSetting.reset();
  }
  void BeforeShow() override { calls << QStringLiteral("BeforeShow"); }
  void AfterShow() override { calls << QStringLiteral("AfterShow"); }
  void MainTabChanged(int index) override { calls << QStringLiteral("MainTabChanged %1").arg(index); }
  void LanguageChanged() override { calls << QStringLiteral("LanguageChanged"); }
};

class TCountingUpdateCheck : public TUlvoUpdateCheck {
 public:
  explicit TCountingUpdateCheck(int* runs) : m_runs(runs) {}
  void Run(QWidget*) override { ++*m_runs; }

 private:
  int* m_runs;
};

QString ConfigFile() { return TUlvoRegIniFile::FileNameFor(GetRegAppName(ProgramPath())); }

// Gives one answer to every question and keeps the texts asked.
class TOneAnswer : public TUlvoMessageService {
 public:
  TMsgButton answer = TMsgButton::Yes;
  QStringList asked;
  TMsgButton Ask(QWidget*, TMsgType, const QString& text, TMsgButtons buttons) override {
    asked << text;
    return buttons.testFlag(TMsgButton::OK) ? TMsgButton::OK : answer;
  }
};

}  // namespace

class FrameworkTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QFile::remove(ConfigFile()); }

  void formatElapsedTime_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<double>("days");
    QTest::addColumn<QString>("text");
    const QString label = QStringLiteral("\"%d day(s)\" h \"hour(s)\" n \"minute(s) \"");
    QTest::newRow("zero") << label << 0.0 << QStringLiteral("0 day(s) 0 hour(s) 0 minute(s) ");
    QTest::newRow("1h05") << label << (65.0 / 1440) << QStringLiteral("0 day(s) 1 hour(s) 5 minute(s) ");
    QTest::newRow("1d 2h 5m") << label << (1 + 125.0 / 1440)
                              << QStringLiteral("1 day(s) 2 hour(s) 5 minute(s) ");
    QTest::newRow("seconds and ms") << QStringLiteral("s\"s\" z\"ms\"") << (61.25 / 86400)
                                    << QStringLiteral("1s 250ms");
    // Without its extra pair of quotes the label pattern loses its first and last quote.
    QTest::newRow("unquoted label") << QStringLiteral("%d day(s)\" h \"hour(s)\" n \"minute(s) ")
                                    << (65.0 / 1440) << QStringLiteral("0 day(0) h 1our(0) n mi5ute(0) ");
  }
  void formatElapsedTime() {
    QFETCH(QString, pattern);
    QFETCH(double, days);
    QFETCH(QString, text);
    QCOMPARE(FormatElapsedTime(pattern, days), text);
  }

  void commandLine_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("hasParams");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("open");
    QTest::addColumn<bool>("exit");
    QTest::newRow("none") << QStringList{} << false << QString() << false << false;
    QTest::newRow("only /O") << QStringList{QStringLiteral("/O")} << true << QString() << true << false;
    QTest::newRow("path and -e") << QStringList{QStringLiteral("/tmp/a.pdf"), QStringLiteral("-e")} << true
                                 << QStringLiteral("/tmp/a.pdf") << false << true;
    QTest::newRow("switches anywhere, first file wins")
        << QStringList{QStringLiteral("-o"), QStringLiteral("a.pdf"), QStringLiteral("/E"),
                       QStringLiteral("b.pdf")}
        << true << QStringLiteral("a.pdf") << true << true;
    QTest::newRow("dash options are no file") << QStringList{QStringLiteral("-x"), QStringLiteral("/Open")}
                                              << true << QStringLiteral("/Open") << false << false;
  }
  void commandLine() {
    QFETCH(QStringList, args);
    const TCommandLine line = ParseCommandLine(args);
    QTEST(line.hasParams, "hasParams");
    QTEST(line.file, "file");
    QTEST(line.openFixed, "open");
    QTEST(line.exitAfter, "exit");
  }

  void namesAndFormatting() {
    QCOMPARE(GetRegAppName(QStringLiteral("/opt/q/Tool64.exe")), QStringLiteral("Tool"));
    QCOMPARE(GetProgramNameNoExt(QStringLiteral("/opt/q/Tool64.exe")), QStringLiteral("Tool64"));
    QCOMPARE(RemoveFileExt(QStringLiteral("/a.b/c")), QStringLiteral("/a.b/c"));
    QCOMPARE(ExtractFileExt(QStringLiteral("/a/c.tar.PDF")), QStringLiteral(".PDF"));
    QCOMPARE(ExtractFileName(QStringLiteral("/a.b/c d.pdf")), QStringLiteral("c d.pdf"));
    QCOMPARE(ExtractFilePath(QStringLiteral("/a.b/c d.pdf")), QStringLiteral("/a.b/"));
    QCOMPARE(ExtractFilePath(QStringLiteral("out.pdf")), QString());
    QCOMPARE(FormatText(QStringLiteral("%u%% done, '%s', %.0n bytes"), {37, QStringLiteral("x"), 1234567}),
             QStringLiteral("37% done, 'x', 1,234,567 bytes"));
  }

  void htmlToText_data() {
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << "File 'a.pdf' done"
                           << "File 'a.pdf' done";
    QTest::newRow("line breaks in any case") << "one<BR>two<br>three"
                                             << "one\ntwo\nthree";
    QTest::newRow("tags with attributes") << "<B>x</B> <A HREF=\"https://h/\">site</A>"
                                          << "x site";
    QTest::newRow("a '<' without '>' ends the text") << "a<B>b</B> < c"
                                                     << "ab ";
  }
  void htmlToText() {
    QFETCH(QString, html);
    QTEST(HtmlToText(html), "text");
  }

  void dialogFilters() {
    const QString filter = QStringLiteral("Adobe PDF files (*.pdf)|*.pdf|All files (*.*)|*.*");
    QCOMPARE(DialogNameFilters(filter),
             (QStringList{QStringLiteral("Adobe PDF files (*.pdf)"), QStringLiteral("All files (*)")}));
    QCOMPARE(FilterDefaultExt(filter, 1), QStringLiteral("pdf"));
    QCOMPARE(FilterDefaultExt(filter, 2), QString());
    QCOMPARE(FilterDefaultExt(filter, 3), QString());
    const QString several = QStringLiteral("Documents|*.txt;*.doc|Logs (old)|*.log");
    QCOMPARE(DialogNameFilters(several),
             (QStringList{QStringLiteral("Documents (*.txt *.doc)"), QStringLiteral("Logs (*.log)")}));
    QCOMPARE(FilterDefaultExt(several, 1), QStringLiteral("txt"));
  }

  void storeKeepsTheFormOfEachValue() {
    QDir().mkpath(QFileInfo(ConfigFile()).absolutePath());
    QFile file(ConfigFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        "[Other]\nKeep=me\n[Misc]\nFalseText=\"0\"\nTrueText=\"1\"\nFalseNum=0\nTrueNum=1\n"
        "Junk=\"abc\"\nTextInt=\"700\"\nNumInt=800\nTrackingCode=news\n");
    file.close();
    TUlvoRegIniFile reg(GetRegAppName(ProgramPath()));
    QCOMPARE(reg.ReadBool(QStringLiteral("FalseText"), true), false);
    QCOMPARE(reg.ReadBool(QStringLiteral("TrueText"), false), true);
    QCOMPARE(reg.ReadBool(QStringLiteral("FalseNum"), true), false);
    QCOMPARE(reg.ReadBool(QStringLiteral("TrueNum"), false), true);
    QCOMPARE(reg.ReadInteger(QStringLiteral("Junk"), 5), 5);
    QCOMPARE(reg.ReadInteger(QStringLiteral("TextInt"), 0), 700);
    reg.WriteInteger(QStringLiteral("TextInt"), 701);
    reg.WriteInteger(QStringLiteral("NumInt"), 801);
    reg.WriteInteger(QStringLiteral("NewInt"), 9);
    reg.Flush();
    const TIniFile written(ConfigFile());
    QCOMPARE(written.ReadRaw(QStringLiteral("Misc"), QStringLiteral("TextInt")), QStringLiteral("\"701\""));
    QCOMPARE(written.ReadRaw(QStringLiteral("Misc"), QStringLiteral("NumInt")), QStringLiteral("801"));
    QCOMPARE(written.ReadRaw(QStringLiteral("Misc"), QStringLiteral("NewInt")), QStringLiteral("9"));
    QCOMPARE(written.ReadRaw(QStringLiteral("Other"), QStringLiteral("Keep")), QStringLiteral("me"));
    QCOMPARE(AddTrackingCode(QStringLiteral("https://h/p?x=1")),
             QStringLiteral("https://h/p?x=1?utm_source=news"));
  }

  void hookOrderAndNothingWrittenWhileRunning() {
    auto form = std::make_unique<TRecordingForm>();
    form->FormCreate({});
    QCOMPARE(form->calls,
             (QStringList{QStringLiteral("LoadSettings"), QStringLiteral("ReadLangStrings"),
                          QStringLiteral("CreateProductObjects"), QStringLiteral("ApplyUIStrings")}));
    QCOMPARE(form->minimumSize(), QSize(kMainFormWidth, kMainFormHeight));
    QVERIFY(!form->btnSearchFiles->isEnabled());  // no search installed
    QVERIFY(!form->btnSrcSearch->isEnabled());
    form->calls.clear();
    form->show();
    QCOMPARE(form->calls, (QStringList{QStringLiteral("BeforeShow"), QStringLiteral("MainTabChanged 1"),
                                       QStringLiteral("AfterShow")}));
    form->calls.clear();
    form->cmbLang->setCurrentIndex(2);
    QCOMPARE(form->calls, (QStringList{QStringLiteral("ReadLangStrings"), QStringLiteral("ApplyUIStrings"),
                                       QStringLiteral("LanguageChanged")}));
    QVERIFY(!QFile::exists(ConfigFile()));
    form.reset();
    QVERIFY(QFile::exists(ConfigFile()));
    QCOMPARE(TIniFile(ConfigFile()).ReadString(QStringLiteral("Misc"), QStringLiteral("Language"), {}),
             QStringLiteral("FRA"));
  }

  void updateCheckRunsOnceAfterTheFirstShowWhenEnabled() {
    for (const bool enabled : {true, false}) {
      int runs = 0;
      TRecordingForm form;
      form.SetUpdateCheck(std::make_unique<TCountingUpdateCheck>(&runs));
      form.FormCreate({});
      form.chkAutoUpdate->setChecked(enabled);
      form.show();
      QCOMPARE(runs, 0);  // posted, not called during the show
      QCoreApplication::processEvents();
      form.hide();
      form.show();
      QCoreApplication::processEvents();
      QCOMPARE(runs, enabled ? 1 : 0);
    }
  }

  // Keyboard focus shows on every kind of button of both skins: the picture
  // of a focused control differs from the one without focus.
  void focusedControlsShowAFrame() {
    TRecordingForm form;
    form.FormCreate({});
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.MainTabChange(3);
    form.SubTabChange(2);
    form.MainTabChange(1);
    QStringList unchanged;
    const auto compare = [&](QWidget* control, QWidget* elsewhere, const QString& name) {
      elsewhere->setFocus();
      const QImage without = control->grab().toImage();
      control->setFocus();
      QVERIFY2(QApplication::focusWidget() == control, qPrintable(name));
      if (control->grab().toImage() == without) unchanged << name;
    };
    for (QWidget* control :
         std::initializer_list<QWidget*>{form.btnRepairTab, form.btnRepair, form.btnSrcMore, form.btnSaveLog,
                                         form.btnHelp, form.btnFeedback, form.txtRepairLog}) {
      compare(control, form.txtSrcFile,
              control->metaObject()->className() + (u' ' + control->property("skinElement").toString()));
    }
    // A link is entered with Tab, which marks it.
    form.MainTabChange(4);
    form.imgLogo->setFocus();
    const QImage unfocusedLink = form.labHomepage->grab().toImage();
    form.labHomepage->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), form.labHomepage);
    if (form.labHomepage->grab().toImage() == unfocusedLink) unchanged << QStringLiteral("link");
    form.MainTabChange(3);
    compare(form.btnOptionsSubTab, form.btnRepairTab, QStringLiteral("option tab"));
    form.SubTabChange(2);
    compare(form.chkAutoUpdate, form.txtTempDir, QStringLiteral("check box"));
    TUlvoMsgForm dialog(&form, QStringLiteral("Done."), DialogSkin(), {});
    auto* other = new QPushButton(QStringLiteral("x"), &dialog);
    other->move(0, 0);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    compare(dialog.btnClose, other, QStringLiteral("dialog button"));
    QVERIFY2(unchanged.isEmpty(), qPrintable(unchanged.join(QStringLiteral(", "))));
  }

  // The window opens at its least size, never larger than the screen's free
  // area, centred in it; on a screen with less room (1600x1000 at twice the
  // scale, in the small-screen run of this test) its panels scroll, so that
  // the Start button and the About tab stay within reach.
  void opensWithinTheScreen() {
    TRecordingForm form;
    form.FormCreate({});
    form.show();
    const QRect screen = form.screen()->availableGeometry();
    QVERIFY(screen.contains(form.geometry()));
    QCOMPARE(form.size(), QSize(kMainFormWidth, kMainFormHeight).boundedTo(screen.size()));
    QCOMPARE(form.geometry().center(), screen.center());
    QVERIFY(form.palClient->width() >= kMainFormWidth && form.palClient->height() >= kMainFormHeight);
    auto* scroll = form.findChild<QScrollArea*>();
    QVERIFY(scroll);
    for (QWidget* control :
         {static_cast<QWidget*>(form.btnRepair), static_cast<QWidget*>(form.btnAboutTab)}) {
      scroll->ensureWidgetVisible(control, 0, 0);
      const QRect shown(control->mapTo(&form, QPoint(0, 0)), control->size());
      QVERIFY2(form.rect().contains(shown), control->metaObject()->className());
    }
    // Larger, the pages grow with the window: the log and the batch list take the room.
    if (screen.width() >= kMainFormWidth + 200 && screen.height() >= kMainFormHeight + 100) {
      const int logWidth = form.txtRepairLog->width();
      const int listHeight = form.FileList->height();
      form.resize(form.width() + 200, form.height() + 100);
      QCOMPARE(form.txtRepairLog->width(), logWidth + 200);
      QCOMPARE(form.FileList->height(), listHeight + 100);
      QCOMPARE(form.btnRepair->x() + form.btnRepair->width(), form.width() - 20);
    }
  }

  void panelSwitchAndFooter_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("footer");
    QTest::newRow("Repair") << 1 << QStringLiteral("help facebook feedback");
    QTest::newRow("Batch Repair") << 2 << QStringLiteral("help facebook feedback");
    QTest::newRow("Options") << 3 << QStringLiteral("help");
    QTest::newRow("About") << 4 << QString();
  }
  void panelSwitchAndFooter() {
    QFETCH(int, index);
    QFETCH(QString, footer);
    TRecordingForm form;
    form.FormCreate({});
    form.show();
    form.SubTabChange(2);
    form.MainTabChange(index);
    const QList<QWidget*> panels{form.palRepairTab, form.palBatchRepairTab, form.palOptionsTab,
                                 form.palAboutTab};
    for (int i = 0; i < panels.size(); ++i) QCOMPARE(panels[i]->isVisible(), i + 1 == index);
    QCOMPARE(form.GetActiveMainTabIndex(), index);
    QStringList shown;
    if (form.btnHelp->isVisible()) shown << QStringLiteral("help");
    if (form.btnFacebook->isVisible()) shown << QStringLiteral("facebook");
    if (form.btnFeedback->isVisible()) shown << QStringLiteral("feedback");
    QCOMPARE(shown.join(u' '), footer);
    QCOMPARE(form.palLeftFooter->isVisible(), index != 4);
    if (index == 3) {
      QVERIFY(form.palAdvOptionsSubTab->isVisible());  // the sub-panel whose button was last down
      QVERIFY(!form.palOptionsSubTab->isVisible());
      QCOMPARE(form.palLeftFooter->width(), form.btnHelp->x() + form.btnHelp->width());
    }
    if (index == 1) QCOMPARE(form.palLeftFooter->width(), form.btnFeedback->x() + form.btnFeedback->width());
  }

  // A product whose temporary folder is not ready: the folder is offered,
  // created on Yes, and its absence ends the repair or the batch.
  void missingTempFolder() {
    TOneAnswer answers;
    SetMessageService(&answers);
    QTemporaryDir tmp;
    const QString source = tmp.filePath(QStringLiteral("src.pdf"));
    QFile(source).open(QIODevice::WriteOnly);
    for (const bool create : {false, true}) {
      answers.answer = create ? TMsgButton::Yes : TMsgButton::No;
      answers.asked.clear();
      TRecordingForm form;
      form.FormCreate({});
      form.tempDirReady = false;
      const QString folder =
          tmp.filePath(create ? QStringLiteral("made/here/") : QStringLiteral("declined/"));
      form.txtTempDir->setText(folder);
      form.txtSrcFile->setText(source);
      form.txtDstFile->setText(tmp.filePath(QStringLiteral("out.pdf")));
      form.btnRepairClick();
      const QString offer =
          QStringLiteral("Temporary directory '%1' does not exist! Create it now?").arg(folder);
      QCOMPARE(answers.asked, QStringList{offer});
      QCOMPARE(QFileInfo(folder).isDir(), create);
      QCOMPARE(form.txtRepairLog->toPlainText().split(u'\n').last(),
               create ? QString(56, u'-') : QStringLiteral("Abort repairing file 'src.pdf'."));
      if (create) continue;
      answers.asked.clear();
      form.AddFileToList(source);
      form.btnRepairFilesClick();
      QCOMPARE(answers.asked, QStringList{offer});
      QCOMPARE(form.txtRepairLog->toPlainText().split(u'\n').last(),
               QStringLiteral("Batch repair process aborts."));  // the log is kept
      QCOMPARE(form.FileList->topLevelItem(0)->text(kBatchStatusColumn), QStringLiteral("Not Repaired"));
    }
    SetMessageService(nullptr);
  }

  void dropTakesTheFirstFileOnly() {
    struct TTestEdit : TDragEdit {
      using TDragEdit::dropEvent;
    } edit;
    edit.DragAccept(true);
    QStringList fired;
    connect(&edit, &TDragEdit::OnDropFile, this, [&](const QString& file) { fired << file; });
    const QString longPath = u'/' + QString(300, u'a');
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(longPath), QUrl::fromLocalFile(QStringLiteral("/second.pdf"))});
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    edit.dropEvent(&drop);
    QCOMPARE(fired, QStringList{longPath.left(kMaxDroppedPathLength)});
    QCOMPARE(edit.text(), fired.first());
  }

  void resultDialogGrowsWithItsMessage() {
    TUlvoMsgForm one(nullptr, QStringLiteral("plain text"), {});
    TUlvoMsgForm three(nullptr, QStringLiteral("one<BR>two<BR><B>three</B>"), {});
    one.show();
    three.show();
    QCOMPARE(one.windowTitle(), QStringLiteral("Information"));
    QCOMPARE(one.width(), three.width());
    QVERIFY(three.height() > one.height());
    for (TUlvoMsgForm* form : {&one, &three}) {
      QCOMPARE(form->btnClose->y(), form->labMsg->y() + form->labMsg->height() + 16);
      QCOMPARE(form->height(), form->labMsg->height() + form->btnClose->height() + 80);
    }
    QCOMPARE(TUlvoMsgForm::MessageHtml(QStringLiteral("<A HREF=\"mailto:x\">x</A>")),
             QStringLiteral("<A HREF=\"mailto:x\"><b><u>x</u></b></a>"));
    QTimer::singleShot(0, &one, [&] { one.btnClose->click(); });
    QCOMPARE(one.exec(), int(QDialog::Rejected));
  }
};

}  // namespace quillon

QTEST_MAIN(quillon::FrameworkTest)
#include "Framework_test.moc"
