// The product window: settings at start and exit, the command line, the
// engine binding, the single-file and batch repairs and the saved log, with
// the real engine, a scripted message service and a recording shell.
#include <sys/stat.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <tuple>

#include "framework/DragEdit.h"
#include "framework/HiddenMsgWnd.h"
#include "framework/LogDlg.h"
#include "framework/UlvoMgfm.h"
#include "framework/UlvoMsgService.h"
#include "framework/UlvoPanel.h"
#include "framework/UlvoRegIni.h"
#include "framework/UlvoShell.h"
#include "localization/AppLang.h"
#include "localization/IniFile.h"
#include "localization/LangStrings.h"
#include "localization/ProgramName.h"
#include "localization/TextFormat.h"
#include "product/MainFrm.h"
#include "product/Morvik.h"
#include "product/PasswordForm.h"
#include "product/Setting.h"
#include "testsupport/RecordingShell.h"
#include "testsupport/SampleDocuments.h"

namespace quillon {

namespace {

// Answers message boxes from a script, then with OK (or Yes) when the script
// is used up, and keeps what was asked.
class TScriptedAnswerer : public TUlvoMessageService {
 public:
  struct Asked {
    TMsgType type;
    QString text;
    TMsgButtons buttons;
  };
  QList<Asked> asked;
  QList<TMsgButton> script;
  TMsgButton Ask(QWidget*, TMsgType type, const QString& text, TMsgButtons buttons) override {
    asked.append({type, text, buttons});
    if (!script.isEmpty()) return script.takeFirst();
    return buttons.testFlag(TMsgButton::OK) ? TMsgButton::OK : TMsgButton::Yes;
  }
  QStringList Texts() const {
    QStringList texts;
    for (const Asked& one : asked) texts << one.text;
    return texts;
  }
};

QString ConfigFile() { return TUlvoRegIniFile::FileNameFor(GetRegAppName(ProgramPath())); }

QString ReadMisc(const QString& key) { return TIniFile(ConfigFile()).ReadRaw(QStringLiteral("Misc"), key); }

void Dispatch(TMainForm& form, int code, const std::u16string& text) {
  bool handled = false;
  form.DispatchEngineMessage(code, text.c_str(), handled);
}

// Documents of the verdicts the report tells apart.
QByteArray JunkBetweenObjects() {
  QByteArray pdf = kSmallPdf;
  return pdf.insert(pdf.indexOf("2 0 obj"), "#!~ not a PDF token at all ~!#\n");
}
// The tree promises four pages; the file ends after the second.
QByteArray CutAfterTwoPages() {
  const QByteArray pdf = MakeSamplePdf(4);
  return pdf.left(pdf.indexOf("8 0 obj"));
}
// Objects, but none of them a page.
constexpr char kNoPagePdf[] =
    "%PDF-1.4\n1 0 obj << /Title (Notes) >> endobj\n2 0 obj [1 2 3] endobj\ntrailer << /Info 1 0 R "
    ">>\n%%EOF\n";

QString Sep() { return QString(56, u'-'); }

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList BatchStatuses(const TMainForm& form) {
  QStringList statuses;
  for (int i = 0; i < form.FileList->topLevelItemCount(); ++i)
    statuses << form.FileList->topLevelItem(i)->text(kBatchStatusColumn);
  return statuses;
}

QList<TMsgButton> Answers(const QStringList& names) {
  static const QMap<QString, TMsgButton> kByName = {{QStringLiteral("Yes"), TMsgButton::Yes},
                                                    {QStringLiteral("No"), TMsgButton::No},
                                                    {QStringLiteral("Cancel"), TMsgButton::Cancel},
                                                    {QStringLiteral("NoToAll"), TMsgButton::NoToAll},
                                                    {QStringLiteral("YesToAll"), TMsgButton::YesToAll}};
  QList<TMsgButton> answers;
  for (const QString& name : names) answers << kByName.value(name);
  return answers;
}

// The five lines that open the log of one repair.
QStringList OpeningLines(const QString& source, const QString& target) {
  return {QStringLiteral("Start repair process ..."), Sep(),
          QStringLiteral("File to be repaired: '%1'; File size: %2 bytes")
              .arg(source, QLocale(QLocale::English).toString(QFileInfo(source).size())),
          QStringLiteral("Output fixed file as: '%1'").arg(target), Sep()};
}

// The summary of the report of an intact document of that many pages.
QStringList IntactSummary(int pages) {
  return {QStringLiteral("Pages recovered: %1 of %1").arg(pages),
          QStringLiteral("Damaged regions skipped: 0"),
          QStringLiteral("References lost: 0"),
          QStringLiteral("Fonts substituted: 0"),
          QStringLiteral("Page entries removed: 0"),
          QStringLiteral("The document was intact.")};
}

bool IsClosingBlock(const QStringList& lines, const QString& consumedPrefix, const QString& completes) {
  static const QRegularExpression time(
      QStringLiteral(" \\d+ day\\(s\\) \\d+ hour\\(s\\) \\d+ minute\\(s\\) \\d+ second\\(s\\) "
                     "\\d+ millisecond\\(s\\)\\.$"));
  return lines.size() == 5 && lines[0] == Sep() && lines[1].startsWith(consumedPrefix) &&
         time.match(lines[1].mid(consumedPrefix.size())).hasMatch() && lines[2] == Sep() &&
         lines[3] == completes && lines[4] == Sep();
}

}  // namespace

class MainFormTest : public QObject {
  Q_OBJECT

  TScriptedAnswerer* m_answerer = nullptr;
  TRecordingShell* m_shell = nullptr;
  std::unique_ptr<QTemporaryDir> m_tmp;
  // Closes every modal dialog the program opens, keeping the messages of
  // result dialogs; m_onDialog takes the next one instead.
  QTimer* m_closer = nullptr;
  QStringList m_results;
  std::function<void(QDialog*)> m_onDialog;
  QDialog* m_handled = nullptr;

