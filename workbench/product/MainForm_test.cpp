// The product window: settings at start and exit, the command line and the
// engine binding, with the real engine and a scripted message service.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "framework/DragEdit.h"
#include "framework/HiddenMsgWnd.h"
#include "framework/UlvoMsgService.h"
#include "framework/UlvoRegIni.h"
#include "framework/UlvoShell.h"
#include "localization/AppLang.h"
#include "localization/IniFile.h"
#include "localization/ProgramName.h"
#include "product/MainFrm.h"
#include "product/Morvik.h"
#include "product/Setting.h"

namespace quillon {

namespace {

// Answers every message box with OK (or the first offered button) and keeps what was asked.
class TScriptedAnswerer : public TUlvoMessageService {
 public:
  struct Asked {
    TMsgType type;
    QString text;
    TMsgButtons buttons;
  };
  QList<Asked> asked;
  TMsgButton Ask(QWidget*, TMsgType type, const QString& text, TMsgButtons buttons) override {
    asked.append({type, text, buttons});
    return buttons.testFlag(TMsgButton::OK) ? TMsgButton::OK : TMsgButton::Yes;
  }
};

// Records what the program opens instead of opening it.
class TRecordingShell : public TUlvoShellService {
 public:
  QList<QUrl> opened;
  bool OpenUrl(const QUrl& url) override {
    opened.append(url);
    return true;
  }
  bool StartProgram(const QString&, const QStringList&) override { return true; }
};

QString ConfigFile() { return TUlvoRegIniFile::FileNameFor(GetRegAppName(ProgramPath())); }

QString ReadMisc(const QString& key) { return TIniFile(ConfigFile()).ReadRaw(QStringLiteral("Misc"), key); }

void Dispatch(TMainForm& form, int code, const std::u16string& text) {
  bool handled = false;
  form.DispatchEngineMessage(code, text.c_str(), handled);
}

// A small well-formed document with one empty page.
const char kSmallPdf[] =
    "%PDF-1.4\n"
    "1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n"
    "2 0 obj << /Type /Pages /Kids [3 0 R] /Count 1 >> endobj\n"
    "3 0 obj << /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] >> endobj\n"
    "trailer << /Root 1 0 R /Size 4 >>\n"
    "%%EOF\n";

}  // namespace

class MainFormTest : public QObject {
  Q_OBJECT

  TScriptedAnswerer* m_answerer = nullptr;
  std::unique_ptr<QTemporaryDir> m_tmp;

  std::unique_ptr<TMainForm> Start(const QStringList& arguments = {}) {
    auto form = std::make_unique<TMainForm>();
    form->FormCreate(arguments);
    return form;
  }

  QString WriteFile(const QString& name, const QByteArray& bytes) {
    const QString path = m_tmp->filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
  }

 private slots:
  void init() {
    QFile::remove(ConfigFile());
    m_answerer = new TScriptedAnswerer;
    SetMessageService(m_answerer);
    m_tmp = std::make_unique<QTemporaryDir>();
    qputenv("TMPDIR", m_tmp->path().toLocal8Bit());
  }
  void cleanup() {
    SetMessageService(nullptr);
    delete m_answerer;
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
    QVERIFY(!form->chkOpenFixed->isChecked());  // no "O" switch
    QVERIFY(!form->txtRepairLog->toPlainText().isEmpty());
    QVERIFY(!form->InRepair());
    QVERIFY(form->TerminateRequested());
    auto stays = Start({source});
    QVERIFY(!stays->TerminateRequested());
  }

  void linksOpenThroughTheShell() {
    QDir().mkpath(QFileInfo(ConfigFile()).absolutePath());
    QFile file(ConfigFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Misc]\nLanguage=DEU\nTrackingCode=app\nFacebookURL=https://social.example/q\n");
    file.close();
    TRecordingShell shell;
    SetShellService(&shell);
    {
      auto form = Start();
      form->labHomepageClick();
      form->btnFacebookClick();
      form->labEmailClick();
      form->FormHelp();
    }
    SetShellService(nullptr);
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
    QCOMPARE(form->txtRepairLog->toPlainText().split(u'\n').size(), 3);  // one line per engine stage
    QCOMPARE(form->Gauge->value(), 100);
    QVERIFY(!form->Reports().isEmpty());
    QVERIFY(!form->Reports().contains(target));
    const QStringList reported = form->Reports();
    for (const QString& path : reported) QVERIFY2(QFile::exists(path), qPrintable(path));
    form->EndRepair();
    QVERIFY(form->Reports().isEmpty());
    for (const QString& path : reported) QVERIFY2(!QFile::exists(path), qPrintable(path));
  }

  // Events run inside the repair: a second click on the start button stops
  // the running repair instead of starting another.
  void secondClickDuringARepairStopsIt() {
    auto form = Start();
    form->txtSrcFile->setText(WriteFile(QStringLiteral("small.pdf"), kSmallPdf));
    form->txtSrcFileChange();
    bool lockedWhileRunning = false;
    QTimer::singleShot(0, form.get(), [&] {
      lockedWhileRunning =
          form->InRepair() && !form->txtSrcFile->isEnabled() && !form->btnAddFiles->isEnabled();
      form->btnRepair->click();
    });
    form->btnRepairClick();
    QVERIFY(lockedWhileRunning);
    QVERIFY(!form->txtRepairLog->toPlainText().contains(QStringLiteral("Output the fixed file.")));
    QVERIFY(!form->InRepair());
    QVERIFY(form->txtSrcFile->isEnabled());
    QCOMPARE(form->btnRepair->text(), QStringLiteral("&Start Repair"));
  }

  void missingSourceGivesTheErrorAndTheAlert() {
    const QString missing = m_tmp->filePath(QStringLiteral("missing.pdf"));
    auto form = Start();
    form->BeginRepair(missing, missing + QStringLiteral(".out"));
    QCOMPARE(form->DoRepair(missing, missing + QStringLiteral(".out")), 0);
    form->EndRepair();
    const QStringList log = form->txtRepairLog->toPlainText().split(u'\n');
    QCOMPARE(log.size(), 3);
    QCOMPARE(log[0], QString(56, u'-'));
    QVERIFY2(log[1].contains(missing), qPrintable(log[1]));
    QCOMPARE(m_answerer->asked.size(), 1);
    QCOMPARE(m_answerer->asked[0].text, log[1]);
  }
};

}  // namespace quillon

QTEST_MAIN(quillon::MainFormTest)
#include "MainForm_test.moc"