  void CloseModalDialog() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || dialog == m_handled) return;
    // Handled outside this timer's slot, so that the timer also reaches a dialog the handler opens.
    if (m_onDialog) {
      m_handled = dialog;
      QTimer::singleShot(0, dialog, [this, dialog, handle = std::exchange(m_onDialog, {})] {
        handle(dialog);
        m_handled = nullptr;
      });
      return;
    }
    if (auto* result = qobject_cast<TUlvoMsgForm*>(dialog)) m_results << result->labMsg->text();
    dialog->reject();
  }

  std::unique_ptr<TMainForm> RepairForm(const QString& source, const QString& target) {
    auto form = Start();
    form->txtSrcFile->setText(source);
    form->txtDstFile->setText(target);
    return form;
  }

  // A path in the temporary folder; blank names stay blank.
  QString InTmp(const QString& name) const { return name.trimmed().isEmpty() ? name : m_tmp->filePath(name); }

  std::unique_ptr<TMainForm> Start(const QStringList& arguments = {}) {
    auto form = std::make_unique<TMainForm>();
    form->FormCreate(arguments);
    return form;
  }

  QString WriteFile(const QString& name, const QByteArray& bytes) {
    return WriteSampleFile(m_tmp->filePath(name), bytes);
  }

 private slots:
  void init() {
    QFile::remove(ConfigFile());
    m_answerer = new TScriptedAnswerer;
    SetMessageService(m_answerer);
    m_shell = new TRecordingShell;
    SetShellService(m_shell);
    m_tmp = std::make_unique<QTemporaryDir>();
    qputenv("TMPDIR", m_tmp->path().toLocal8Bit());
    m_results.clear();
    m_onDialog = {};
    m_closer = new QTimer;
    connect(m_closer, &QTimer::timeout, this, &MainFormTest::CloseModalDialog);
    m_closer->start(5);
  }
  void cleanup() {
    delete m_closer;
    SetMessageService(nullptr);
    delete m_answerer;
    SetShellService(nullptr);
    delete m_shell;
    m_tmp.reset();
  }

  void firstStartShowsTheDefaults() {
    auto form = Start();
    QVERIFY(form->chkOpenFixed->isChecked());  // the product's default wins
    QCOMPARE(form->cmbPDFVersion->currentText(), QStringLiteral("1.4"));
    QCOMPARE(form->txtBufSize->value(), 512);
    QVERIFY(form->chkAutoUpdate->isChecked());
    QCOMPARE(form->cmbLang->currentIndex(), 0);  // LANG=en_US: English
    QCOMPARE(form->txtTempDir->text(), QDir(QDir::tempPath()).canonicalPath() + u'/');
    QVERIFY(m_answerer->asked.isEmpty());
  }

  void settingsAreWrittenAtExitAndReadBack() {
    {
      auto form = Start();
      form->chkOpenFixed->setChecked(false);
      form->cmbPDFVersion->setCurrentIndex(7);
      form->txtBufSize->setValue(4096);
      form->chkAutoUpdate->setChecked(false);
      form->cmbLang->setCurrentIndex(3);
      QVERIFY(!QFile::exists(ConfigFile()));  // nothing is written while running
    }
    QCOMPARE(ReadMisc(QStringLiteral("OpenFixed")), QStringLiteral("\"0\""));
    QCOMPARE(ReadMisc(QStringLiteral("MinorVer")), QStringLiteral("7"));
    QCOMPARE(ReadMisc(QStringLiteral("BufSize")), QStringLiteral("4096"));
    QCOMPARE(ReadMisc(QStringLiteral("Language")), QStringLiteral("\"DEU\""));
    QVERIFY(!ReadMisc(QStringLiteral("ProductURL")).isEmpty());
    auto form = Start();
    QVERIFY(!form->chkOpenFixed->isChecked());
    QCOMPARE(form->cmbPDFVersion->currentIndex(), 7);
    QCOMPARE(form->txtBufSize->value(), 4096);
    QVERIFY(!form->chkAutoUpdate->isChecked());
    QCOMPARE(form->AppLang().CurLangInfo().LangStr, QStringLiteral("DEU"));
  }

  void storedValuesOutOfRangeOrInOtherForms() {
    QDir().mkpath(QFileInfo(ConfigFile()).absolutePath());
    QFile file(ConfigFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Misc]\nOpenFixed=0\nAutoUpdate=\"0\"\nMinorVer=12\nBufSize=\"999999\"\nLanguage=deu\n");
    file.close();
    {
      auto form = Start();
      QVERIFY(!form->chkOpenFixed->isChecked());
      QVERIFY(!form->chkAutoUpdate->isChecked());
      QCOMPARE(form->cmbPDFVersion->currentIndex(), -1);
      RepairOptionsStruct options{};
      form->GetRepairOptionsStruct(options);
      QCOMPARE(options.versionIndex, 4);  // nothing selected
      QCOMPARE(options.langId, quint16(1033));
      QCOMPARE(form->cmbLang->currentIndex(), 0);  // "deu" matches no code
    }
    QCOMPARE(ReadMisc(QStringLiteral("BufSize")), QStringLiteral("\"65536\""));  // a text stays a text
    QCOMPARE(ReadMisc(QStringLiteral("Language")), QStringLiteral("\"ENU\""));
    QCOMPARE(ReadMisc(QStringLiteral("MinorVer")), QStringLiteral("-1"));
  }

  void a64BuildSharesTheFrameworkValuesOnly() {
    const QString exe = QStringLiteral("/opt/q/Tool64");
    TSetting setting(exe);
    setting.LoadSetting();
    setting.BufSize = 100;
    setting.ProductBufSize = 200;
    setting.SaveSetting();
    const auto bufSize = [](const char* app) {
      return TIniFile(TUlvoRegIniFile::FileNameFor(QLatin1String(app)))
          .ReadRaw(QStringLiteral("Misc"), QStringLiteral("BufSize"));
    };
    QCOMPARE(bufSize("Tool"), QStringLiteral("100"));
    QCOMPARE(bufSize("Tool64"), QStringLiteral("200"));
    QVERIFY(!TIniFile(TUlvoRegIniFile::FileNameFor(QStringLiteral("Tool64")))
                 .HasKey(QStringLiteral("Misc"), QStringLiteral("AutoUpdate")));
  }

  void commandLineWithOnlyASwitch() {
    auto form = Start({QStringLiteral("/O")});
    QCOMPARE(m_answerer->asked.size(), 1);
    QCOMPARE(m_answerer->asked[0].type, TMsgType::Error);
    QCOMPARE(m_answerer->asked[0].text, QStringLiteral("Cannot open file ''!"));
    QVERIFY(form->chkOpenFixed->isChecked());  // as stored, not from the switch
    QVERIFY(!form->TerminateRequested());
  }

  void commandLineRepairsAtOnceAndEnds() {
    const QString source = WriteFile(QStringLiteral("doc.pdf"), kSmallPdf);
    auto form = Start({source, QStringLiteral("-e")});
    QVERIFY(form->isVisible());
    QCOMPARE(form->txtDstFile->text(), m_tmp->filePath(QStringLiteral("doc_fixed.pdf")));
    QVERIFY(m_shell->opened.isEmpty());        // no "O" switch: the fixed file was not opened
    QVERIFY(form->chkOpenFixed->isChecked());  // the stored option, for later repairs
    QVERIFY(!form->txtRepairLog->toPlainText().isEmpty());
    QVERIFY(!form->InRepair());
    QVERIFY(form->TerminateRequested());
    auto stays = Start({source});
    QVERIFY(!stays->TerminateRequested());
  }

  // The O switch opens this repair's result; the option as stored stays for later ones.
  void openSwitchHoldsForItsRepairOnly() {
    const QString source = WriteFile(QStringLiteral("doc.pdf"), kSmallPdf);
    {
      auto form = Start();
      form->chkOpenFixed->setChecked(false);
    }
    {
      auto form = Start({source, QStringLiteral("-o")});
      QCOMPARE(m_shell->opened,
               QList<QUrl>{QUrl::fromLocalFile(m_tmp->filePath(QStringLiteral("doc_fixed.pdf")))});
      QVERIFY(!form->chkOpenFixed->isChecked());
    }
    QCOMPARE(ReadMisc(QStringLiteral("OpenFixed")), QStringLiteral("\"0\""));
  }

  void linksOpenThroughTheShell() {
    QDir().mkpath(QFileInfo(ConfigFile()).absolutePath());
    QFile file(ConfigFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Misc]\nLanguage=DEU\nTrackingCode=app\nFacebookURL=https://social.example/q\n");
    file.close();
    {
      auto form = Start();
      form->labHomepageClick();
      form->btnFacebookClick();
      form->labEmailClick();
      form->FormHelp();
    }
    const TRecordingShell& shell = *m_shell;
    QCOMPARE(shell.opened.size(), 4);
    QCOMPARE(shell.opened[0].toString(),
             QStringLiteral("https://www.quillon.example/de/pdf-repair/?utm_source=app"));
    QCOMPARE(shell.opened[1].toString(), QStringLiteral("https://social.example/q?utm_source=app"));
    QCOMPARE(shell.opened[2].toString(), QStringLiteral("mailto:support@quillon.example"));
    QVERIFY(shell.opened[3].isLocalFile());
    QVERIFY(shell.opened[3].toLocalFile().endsWith(QStringLiteral("/Help/repairapp_product_tests_ENU.html")));
  }

  void engineCodes() {
    auto form = Start();
    const auto log = [&] { return form->txtRepairLog->toPlainText().split(u'\n'); };
    const QString separator(56, u'-');
    Dispatch(*form, CB_LOG, u"-");
    Dispatch(*form, CB_LOG, u"--");
    Dispatch(*form, CB_LOG, u" -");
    Dispatch(*form, CB_ERROR, u"Error 1: bad");
    QCOMPARE(log(), (QStringList{separator, QStringLiteral("--"), QStringLiteral(" -"), separator,
                                 QStringLiteral("Error 1: bad"), separator}));
    const std::u16string started = u"/x.pdf";
    TMainForm* slot = form.get();
    QCOMPARE(EngineCallback(CB_STARTED, started.c_str(), &slot), 0);
    QCOMPARE(EngineCallback(CB_QUERY_STOP, nullptr, &slot), 0);
    QCOMPARE(log().size(), 6);
    Dispatch(*form, CB_ALERT, u"Look!");
    QCOMPARE(m_answerer->asked.size(), 1);
    QCOMPARE(m_answerer->asked[0].type, TMsgType::Information);
    QCOMPARE(m_answerer->asked[0].buttons, TMsgButtons(TMsgButton::OK));

    const uint8_t percent = 37;
    QCOMPARE(EngineCallback(CB_PROGRESS, &percent, &slot), 0);
    QCOMPARE(form->Gauge->value(), 37);
    QCOMPARE(form->labProgress->text(), QStringLiteral("37% completed"));
    form->labProgress->setText(QStringLiteral("unchanged"));
    EngineCallback(CB_PROGRESS, &percent, &slot);
    QCOMPARE(form->labProgress->text(), QStringLiteral("unchanged"));

    // The hidden message object delivers the same codes as events.
    const std::u16string line = u"by event";
    TEngineMessageEvent event(CB_LOG, line.c_str());
    QCoreApplication::sendEvent(form->GetHFormWnd(), &event);
    QCOMPARE(log().last(), QStringLiteral("by event"));
  }

  void realRepairReportsAndCleansUp() {
    const QString source = WriteFile(QStringLiteral("small.pdf"), kSmallPdf);
    const QString target = m_tmp->filePath(QStringLiteral("small_fixed.pdf"));
    auto form = Start();
    form->BeginRepair(source, target);
    QCOMPARE(form->DoRepair(source, target), 1);
    // The opening lines, one line per engine stage, then the summary of the engine's report.
    QCOMPARE(form->LogLines().size(), 5 + 3 + 6);
    QVERIFY(form->Report());
    QCOMPARE(form->Gauge->value(), 100);
    QVERIFY(!form->Reports().isEmpty());
    QVERIFY(!form->Reports().contains(target));
    const QStringList reported = form->Reports();
    for (const QString& path : reported) QVERIFY2(QFile::exists(path), qPrintable(path));
    form->EndRepair();
    QVERIFY(form->Reports().isEmpty());
    for (const QString& path : reported) QVERIFY2(!QFile::exists(path), qPrintable(path));
  }

  // Events run inside the repair: a second click on the start button asks
  // whether to stop, and a Yes stops the running repair.
  void secondClickDuringARepairStopsIt() {
    auto form = Start();
    form->txtSrcFile->setText(WriteFile(QStringLiteral("small.pdf"), kSmallPdf));
    form->txtSrcFileChange();
    bool lockedWhileRunning = false;
    QTimer::singleShot(0, form.get(), [&] {
      lockedWhileRunning = form->InRepair() && !form->txtSrcFile->isEnabled() &&
                           !form->btnAddFiles->isEnabled() && !form->btnRepairFiles->isEnabled();
      form->btnRepair->click();
    });
    form->btnRepairClick();
    QVERIFY(lockedWhileRunning);
    const QString aborted = QStringLiteral("User aborts the repair process.");
    QCOMPARE(
        m_answerer->Texts(),
        (QStringList{QStringLiteral("The repair process is still in progress. Are you sure to abort it?"),
                     aborted}));
    QCOMPARE(m_answerer->asked[0].type, TMsgType::Warning);
    QCOMPARE(m_answerer->asked[0].buttons, TMsgButton::Yes | TMsgButton::No);
    QVERIFY(!form->txtRepairLog->toPlainText().contains(QStringLiteral("Output the fixed file.")));
    QVERIFY(form->LogLines().contains(QStringLiteral("Failed: the repair was cancelled.")));
    QCOMPARE(form->LogLines().last(), aborted);
    QVERIFY(m_shell->opened.isEmpty());  // "open when finished" is on, but nothing was finished
    QVERIFY(m_results.isEmpty());
    QVERIFY(!form->InRepair());
    QVERIFY(form->txtSrcFile->isEnabled());
    QVERIFY(form->btnRepairFiles->isEnabled());
    QCOMPARE(form->btnRepair->text(), QStringLiteral("&Start Repair"));
  }

  void proposedOutputName_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::newRow("extension kept in its case") << "/d/Report.PDF"
                                                << "/d/Report_fixed.PDF";
    QTest::newRow("dot in a folder, none in the name") << "/d.old/Report"
                                                       << "/d.old/Report_fixed";
    QTest::newRow("last dot of the name") << "/a.b/c.tar.pdf"
                                          << "/a.b/c.tar_fixed.pdf";
    QTest::newRow("name ending in a dot") << "Report."
                                          << "Report_fixed.";
    QTest::newRow("backslash is no separator") << "/d/a.b\\c"
                                               << "/d/a_fixed.b\\c";
  }
  void proposedOutputName() {
    QFETCH(QString, source);
    QFETCH(QString, target);
    auto form = Start();
    QCOMPARE(form->GetTargetFileName(source), target);
    form->txtDstFile->setText(QStringLiteral("typed by the user"));
    form->txtSrcFileDropFile(source);  // a drop proposes, as typing does
    QCOMPARE(form->txtSrcFile->text(), source);
    QCOMPARE(form->txtDstFile->text(), target);
    form->txtSrcFile->clear();
    form->txtSrcFileChange();
    QCOMPARE(form->txtDstFile->text(), target);  // clearing the source keeps the output
  }

  // The checks and questions before the engine runs, in their order.
  void startChecks_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("targetExists");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<QString>("outcome");  // "nothing started", "aborted" or "repaired"
    const QString notStarted = QStringLiteral("nothing started");
    const QString aborted = QStringLiteral("aborted");
    const QString repaired = QStringLiteral("repaired");
    const QString warning1 =
        QStringLiteral("Warning 1: A file named 'out.pdf' already exists. Overwrite it?");
    const QString warning4 = QStringLiteral(
        "Warning 4: The path '{tmp}/new/deeper/' for destination file 'out.pdf' does not exist. "
        "Create it?");
    QTest::newRow("blank source") << "   "
                                  << "out.pdf" << false << QStringList{}
                                  << QStringList{"Please select or input the file to be repaired!"}
                                  << notStarted;
    QTest::newRow("missing source")
        << "missing.pdf"
        << "out.pdf" << false << QStringList{}
        << QStringList{"'missing.pdf' does not exist! Please select an existing file!"} << notStarted;
    QTest::newRow("source with a trailing blank is checked as typed")
        << "doc.pdf "
        << "out.pdf" << false << QStringList{}
        << QStringList{"'doc.pdf ' does not exist! Please select an existing file!"} << notStarted;
    QTest::newRow("blank output") << "doc.pdf"
                                  << " " << false << QStringList{}
                                  << QStringList{"Please input the fixed file name!"} << notStarted;
    QTest::newRow("existing output, No")
        << "doc.pdf"
        << "out.pdf" << true << QStringList{"No"} << QStringList{warning1} << aborted;
    QTest::newRow("existing output, Yes")
        << "doc.pdf"
        << "out.pdf" << true << QStringList{"Yes"} << QStringList{warning1} << repaired;
    QTest::newRow("missing folder, No")
        << "doc.pdf"
        << "new/deeper/out.pdf" << false << QStringList{"No"} << QStringList{warning4} << aborted;
    QTest::newRow("missing folder, Yes: created")
        << "doc.pdf"
        << "new/deeper/out.pdf" << false << QStringList{"Yes"} << QStringList{warning4} << repaired;
  }
  void startChecks() {
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(bool, targetExists);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, questions);
    QFETCH(QString, outcome);
    WriteFile(QStringLiteral("doc.pdf"), kSmallPdf);
    if (targetExists) WriteFile(target, "old");
    m_answerer->script = Answers(answers);
    auto form = RepairForm(InTmp(source), InTmp(target));
    form->btnRepairClick();

    for (QString& question : questions) question.replace(QStringLiteral("{tmp}"), m_tmp->path());
    const QStringList log = form->LogLines();
    QCOMPARE(m_answerer->Texts().mid(0, questions.size()), questions);
    if (outcome == QStringLiteral("nothing started")) {
      QCOMPARE(m_answerer->asked.size(), 1);
      QCOMPARE(m_answerer->asked[0].type, TMsgType::Information);
      QVERIFY(log.isEmpty());
    } else if (outcome == QStringLiteral("aborted")) {
      QCOMPARE(m_answerer->asked.size(), 1);
      QCOMPARE(m_answerer->asked[0].type, TMsgType::Confirmation);
      QCOMPARE(log, OpeningLines(InTmp(source), InTmp(target))
                        << QStringLiteral("Abort repairing file 'doc.pdf'."));
      QVERIFY(!QFileInfo::exists(m_tmp->filePath(QStringLiteral("new"))));
    } else {
      QVERIFY(ReadAll(InTmp(target)).startsWith("%PDF-"));
      QCOMPARE(m_results.size(), 1);
    }
    if (targetExists && outcome != QStringLiteral("repaired"))
      QCOMPARE(ReadAll(InTmp(target)), QByteArray("old"));
    QVERIFY(!form->InRepair());
    QCOMPARE(form->btnRepair->text(), QStringLiteral("&Start Repair"));
    QVERIFY(form->txtSrcFile->isEnabled());
  }

  void realRepairPlacesTheFileAndOpensItWhenAsked() {
    for (const bool open : {true, false}) {
      const QString source = WriteFile(QStringLiteral("doc.pdf"), kSmallPdf);
      const QString target = m_tmp->filePath(QStringLiteral("doc_fixed.pdf"));
      QFile::remove(target);
      m_shell->opened.clear();
      m_results.clear();
      auto form = RepairForm(source, target);
      form->chkOpenFixed->setChecked(open);
      form->btnRepairClick();

      const QStringList log = form->LogLines();
      QCOMPARE(log.size(), 5 + 3 + 6 + 5 + 3);
      QCOMPARE(log.mid(0, 5), OpeningLines(source, target));
      QCOMPARE(log.mid(5, 3), (QStringList{QStringLiteral("Read and analyze the source file..."),
                                           QStringLiteral("Repair the source file."),
                                           QStringLiteral("Output the fixed file.")}));
      QCOMPARE(log.mid(8, 6), IntactSummary(1));
      QVERIFY(IsClosingBlock(log.mid(14, 5), QStringLiteral("Consumed time:"),
                             QStringLiteral("Repair process completes.")));
      QCOMPARE(log.mid(19),
               (QStringList{QStringLiteral("File '%1' has been repaired successfully!").arg(source),
                            QStringLiteral("The document was intact."),
                            QStringLiteral("Pages recovered: 1 of 1")}));
      QCOMPARE(m_results.size(), 1);  // the result dialog, no message box
      QVERIFY(m_answerer->asked.isEmpty());
      QCOMPARE(m_shell->opened, open ? QList<QUrl>{QUrl::fromLocalFile(target)} : QList<QUrl>{});
      QProcess qpdf;
      qpdf.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), target});
      QVERIFY(qpdf.waitForFinished());
      QCOMPARE(qpdf.exitCode(), 0);
      // No engine file and no temporary copy is left behind.
      QCOMPARE(QDir(m_tmp->path()).entryList(QDir::Files | QDir::Hidden),
               (QStringList{QStringLiteral("doc.pdf"), QStringLiteral("doc_fixed.pdf")}));
    }
  }

  void failedRepairLeavesTheOutputAlone() {
    const QString source = WriteFile(QStringLiteral("bad.pdf"), kDamagedPdf);
    const QString target = WriteFile(QStringLiteral("out.pdf"), "old");
    auto form = RepairForm(source, target);
    form->btnRepairClick();
    const QString failed = QStringLiteral("Fail to repair file '%1'!").arg(source);
    QCOMPARE(m_answerer->Texts().last(), failed);
    QCOMPARE(m_answerer->asked.last().type, TMsgType::Information);
    QCOMPARE(form->LogLines().last(), failed);
    QCOMPARE(ReadAll(target), QByteArray("old"));
    QVERIFY(m_shell->opened.isEmpty());
    QVERIFY(m_results.isEmpty());
  }

  // The engine succeeds but its file cannot take the output's place (a
  // folder stands there): the run is a failure and the log says why.
  void failedPlacementIsAFailure() {
    const QString source = WriteFile(QStringLiteral("doc.pdf"), kSmallPdf);
    const QString target = m_tmp->filePath(QStringLiteral("out.pdf"));
    QVERIFY(QDir().mkdir(target));
    auto form = RepairForm(source, target);
    form->btnRepairClick();
    const QStringList log = form->LogLines();
    QVERIFY2(log.filter(QStringLiteral("Cannot save the fixed file as '%1': ").arg(target)).size() == 1,
             qPrintable(log.join(u'\n')));
    QCOMPARE(log.last(), QStringLiteral("Fail to repair file '%1'!").arg(source));
    QVERIFY(QFileInfo(target).isDir());
    QVERIFY(m_shell->opened.isEmpty());
    QCOMPARE(QDir(m_tmp->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("doc.pdf")});
  }

  void theSourceIsNeverTheOutput_data() {
    QTest::addColumn<QString>("target");
    QTest::newRow("the same name") << "doc.pdf";
    QTest::newRow("through a link") << "link.pdf";
    QTest::newRow("through dir/..") << "sub/../doc.pdf";
  }
  void theSourceIsNeverTheOutput() {
    QFETCH(QString, target);
    const QString source = WriteFile(QStringLiteral("doc.pdf"), kSmallPdf);
    QVERIFY(QFile::link(source, m_tmp->filePath(QStringLiteral("link.pdf"))));
    QVERIFY(QDir(m_tmp->path()).mkdir(QStringLiteral("sub")));
    auto form = RepairForm(source, m_tmp->filePath(target));
    form->btnRepairClick();
    QCOMPARE(
        m_answerer->Texts(),
        QStringList{QStringLiteral("'%1' is the file to be repaired itself! Please input another name for "
                                   "the fixed file!")
                        .arg(m_tmp->filePath(target))});
    QVERIFY(form->LogLines().isEmpty());  // refused before anything started
    QCOMPARE(ReadAll(source), QByteArray(kSmallPdf));
  }

  void batchGivesEveryRowItsStatus() {
    auto form = Start();
    const QStringList sources{
        WriteFile(QStringLiteral("a.pdf"), kSmallPdf), m_tmp->filePath(QStringLiteral("missing.pdf")),
        WriteFile(QStringLiteral("bad.pdf"), kDamagedPdf), WriteFile(QStringLiteral("b.pdf"), kSmallPdf)};
    for (const QString& source : sources) QVERIFY(form->AddFileToList(source));
    form->btnRepairFilesClick();

    QCOMPARE(BatchStatuses(*form), (QStringList{"Repaired", "Failed", "Failed", "Repaired"}));
    const QString total = QStringLiteral("2 file(s) repaired completely, 0 in part, 2 failed, 0 skipped.");
    // The missing file stops nothing: its error is in the log, the total is the only box.
    QCOMPARE(m_answerer->Texts(), QStringList{total});
    QVERIFY(m_results.isEmpty());
    QVERIFY(m_shell->opened.isEmpty());
    const QStringList log = form->LogLines();
    QCOMPARE(log.mid(0, 5),
             (QStringList{QStringLiteral("Start batch repair process ..."), Sep(),
                          QStringLiteral("Total file(s) to be repaired: 4."), Sep(), QString()}));
    QVERIFY(IsClosingBlock(log.mid(log.size() - 6, 5), QStringLiteral("Batch repair consumed time:"),
                           QStringLiteral("Batch repair process completes.")));
    QCOMPARE(log.last(), total);
    QCOMPARE(log.filter(QStringLiteral("Start repair process ...")).size(), 4);
    QCOMPARE(log.filter(QStringLiteral("Fail to repair file '%1'!").arg(sources[1])).size(), 1);
    QCOMPARE(log.filter(sources[1]).size(), 3);  // the opening line, the engine's error once, the result
    QCOMPARE(log.filter(QStringLiteral("File '%1' has been repaired successfully!").arg(sources[3])).size(),
             1);
    QVERIFY(ReadAll(m_tmp->filePath(QStringLiteral("a_fixed.pdf"))).startsWith("%PDF-"));
    QVERIFY(!QFileInfo::exists(m_tmp->filePath(QStringLiteral("bad_fixed.pdf"))));
    QCOMPARE(form->BatchGauge->value(), 100);
    QCOMPARE(form->btnRepairFiles->text(), QStringLiteral("&Start Repair"));
    QVERIFY(form->btnRepair->isEnabled());
    QVERIFY(form->btnAddFiles->isEnabled());
  }

  // In a batch the output's errors go to the log and the batch goes on: a
  // folder that cannot be made (a file stands where it would be), a
  // destination that cannot be placed (a FIFO). The questions (make the
  // folder? replace the existing name?) and the total are the only boxes.
  void batchOutputErrorsGoToTheLog() {
    auto form = Start();
    const QString blocker = WriteFile(QStringLiteral("blocker"), kSmallPdf);
    const QString fifo = m_tmp->filePath(QStringLiteral("fifo.pdf"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const char* name : {"a.pdf", "b.pdf", "c.pdf"})
      QVERIFY(form->AddFileToList(WriteFile(QString::fromLatin1(name), kSmallPdf)));
    form->FileList->topLevelItem(0)->setText(kBatchTargetColumn, blocker + QStringLiteral("/sub/a.pdf"));
    form->FileList->topLevelItem(1)->setText(kBatchTargetColumn, fifo);
    form->btnRepairFilesClick();

    QCOMPARE(BatchStatuses(*form), (QStringList{"Skipped", "Failed", "Repaired"}));
    const QStringList boxes = m_answerer->Texts();
    QVERIFY2(boxes.size() == 3, qPrintable(boxes.join(QStringLiteral(" | "))));
    QVERIFY2(boxes[0].startsWith(QStringLiteral("Warning 4:")), qPrintable(boxes[0]));
    QVERIFY2(boxes[1].startsWith(QStringLiteral("Warning 1:")), qPrintable(boxes[1]));
    QCOMPARE(boxes[2], QStringLiteral("1 file(s) repaired completely, 0 in part, 1 failed, 1 skipped."));
    const QStringList log = form->LogLines();
    QCOMPARE(log.filter(QStringLiteral("Cannot create the directory")).size(), 1);
    QCOMPARE(log.filter(QStringLiteral("is not a regular file")).size(), 1);
  }

  // The engine's report decides what the user is told and whether a document is placed: the summary
  // in the log (and in the saved log), the result dialog for a document, a box for a failure.
  void reportDecidesTheResult_data() {
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("pages");    // the summary's first line
    QTest::addColumn<QString>("verdict");  // its last
    QTest::addColumn<QString>("result");   // the result dialog's first line, or the box
    QTest::addColumn<bool>("placed");
    const QString success = QStringLiteral("File '%1' has been repaired successfully!");
    const QString incomplete = QStringLiteral("File '%1' has been repaired, but not completely!");
    const QString fail = QStringLiteral("Fail to repair file '%1'!");
    const QString partial =
        QStringLiteral("The repair is partial: pages, their content or their fonts are missing.");
    QTest::newRow("intact") << QByteArray(kSmallPdf) << "Pages recovered: 1 of 1"
                            << "The document was intact." << success << true;
    QTest::newRow("junk between objects") << JunkBetweenObjects() << "Pages recovered: 1 of 1"
                                          << "Damage was found and repaired." << success << true;
    QTest::newRow("a page's content lost")
        << MakeSamplePdf(3, {2}) << "Pages recovered: 3 of 3" << partial << incomplete << true;
    QTest::newRow("cut after two of four pages")
        << CutAfterTwoPages() << "Pages recovered: 2 of 4" << partial << incomplete << true;
    QTest::newRow("nothing of a PDF")
        << QByteArray(kDamagedPdf) << "Pages recovered: 0 of 0"
        << "Failed: no PDF object could be read from the file." << fail << false;
    QTest::newRow("no page") << QByteArray(kNoPagePdf) << "Pages recovered: 0 of 0"
                             << "Failed: no page of the document could be found." << fail << false;
  }
  void reportDecidesTheResult() {
    QFETCH(QByteArray, document);
    QFETCH(QString, pages);
    QFETCH(QString, verdict);
    QFETCH(QString, result);
    QFETCH(bool, placed);
    const QString source = WriteFile(QStringLiteral("doc.pdf"), document);
    const QString target = m_tmp->filePath(QStringLiteral("doc_fixed.pdf"));
    auto form = RepairForm(source, target);
    form->chkOpenFixed->setChecked(false);
    form->btnRepairClick();

    const QStringList log = form->LogLines();
    const qsizetype summary = log.indexOf(pages);
    QVERIFY2(summary > 0, qPrintable(log.join(u'\n')));
    QCOMPARE(log.value(summary + 5), verdict);
    QCOMPARE(log.value(summary + 6), Sep());  // the closing lines follow
    if (placed) {
      QCOMPARE(m_results.size(), 1);
      QTextDocument shown;
      shown.setHtml(m_results[0]);
      QCOMPARE(shown.toPlainText().split(u'\n'), (QStringList{result.arg(source), verdict, pages}));
      QVERIFY(m_answerer->asked.isEmpty());
    } else {
      QVERIFY(m_results.isEmpty());
      QCOMPARE(m_answerer->Texts(), QStringList{result.arg(source)});
    }
    QCOMPARE(QFileInfo::exists(target), placed);
    const QString saved = m_tmp->filePath(QStringLiteral("repair.log"));
    QVERIFY(form->SaveLog(saved, false));
    QVERIFY(ReadAll(saved).contains((pages + QStringLiteral("\r\n")).toUtf8()));
  }

  // A batch row shows what its report says: repaired, in part, or failed when no page came back.
  void batchStatusesFollowTheReport() {
    auto form = Start();
    for (const auto& [name, bytes] : {std::pair{"whole.pdf", QByteArray(kSmallPdf)},
                                      {"lost.pdf", MakeSamplePdf(3, {2})},
                                      {"empty.pdf", QByteArray(kNoPagePdf)}})
      QVERIFY(form->AddFileToList(WriteFile(QString::fromLatin1(name), bytes)));
    form->btnRepairFilesClick();
    QCOMPARE(BatchStatuses(*form), (QStringList{"Repaired", "Partial", "Failed"}));
    const QString total = QStringLiteral("1 file(s) repaired completely, 1 in part, 1 failed, 0 skipped.");
    QCOMPARE(m_answerer->Texts(), QStringList{total});
    QCOMPARE(form->LogLines().last(), total);
    QVERIFY(QFileInfo::exists(m_tmp->filePath(QStringLiteral("lost_fixed.pdf"))));
    QVERIFY(!QFileInfo::exists(m_tmp->filePath(QStringLiteral("empty_fixed.pdf"))));
  }

  // The report's text as the engine sends it: every count of the summary, the reasons, and a text this
  // program cannot read, which adds nothing.
  void reportSummaryLines_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("not decrypted")
        << QByteArray(
               R"({"version":1,"verdict":"partial","failure":"none","pages":{"written":2,"promised":5},)"
               R"("skipped":{"count":3,"items":[]},"unresolvedReferences":{"count":4,"items":[]},)"
               R"("corrections":{"fontsSubstituted":1,"pageEntries":2},)"
               R"("decryption":{"encrypted":true,"decrypted":false}})")
        << QStringList{"Pages recovered: 2 of 5",
                       "Damaged regions skipped: 3",
                       "References lost: 4",
                       "Fonts substituted: 1",
                       "Page entries removed: 2",
                       "The repair is partial: pages, their content or their fonts are missing.",
                       "The document is encrypted and could not be decrypted."};
    const QStringList none{"Pages recovered: 0 of 0", "Damaged regions skipped: 0", "References lost: 0",
                           "Fonts substituted: 0", "Page entries removed: 0"};
    QTest::newRow("cancelled") << QByteArray(R"({"version":1,"verdict":"failed","failure":"stopped"})")
                               << none + QStringList{"Failed: the repair was cancelled."};
    QTest::newRow("an error") << QByteArray(R"({"version":1,"verdict":"failed","failure":"error"})")
                              << none + QStringList{"Failed: the repair was ended by an error."};
    QTest::newRow("a later version") << QByteArray(R"({"version":2,"verdict":"intact"})") << QStringList{};
    QTest::newRow("an unknown verdict") << QByteArray(R"({"version":1,"verdict":"fine"})") << QStringList{};
    QTest::newRow("no JSON") << QByteArray("{\"version\":1,") << QStringList{};
  }
  void reportSummaryLines() {
    QFETCH(QByteArray, json);
    QFETCH(QStringList, lines);
    auto form = Start();
    bool handled = false;
    QCOMPARE(form->DispatchEngineMessage(CB_REPORT, json.constData(), handled), false);
    QVERIFY(handled);
    QCOMPARE(form->LogLines(), lines);
    QCOMPARE(form->Report().has_value(), !lines.isEmpty());
  }

  // Every row's output exists already, so every row asks Warning 1.
  void batchRemembersAnswersToAll_data() {
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("statuses");
    QTest::newRow("No to All") << QStringList{"NoToAll"} << QStringList{"Skipped", "Skipped", "Skipped"};
    QTest::newRow("Yes to All") << QStringList{"YesToAll"} << QStringList{"Repaired", "Repaired", "Repaired"};
    QTest::newRow("No, then Yes to All")
        << QStringList{"No", "YesToAll"} << QStringList{"Skipped", "Repaired", "Repaired"};
    QTest::newRow("Cancel ends the run")
        << QStringList{"Yes", "Cancel"} << QStringList{"Repaired", "Aborted", "Not Repaired"};
  }
  void batchRemembersAnswersToAll() {
    QFETCH(QStringList, answers);
    QFETCH(QStringList, statuses);
    auto form = Start();
    for (const char* name : {"a", "b", "c"}) {
      form->AddFileToList(WriteFile(QString::fromLatin1(name) + QStringLiteral(".pdf"), kSmallPdf));
      WriteFile(QString::fromLatin1(name) + QStringLiteral("_fixed.pdf"), "old");
    }
    m_answerer->script = Answers(answers);
    form->btnRepairFilesClick();
    QCOMPARE(BatchStatuses(*form), statuses);
    QCOMPARE(m_answerer->asked.size(), answers.size() + 1);  // the questions, then the total
    QCOMPARE(m_answerer->asked[0].text,
             QStringLiteral("Warning 1: A file named 'a_fixed.pdf' already exists. Overwrite it?"));
    QCOMPARE(m_answerer->asked[0].buttons, TMsgButton::Yes | TMsgButton::No | TMsgButton::Cancel |
                                               TMsgButton::NoToAll | TMsgButton::YesToAll);
    const QStringList log = form->LogLines();
    QCOMPARE(log.filter(QStringLiteral("Skip repairing file ")).size(),
             statuses.count(QStringLiteral("Skipped")));
    QCOMPARE(log.filter(QStringLiteral("Abort repairing file 'b.pdf'.")).size(),
             statuses.count(QStringLiteral("Aborted")));
    QCOMPARE(ReadAll(m_tmp->filePath(QStringLiteral("c_fixed.pdf"))).startsWith("%PDF-"),
             statuses.last() == QStringLiteral("Repaired"));
    const auto successful = statuses.count(QStringLiteral("Repaired"));
    QCOMPARE(log.last(), QStringLiteral("%1 file(s) repaired completely, 0 in part, 0 failed, %2 skipped.")
                             .arg(successful)
                             .arg(statuses.size() - successful));
  }

  void batchGaugeMovesOncePerRow() {
    auto form = Start();
    for (int i = 0; i < 8; ++i) form->AddFileToList(m_tmp->filePath(QStringLiteral("missing%1.pdf").arg(i)));
    QList<int> values;
    connect(form->BatchGauge, &QProgressBar::valueChanged, this, [&](int value) { values << value; });
    form->btnRepairFilesClick();
    QCOMPARE(values, (QList<int>{12, 25, 37, 50, 62, 75, 87, 100}));
    QCOMPARE(form->labBatchProgress->text(), QStringLiteral("100% completed"));
    // On the Batch Repair panel each strip names its gauge, ahead of its percentage.
    form->MainTabChange(2);
    QCOMPARE(form->palProgress->parentWidget(), form->palBatchRepairTab);
    for (auto [caption, progress, text] :
         {std::tuple{form->labFileProgressCaption, form->labProgress, QStringLiteral("Current file:")},
          std::tuple{form->labBatchProgressCaption, form->labBatchProgress, QStringLiteral("All files:")}}) {
      QVERIFY(caption->isVisibleTo(form->palBatchRepairTab));
      QCOMPARE(caption->text(), text);
      QVERIFY(caption->geometry().right() < progress->x());
    }
    form->MainTabChange(1);
    QVERIFY(form->labFileProgressCaption->isHidden());
  }

  void fileListAddRemoveAndSearch() {
    auto form = Start();
    QVERIFY(form->AddFileToList(QStringLiteral("/x/Report.pdf")));
    // Names that differ in letter case are different files.
    QVERIFY(form->AddFileToList(QStringLiteral("/x/REPORT.PDF")));
    QVERIFY(!form->AddFileToList(QStringLiteral("/x/Report.pdf")));
    QCOMPARE(m_answerer->Texts(),
             QStringList{QStringLiteral("File already exists in the list!\n/x/Report.pdf")});
    QCOMPARE(m_answerer->asked[0].type, TMsgType::Error);
    QVERIFY(form->AddFileToList(QStringLiteral("/x/./Report.pdf")));  // another spelling is another row
    QCOMPARE(form->FileList->topLevelItem(0)->text(kBatchTargetColumn),
             QStringLiteral("/x/Report_fixed.pdf"));
    QCOMPARE(BatchStatuses(*form), (QStringList{"Not Repaired", "Not Repaired", "Not Repaired"}));
    delete form->FileList->takeTopLevelItem(1);

    // The search window stands behind both search buttons; what it hands
    // back is added like any other file, and one message names every
    // duplicate among them.
    QVERIFY(form->btnSearchFiles->isEnabled());
    QVERIFY(form->btnSrcSearch->isEnabled());
    form->SetFileSearch([](QWidget*, bool multi) {
      return multi ? QStringList{QStringLiteral("/y/one.pdf"), QStringLiteral("/x/Report.pdf"),
                                 QStringLiteral("/x/./Report.pdf"), QStringLiteral("/y/one.pdf")}
                   : QStringList{QStringLiteral("/y/single.pdf")};
    });
    QVERIFY(form->btnSearchFiles->isEnabled());
    form->btnSearchFilesClick();
    QCOMPARE(form->FileList->topLevelItemCount(), 3);
    QCOMPARE(m_answerer->Texts().last(),
             QStringLiteral("File already exists in the list!\n/x/Report.pdf\n/x/./Report.pdf\n/y/one.pdf"));
    QCOMPARE(m_answerer->asked.size(), 2);
    form->btnSrcSearchClick();
    QCOMPARE(form->txtDstFile->text(), QStringLiteral("/y/single_fixed.pdf"));

    form->FileList->topLevelItem(0)->setSelected(true);
    form->FileList->topLevelItem(2)->setSelected(true);
    QVERIFY(form->FileListKeyDown(Qt::Key_Delete, Qt::NoModifier));
    QCOMPARE(form->FileList->topLevelItemCount(), 1);
    QCOMPARE(form->FileList->topLevelItem(0)->text(kBatchSourceColumn), QStringLiteral("/x/./Report.pdf"));
    form->btnRemoveAll->setEnabled(false);  // as during a run
    form->FileListKeyDown(Qt::Key_Delete, Qt::ShiftModifier);
    QCOMPARE(form->FileList->topLevelItemCount(), 1);
    form->btnRemoveAll->setEnabled(true);
    form->FileListKeyDown(Qt::Key_Delete, Qt::ShiftModifier);
    QCOMPARE(form->FileList->topLevelItemCount(), 0);
    form->btnRepairFilesClick();
    QCOMPARE(m_answerer->Texts().last(), QStringLiteral("Please add files to the list first!"));
  }

  void savedLogBytes() {
    auto form = Start();
    const QString path = m_tmp->filePath(QStringLiteral("repair.log"));
    QVERIFY(form->SaveLog(path, false));
    QCOMPARE(ReadAll(path), QByteArray());  // an empty log gives an empty file
    form->AppendLog(QStringLiteral("first"));
    form->AppendLog(LogSeparator());
    form->AppendLog(QStringLiteral("zweite Zeile \u00fc"));
    QVERIFY(form->SaveLog(path, false));
    const QByteArray sep = QByteArray(56, '-');
    QCOMPARE(ReadAll(path), "first\r\n" + sep + "\r\nzweite Zeile \xc3\xbc\r\n");

    qputenv("QUILLON_LOG_MARKER", "present");
    // Values that may be secrets stay out of a file meant to be sent away.
    qputenv("QUILLON_TEST_TOKEN", "s3cret-1");
    qputenv("my_password", "s3cret-2");
    qputenv("SSH_AUTH_SOCK", "s3cret-3");
    QVERIFY(form->SaveLog(path, true));
    for (const char* name : {"QUILLON_LOG_MARKER", "QUILLON_TEST_TOKEN", "my_password", "SSH_AUTH_SOCK"})
      qunsetenv(name);
    const QByteArray bytes = ReadAll(path);
    QVERIFY(!bytes.contains("s3cret"));
    QVERIFY(bytes.endsWith("\r\n"));
    QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
    QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    lines.removeLast();
    const QString s = Sep();
    QCOMPARE(lines.mid(0, 5), (QStringList{s, QStringLiteral("Version, system and setting information:"), s,
                                           QStringLiteral("Version Information:"),
                                           QStringLiteral("File Version: ") + form->labVersion->text()}));
    for (const QString& heading :
         {QStringLiteral("Memory Status:"), QStringLiteral("Environment Information:"),
          QStringLiteral("Drive Information:"), QStringLiteral("QUILLON_LOG_MARKER=present"),
          QStringLiteral("QUILLON_TEST_TOKEN=(hidden)"), QStringLiteral("my_password=(hidden)"),
          QStringLiteral("SSH_AUTH_SOCK=(hidden)")})
      QVERIFY2(lines.contains(heading), qPrintable(heading));
    // The free memory counts what programs can still have; it is never negative.
    QCOMPARE(lines
                 .filter(QRegularExpression(QStringLiteral("^Free (physical|page file|virtual) memory: "
                                                           "[\\d,]+ bytes$")))
                 .size(),
             3);
    QVERIFY(
        lines
            .filter(QRegularExpression(QStringLiteral("^/.*, \\S+, Total Disk Spaces: [\\d,]+ bytes, Free "
                                                      "Disk Spaces: [\\d,]+ bytes\\.$")))
            .size() >= 1);
    const qsizetype settings = lines.indexOf(QStringLiteral("Setting Information:"));
    QCOMPARE(lines.mid(settings - 3, 3), (QStringList{s, QStringLiteral("End of System Information"), s}));
    QCOMPARE(
        lines.mid(settings),
        (QStringList{
            QStringLiteral("Setting Information:"), QStringLiteral("Op&en the fixed file when finished: Yes"),
            QStringLiteral("O&utput PDF file version: 4"),
            QStringLiteral("Dire&ctory for temporary files: ") + form->txtTempDir->text(),
            QStringLiteral("I&nternal Processing Buffer Size: 512"), s,
            QStringLiteral("End of Setting Information"), s, QString(), QString(), s, QStringLiteral("Log:"),
            s, QStringLiteral("first"), s, QStringLiteral("zweite Zeile \u00fc"), s}));

    QVERIFY(!form->SaveLog(m_tmp->filePath(QStringLiteral("no/such/folder/x.log")), false));
    QCOMPARE(m_answerer->asked.last().type, TMsgType::Error);
    QVERIFY(m_answerer->asked.last().text.startsWith(QStringLiteral("Cannot open file '")));
  }

  // The check box of the save dialog starts checked and keeps its state.
  void saveLogDialogKeepsItsCheckBox() {
    auto form = Start();
    form->AppendLog(QStringLiteral("only line"));
    for (const bool first : {true, false}) {
      const QString path = m_tmp->filePath(first ? QStringLiteral("one.log") : QStringLiteral("two.log"));
      bool checked = false;
      m_onDialog = [&](QDialog* dialog) {
        auto* save = qobject_cast<TSaveLogDialog*>(dialog);
        checked = save->IncludeSysInfo();
        save->SetIncludeSysInfo(false);
        save->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
        dialog->accept();
      };
      form->btnSaveLogClick();
      QCOMPARE(checked, first);
      QCOMPARE(ReadAll(path), QByteArray("only line\r\n"));
    }
  }

  void browseDialogsRememberFolderAndFilter() {
    QVERIFY(QDir(m_tmp->path()).mkdir(QStringLiteral("in")));
    const QString file = WriteFile(QStringLiteral("in/doc.pdf"), kSmallPdf);
    auto form = Start();
    m_onDialog = [&](QDialog* dialog) {
      auto* open = qobject_cast<QFileDialog*>(dialog);
      open->selectNameFilter(open->nameFilters().value(1));
      open->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(file);
      dialog->accept();
    };
    form->btnSrcMoreClick();
    QCOMPARE(form->txtSrcFile->text(), file);
    QCOMPARE(form->txtDstFile->text(), m_tmp->filePath(QStringLiteral("in/doc_fixed.pdf")));

    QString folder, filter, suffix;
    m_onDialog = [&](QDialog* dialog) {
      auto* open = qobject_cast<QFileDialog*>(dialog);
      folder = open->directory().absolutePath();
      filter = open->selectedNameFilter();
      open->reject();
    };
    form->btnAddFilesClick();
    QCOMPARE(folder, m_tmp->filePath(QStringLiteral("in")));
    QCOMPARE(filter, QStringLiteral("All files (*)"));
    QCOMPARE(form->FileList->topLevelItemCount(), 0);
    m_onDialog = [&](QDialog* dialog) {
      suffix = qobject_cast<QFileDialog*>(dialog)->defaultSuffix();
      dialog->reject();
    };
    form->btnDstMoreClick();
    QCOMPARE(suffix, QStringLiteral("pdf"));  // entry 1 of the save filter
    QCOMPARE(form->txtDstFile->text(), m_tmp->filePath(QStringLiteral("in/doc_fixed.pdf")));
  }

  // Closing the window while a repair or a batch runs asks whether to stop
  // and quit: No lets the run finish, Yes stops it through the engine's stop
  // query, removes the engine's file and closes the window; ending the
  // desktop session does the same without asking.
  void closingDuringARun_data() {
    QTest::addColumn<bool>("batch");
    QTest::addColumn<QString>("how");  // "No", "Yes" or "session end"
    QTest::newRow("repair, No: it goes on") << false << "No";
    QTest::newRow("repair, Yes: stopped and closed") << false << "Yes";
    QTest::newRow("repair, session end") << false << "session end";
    QTest::newRow("batch, Yes: stopped and closed") << true << "Yes";
  }
  void closingDuringARun() {
    QFETCH(bool, batch);
    QFETCH(QString, how);
    const QString work = m_tmp->filePath(QStringLiteral("work"));
    QVERIFY(QDir().mkdir(work));
    const QString source = WriteFile(QStringLiteral("doc.pdf"), kSmallPdf);
    const QString target = m_tmp->filePath(QStringLiteral("doc_fixed.pdf"));
    auto form = RepairForm(source, target);
    form->chkOpenFixed->setChecked(false);
    form->txtTempDir->setText(work);
    form->show();
    bool closedAtOnce = false;
    QStringList engineFiles;
    // Once the engine reads the source, its file exists: then the user closes.
    connect(form->Gauge, &QProgressBar::valueChanged, this, [&] {
      if (!engineFiles.isEmpty()) return;
      engineFiles = QDir(work).entryList(QDir::Files);
      if (how == QStringLiteral("session end")) {
        form->SessionEndQuery();
      } else {
        m_answerer->script = {how == QStringLiteral("Yes") ? TMsgButton::Yes : TMsgButton::No};
        closedAtOnce = form->close();
      }
    });
    if (batch) {
      form->AddFileToList(source);
      form->AddFileToList(WriteFile(QStringLiteral("second.pdf"), kSmallPdf));
      form->btnRepairFilesClick();
    } else {
      form->btnRepairClick();
    }
    QCoreApplication::processEvents();  // the queued close

    QVERIFY(!closedAtOnce);           // never while the engine works
    QCOMPARE(engineFiles.size(), 1);  // the engine's file, in the chosen folder
    const QString question = QStringLiteral("A repair is still in progress. Stop it and quit?");
    if (how == QStringLiteral("No")) {
      QCOMPARE(m_answerer->Texts(), QStringList{question});
      QCOMPARE(m_answerer->asked[0].type, TMsgType::Warning);
      QVERIFY(form->isVisible());
      QVERIFY(ReadAll(target).startsWith("%PDF-"));
      QCOMPARE(m_results.size(), 1);
    } else {
      // Stopped: nothing more is shown, nothing is written, nothing is left behind.
      QCOMPARE(m_answerer->Texts(), how == QStringLiteral("Yes") ? QStringList{question} : QStringList{});
      QVERIFY(!form->isVisible());
      QVERIFY(form->QuitRequested());
      QVERIFY(!QFileInfo::exists(target));
      QVERIFY(m_results.isEmpty());
      QVERIFY(form->LogLines().contains(QStringLiteral("User aborts the repair process.")));
      if (batch) QCOMPARE(BatchStatuses(*form), (QStringList{"Aborted", "Not Repaired"}));
    }
    QCOMPARE(QDir(work).entryList(QDir::Files), QStringList{});
    QVERIFY(!form->InRepair() && !form->InBatchRepair());
  }

  // The engine writes into the folder for temporary files of the options: a
  // missing one is offered for creation, and $TMPDIR is as it was afterwards.
  void theTemporaryFolderReachesTheEngine() {
    const QString source = WriteFile(QStringLiteral("doc.pdf"), kSmallPdf);
    const QString folder = m_tmp->filePath(QStringLiteral("big disk/tmp"));
    auto form = RepairForm(source, m_tmp->filePath(QStringLiteral("out.pdf")));
    form->txtTempDir->setText(folder);
    QString engineFile;
    connect(form->Gauge, &QProgressBar::valueChanged, this, [&] {
      if (engineFile.isEmpty()) engineFile = QDir(folder).entryList(QDir::Files).value(0);
    });
    form->btnRepairClick();
    QCOMPARE(m_answerer->Texts().value(0),
             QStringLiteral("Temporary directory '%1' does not exist! Create it now?").arg(folder));
    QVERIFY(engineFile.startsWith(QStringLiteral("QLN")));
    QVERIFY(ReadAll(m_tmp->filePath(QStringLiteral("out.pdf"))).startsWith("%PDF-"));
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{});
    QCOMPARE(qgetenv("TMPDIR"), m_tmp->path().toLocal8Bit());
  }

  // Only the engine's own file is deleted: a name it reports before reaching
  // its reading stage (it could not create it) may be another repair's.
  void onlyTheEnginesOwnFileIsDeleted() {
    const QString other = WriteFile(QStringLiteral("QLN7.pdf"), "another repair's");
    const QString own = WriteFile(QStringLiteral("QLN8.pdf"), "ours");
    auto form = Start();
    form->BeginRepair(other, other);
    Dispatch(*form, CB_OUTPUT_FILE, other.toStdU16String());
    QVERIFY(form->EngineFile().isEmpty());
    form->EndRepair();
    QVERIFY(QFile::exists(other));
    form->BeginRepair(own, own);
    Dispatch(*form, CB_LOG, u"Read and analyze the source file...");
    Dispatch(*form, CB_OUTPUT_FILE, own.toStdU16String());
    QCOMPARE(form->EngineFile(), own);
    form->EndRepair();
    QVERIFY(!QFile::exists(own));
  }

  // A name that looks like markup is shown as it is, in the result dialog and in the log.
  void namesAreShownLiterally() {
    const QString source = WriteFile(QStringLiteral("R&D <b>draft <a href=x>notes.pdf"), kSmallPdf);
    auto form = RepairForm(source, m_tmp->filePath(QStringLiteral("fixed.pdf")));
    form->chkOpenFixed->setChecked(false);
    form->btnRepairClick();
    const QString success = QStringLiteral("File '%1' has been repaired successfully!").arg(source);
    QCOMPARE(m_results.size(), 1);
    QTextDocument shown;
    shown.setHtml(m_results[0]);
    QCOMPARE(shown.toPlainText().split(u'\n').first(), success);
    QVERIFY(!m_results[0].contains(QStringLiteral("<a href=x>")));  // no link to click
    QCOMPARE(form->LogLines().mid(form->LogLines().size() - 3, 1), QStringList{success});
    QVERIFY(form->LogLines().contains(
        QStringLiteral("Output fixed file as: '%1'").arg(form->txtDstFile->text())));

    const QString failing = WriteFile(QStringLiteral("<i>R&D<i> report.pdf"), kDamagedPdf);
    form->txtSrcFile->setText(failing);
    form->txtDstFile->setText(m_tmp->filePath(QStringLiteral("fixed2.pdf")));
    form->btnRepairClick();
    const QString failed = QStringLiteral("Fail to repair file '%1'!").arg(failing);
    QCOMPARE(m_answerer->Texts().last(), failed);  // the box shows text, not markup
    QCOMPARE(form->LogLines().last(), failed);
  }

  // After a stop the gauge keeps what was done, and its caption says so;
  // a language change during a run keeps the Stop caption and the percentage.
  void progressCaptionsMatchTheGauge() {
    auto form =
        RepairForm(WriteFile(QStringLiteral("doc.pdf"), kSmallPdf), m_tmp->filePath(QStringLiteral("o.pdf")));
    QString stopCaption, percentage, gauge;
    QTimer::singleShot(0, form.get(), [&] {
      form->cmbLang->setCurrentIndex(3);  // Deutsch
      stopCaption = form->btnRepair->text();
      percentage = form->labProgress->text();
      gauge = QString::number(form->Gauge->value());
      form->btnRepair->click();  // and stop
    });
    form->show();
    form->btnRepairClick();
    QCOMPARE(stopCaption, str::SStopRepairCaption);
    QCOMPARE(percentage, FormatText(str::SGaugePercentCompleted, {gauge}));
    QVERIFY(form->Gauge->value() < 100);
    QCOMPARE(form->labProgress->text(), FormatText(str::SGaugePercentCompleted, {form->Gauge->value()}));
    QCOMPARE(form->btnRepair->text(), str::SStartRepairCaption);
  }

  // The usage and the version on the terminal, from the program itself; the window never opens.
  void commandLineHelpAndVersion_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("--help") << "--help"
                            << "Usage: repairapp [-O] [-E] [FILE]";
    QTest::newRow("--version") << "--version"
                               << "Quillon PDF Repair " QUILLON_VERSION;
  }
  void commandLineHelpAndVersion() {
    QFETCH(QString, option);
    QFETCH(QString, firstLine);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QUILLON_PROGRAM_PATH), {option});
    QVERIFY(program.waitForFinished());
    QCOMPARE(program.exitCode(), 0);
    const QStringList lines =
        QString::fromUtf8(program.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.value(0), firstLine);
    if (option == QStringLiteral("--help")) {
      QCOMPARE(lines.size(), 6);
      QVERIFY(lines.filter(QStringLiteral("-O, /O")).size() == 1 &&
              lines.filter(QStringLiteral("--version")).size() == 1);
    }
  }

  // A message box opens over the main window, also one raised by the command line.
  void messageBoxesOpenOverTheWindow() {
    SetMessageService(nullptr);
    QRect box;
    m_onDialog = [&](QDialog* dialog) {
      box = dialog->geometry();
      dialog->reject();
    };
    auto form = Start({m_tmp->filePath(QStringLiteral("missing.pdf"))});
    QVERIFY(form->isVisible());
    QVERIFY(!box.isEmpty());
    QVERIFY2((box.center() - form->geometry().center()).manhattanLength() <= 2,
             qPrintable(QStringLiteral("box at %1,%2").arg(box.x()).arg(box.y())));
  }

  void missingSourceGivesTheErrorAndTheAlert() {
    const QString missing = m_tmp->filePath(QStringLiteral("missing.pdf"));
    auto form = Start();
    form->BeginRepair(missing, missing + QStringLiteral(".out"));
    QCOMPARE(form->DoRepair(missing, missing + QStringLiteral(".out")), 0);
    form->EndRepair();
    const QStringList log = form->LogLines().mid(5);
    QCOMPARE(log.size(), 3);
    QCOMPARE(log[0], QString(56, u'-'));
    QVERIFY2(log[1].contains(missing), qPrintable(log[1]));
    QCOMPARE(m_answerer->asked.size(), 1);
    QCOMPARE(m_answerer->asked[0].text, log[1]);
  }

  // A device, a FIFO or a missing folder as the output: an error box before
  // the engine runs, and nothing written.
  void unplaceableTargetIsRefusedBeforeTheRepair_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("reason");
    QTest::newRow("device") << QStringLiteral("/dev/null") << QStringLiteral("is not a regular file");
    QTest::newRow("fifo") << QStringLiteral("fifo.pdf") << QStringLiteral("is not a regular file");
    QTest::newRow("missing folder") << QStringLiteral("gone/out.pdf")
                                    << QStringLiteral("No such file or directory");
  }
  void unplaceableTargetIsRefusedBeforeTheRepair() {
    QFETCH(QString, target);
    QFETCH(QString, reason);
    if (!target.startsWith(u'/')) target = m_tmp->filePath(target);
    if (target.endsWith(QStringLiteral("fifo.pdf")))
      QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
    const QString source = WriteFile(QStringLiteral("small.pdf"), kSmallPdf);
    auto form = Start();
    form->BeginRepair(source, target);
    QCOMPARE(form->DoRepair(source, target), 0);
    QVERIFY(form->Reports().isEmpty());  // the engine never ran
    form->EndRepair();
    QCOMPARE(m_answerer->asked.size(), 1);
    QCOMPARE(m_answerer->asked[0].type, TMsgType::Error);
    QVERIFY2(m_answerer->asked[0].text.contains(reason), qPrintable(m_answerer->asked[0].text));
    QVERIFY(form->LogLines().contains(m_answerer->asked[0].text));
    QVERIFY(QFileInfo(QStringLiteral("/dev/null")).exists());
  }

  // A source that the empty password does not open: the dialog names the
  // file and masks what is typed; after a wrong password it says so and asks
  // again; the repaired file keeps the encryption. Cancel leaves the document
  // undecrypted and the repair failed.
  void encryptedSourceAsksForItsPasswordInADialog() {
    const QString secret = QStringLiteral("Kq7-sesame");
    const QString plain = WriteFile(QStringLiteral("plain.pdf"), kSmallPdf);
    const QString source = m_tmp->filePath(QStringLiteral("locked.pdf"));
    QCOMPARE(
        QProcess::execute(QStringLiteral("qpdf"),
                          {QStringLiteral("--warning-exit-0"), QStringLiteral("--encrypt"), secret,
                           QStringLiteral("o"), QStringLiteral("256"), QStringLiteral("--"), plain, source}),
        0);
    const QString target = m_tmp->filePath(QStringLiteral("locked_fixed.pdf"));
    auto form = Start();
    QStringList prompts;
    QList<bool> retries;
    const auto answer = [&](const QString& password) {
      return [&, password](QDialog* dialog) {
        auto* ask = qobject_cast<TPasswordForm*>(dialog);
        QVERIFY(ask != nullptr);
        QCOMPARE(ask->txtPassword->echoMode(), QLineEdit::Password);
        prompts << ask->labPrompt->text();
        QCOMPARE(ask->labPrompt->textFormat(), Qt::PlainText);  // file names may hold markup
        retries << !ask->labRetry->isHidden();
        if (password.isEmpty()) return ask->btnCancel->click();
        QTest::keyClicks(ask->txtPassword, password);
        ask->btnOK->click();
      };
    };
    m_onDialog = [&](QDialog* dialog) {
      m_onDialog = answer(secret);
      answer(QStringLiteral("wrong"))(dialog);
    };
    form->BeginRepair(source, target);
    QCOMPARE(form->DoRepair(source, target), 1);
    form->EndRepair();
    QCOMPARE(prompts.size(), 2);
    QCOMPARE(prompts[0],
             QStringLiteral("The file 'locked.pdf' is encrypted. Enter its password to repair it:"));
    QCOMPARE(retries, (QList<bool>{false, true}));
    QProcess qpdf;
    qpdf.start(QStringLiteral("qpdf"),
               {QStringLiteral("--show-encryption"), QStringLiteral("--password=") + secret, target});
    QVERIFY(qpdf.waitForFinished());
    QVERIFY2(qpdf.readAllStandardOutput().contains("R = 6"), "the repaired file keeps the encryption");
    QVERIFY(!form->LogLines().join(u'\n').contains(secret));

    m_onDialog = answer({});
    form->BeginRepair(source, target);
    QCOMPARE(form->DoRepair(source, target), 0);
    form->EndRepair();
    QVERIFY(
        form->LogLines().contains(QStringLiteral("The document is encrypted and could not be decrypted; its "
                                                 "encrypted contents are kept as they are.")));
  }

  void passwordAnswerFitsTheBufferOrIsNone() {
    QString asked;
    SetPasswordAsker([&](QWidget*, const QString& fileName, int attempt) -> std::optional<QString> {
      asked = fileName + u'/' + QString::number(attempt);
      return QStringLiteral("pässwörd");
    });
    char buffer[10] = {};
    RepairPasswordQuery query{buffer, sizeof buffer, 2};
    QByteArray given;
    QCOMPARE(AnswerPasswordQuery(nullptr, QStringLiteral("/docs/a.pdf"), query, given), 10);
    QCOMPARE(QByteArray(buffer, 10), QStringLiteral("pässwörd").toUtf8());
    QCOMPARE(given, QStringLiteral("pässwörd").toUtf8());
    QCOMPARE(asked, QStringLiteral("a.pdf/2"));
    query.capacity = 9;
    QCOMPARE(AnswerPasswordQuery(nullptr, QStringLiteral("/docs/a.pdf"), query, given), 0);
    QVERIFY(given.isEmpty());
    SetPasswordAsker([](QWidget*, const QString&, int) { return std::optional<QString>(); });
    QCOMPARE(AnswerPasswordQuery(nullptr, QStringLiteral("/docs/a.pdf"), query, given), 0);
    QVERIFY(given.isEmpty());
    SetPasswordAsker({});
  }
};

}  // namespace quillon

QTEST_MAIN(quillon::MainFormTest)
#include "MainForm_test.moc"
