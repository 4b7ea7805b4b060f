// The product update against a canned HTTP server on the loopback address:
// the version test, when nothing is shown, what is new, the installer
// download with its abort question, which offers are taken and which
// installers are started.
#include <sodium.h>

#include <QApplication>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "framework/UlvoMsgService.h"
#include "framework/UlvoRegIni.h"
#include "localization/IniFile.h"
#include "localization/LangStrings.h"
#include "localization/ProgramName.h"
#include "product/MainFrm.h"
#include "update/CheckUpdateForm.h"
#include "update/DownloadForm.h"
#include "update/InstallerFile.h"
#include "update/NewVersionForm.h"
#include "update/UpdateManifest.h"
#include "update/UpdateVersion.h"
#include "update/WebUpdateCheck.h"
#include "update/testsupport/UpdateTestServer.h"

namespace quillon {

namespace {

using testing::TUpdateTestServer;

const QString kOwnVersion = QStringLiteral("1.4.0.0");
const QString kProduct = QStringLiteral("Quillon PDF Repair");
const QString kInfoPath = QStringLiteral("/update/quillon/quillon.inf");
const QString kWhatsNewPath = QStringLiteral("/whatsnew.txt");
const QString kInstallerPath = QStringLiteral("/setup.sh");
// What the installer script leaves in its working directory.
const QString kMarkerName = QStringLiteral("installer-ran.txt");
const QByteArray kInstallerScript = "#!/bin/sh\necho ran > " + kMarkerName.toLatin1() + "\n";

constexpr quint64 Version(quint64 a, quint64 b, quint64 c, quint64 d) {
  return a << 48 | b << 32 | c << 16 | d;
}

// Answers message boxes from a table by text (OK or No when not listed) and keeps what was asked.
class TScriptedAnswerer final : public TUlvoMessageService {
 public:
  QStringList asked;
  QMap<QString, TMsgButton> answers;
  std::function<void(const QString&)> whileAsked;  // what happens while the user thinks
  TMsgButton Ask(QWidget*, TMsgType, const QString& text, TMsgButtons buttons) override {
    asked.append(text);
    if (whileAsked) whileAsked(text);
    if (answers.contains(text)) return answers[text];
    return buttons.testFlag(TMsgButton::OK) ? TMsgButton::OK : TMsgButton::No;
  }
};

// Watches the update windows as they appear, and answers the new-version window.
class TWindowWatcher final : public QObject {
 public:
  QStringList shown;  // object names, in order
  QString versionPrompt;
  QString whatsNew;
  bool upgrade = true;

  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() != QEvent::Show || !object->isWidgetType()) return false;
    if (qobject_cast<TCheckUpdateForm*>(object) || qobject_cast<TDownloadForm*>(object)) {
      shown.append(object->objectName());
    } else if (auto* form = qobject_cast<TNewVersionForm*>(object)) {
      shown.append(form->objectName());
      versionPrompt = form->labNewVersionPrompt->text();
      whatsNew = form->txtWhatsNew->toPlainText();
      QPushButton* answer = upgrade ? form->btnYes : form->btnNo;
      QMetaObject::invokeMethod(answer, &QPushButton::click, Qt::QueuedConnection);
    }
    return false;
  }
};

// The manifest and its signature, both in base64, as the information file carries them.
struct TOffer {
  QByteArray manifest;
  QByteArray signature;
};

QByteArray InfoFile(const QString& version, const QString& whatsNewUrl = {}, const QString& installerUrl = {},
                    const TOffer& offer = {}) {
  return "[update]\nnewversion=" + version.toUtf8() + "\nfile=" + installerUrl.toUtf8() +
         "\nmanifest=" + offer.manifest + "\nsignature=" + offer.signature +
         "\n[whatsnew]\nfile=" + whatsNewUrl.toUtf8() + "\n";
}

// What a manifest says.
struct TManifest {
  QString product = kProduct;
  QString version;
  QString file = QStringLiteral("setup.sh");
  QByteArray content;  // whose SHA-256 it gives
  QByteArray Text() const {
    return "product=" + product.toUtf8() + "\nversion=" + version.toUtf8() + "\nfile=" + file.toUtf8() +
           "\nsha256=" + QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex() + "\n";
  }
};

struct TKeyPair {
  QByteArray publicKey{crypto_sign_PUBLICKEYBYTES, '\0'};
  QByteArray secretKey{crypto_sign_SECRETKEYBYTES, '\0'};
  TKeyPair() {
    crypto_sign_keypair(reinterpret_cast<unsigned char*>(publicKey.data()),
                        reinterpret_cast<unsigned char*>(secretKey.data()));
  }
  QByteArray Sign(const QByteArray& content) const {
    QByteArray signature(crypto_sign_BYTES, '\0');
    crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                         reinterpret_cast<const unsigned char*>(content.constData()),
                         static_cast<unsigned long long>(content.size()),
                         reinterpret_cast<const unsigned char*>(secretKey.constData()));
    return signature.toBase64();
  }
  TOffer Offer(const TManifest& manifest) const {
    return {manifest.Text().toBase64(), Sign(manifest.Text())};
  }
};

}  // namespace

class UpdateTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(sodium_init() >= 0);
    // The built-in English texts, as without a language file.
    LoadStringTable(TIniFile(), TStringOwner::Framework);
    LoadStandardResStrings(TIniFile());
    QVERIFY(!str::SDownloadFailed.isEmpty());
    m_oldTemp = qEnvironmentVariable("TMPDIR");
  }

  void init() {
    m_temp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_temp->isValid());
    qputenv("TMPDIR", m_temp->path().toLocal8Bit());
    m_server = std::make_unique<TUpdateTestServer>();
    m_answerer = std::make_unique<TScriptedAnswerer>();
    SetMessageService(m_answerer.get());
    m_watcher = std::make_unique<TWindowWatcher>();
    qApp->installEventFilter(m_watcher.get());
    m_terminateRequests = 0;
  }

  void cleanup() {
    qApp->removeEventFilter(m_watcher.get());
    SetMessageService(nullptr);
    m_server.reset();
    if (m_oldTemp.isEmpty())
      qunsetenv("TMPDIR");
    else
      qputenv("TMPDIR", m_oldTemp.toLocal8Bit());
    m_temp.reset();
  }

  void versionTest_data() {
    QTest::addColumn<QString>("offered");
    QTest::addColumn<quint64>("value");
    QTest::addColumn<QString>("own");
    QTest::addColumn<bool>("newer");
    QTest::newRow("last part higher") << "1.4.0.1" << Version(1, 4, 0, 1) << kOwnVersion << true;
    QTest::newRow("missing parts are 0") << "1.4" << Version(1, 4, 0, 0) << kOwnVersion << false;
    QTest::newRow("comma separators") << "1,5,0,0" << Version(1, 5, 0, 0) << kOwnVersion << true;
    QTest::newRow("low 16 bits kept") << "70000.0.0.0" << Version(4464, 0, 0, 0) << kOwnVersion << true;
    QTest::newRow("empty part skipped") << "1..5" << Version(1, 5, 0, 0) << kOwnVersion << true;
    QTest::newRow("blanks in front, fifth part")
        << " 2, 1,0,3,9" << Version(2, 1, 0, 3) << kOwnVersion << true;
    QTest::newRow("not a number is 0") << "x.7" << Version(0, 7, 0, 0) << kOwnVersion << false;
    QTest::newRow("older") << "1.3.9.9" << Version(1, 3, 9, 9) << kOwnVersion << false;
    QTest::newRow("no own version") << "9.0.0.0" << Version(9, 0, 0, 0) << QString() << false;
  }

  void versionTest() {
    QFETCH(QString, offered);
    QFETCH(quint64, value);
    QFETCH(QString, own);
    QFETCH(bool, newer);
    QCOMPARE(quint64{ParseVersion(offered)}, value);
    QCOMPARE(IsNewerVersion(ParseVersion(offered), ParseVersion(own)), newer);
  }

  void permittedUrls_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("permitted");
    QTest::newRow("https") << "https://www.quillon.example/update/quillon/quillon.inf" << true;
    QTest::newRow("http to 127.0.0.1") << "http://127.0.0.1:8080/a" << true;
    QTest::newRow("http to ::1") << "http://[::1]:8080/a" << true;
    QTest::newRow("http to localhost") << "http://localhost/a" << true;
    QTest::newRow("http elsewhere") << "http://www.quillon.example/a" << false;
    QTest::newRow("http to another loopback-like name") << "http://127.0.0.1.example/a" << false;
    QTest::newRow("ftp") << "ftp://127.0.0.1/a" << false;
    QTest::newRow("local file") << "file:///tmp/a" << false;
  }

  void permittedUrls() {
    QFETCH(QString, url);
    QFETCH(bool, permitted);
    QCOMPARE(IsPermittedDownloadUrl(QUrl(url)), permitted);
  }

  // Every way of finding no update ends quietly: one request, only the check window.
  void noUpdateShowsNothing_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("closedPort");
    QTest::newRow("no update offered") << 200 << QString() << false;
    QTest::newRow("older") << 200 << "1.3.0.0" << false;
    QTest::newRow("equal") << 200 << "1.4" << false;
    QTest::newRow("server error") << 500 << "9.0.0.0" << false;
    QTest::newRow("closed port") << 200 << "9.0.0.0" << true;
  }

  void noUpdateShowsNothing() {
    QFETCH(int, status);
    QFETCH(QString, version);
    QFETCH(bool, closedPort);
    m_server->Serve(kInfoPath, {status, InfoFile(version), -1});
    TUpdateOptions options = Options();
    if (closedPort) options.infoUrl = QUrl(ClosedPortUrl());
    RunCheck(options);
    QCOMPARE(m_server->requests, closedPort ? QStringList() : QStringList{kInfoPath});
    QCOMPARE(m_watcher->shown, QStringList{QStringLiteral("CheckUpdateForm")});
    QVERIFY(m_answerer->asked.isEmpty());
    QCOMPARE(QDir(m_temp->path()).entryList(QDir::Files), QStringList());  // the information file is gone
  }

  // Without a temporary file the check reports the system's reason and waits for Close.
  void noTemporaryFile() {
    qputenv("TMPDIR", QDir(m_temp->path()).filePath(QStringLiteral("missing")).toLocal8Bit());
    m_server->Serve(kInfoPath, {200, InfoFile(QStringLiteral("9.0")), -1});
    bool stayedOpen = false;
    m_answerer->whileAsked = [&stayedOpen](const QString&) {
      QTimer::singleShot(0, [&stayedOpen] {
        for (QWidget* widget : QApplication::topLevelWidgets())
          if (auto* form = qobject_cast<TCheckUpdateForm*>(widget); form && form->isVisible()) {
            stayedOpen = true;
            form->btnClose->click();
          }
      });
    };
    RunCheck(Options());
    QCOMPARE(m_answerer->asked, QStringList{QStringLiteral("No such file or directory")});
    QVERIFY(stayedOpen);
    QVERIFY(m_server->requests.isEmpty());
  }

  void builtInInformationUrl() {
    const QUrl url = DefaultUpdateOptions(kOwnVersion).infoUrl;
    QCOMPARE(url.scheme(), QStringLiteral("https"));
    QCOMPARE(url.path(), kInfoPath);
    QVERIFY(!url.host().isEmpty());
  }

  // The product's window runs the check after its first showing only when the option is on.
  void optionOffSendsNoRequest_data() {
    QTest::addColumn<bool>("autoUpdate");
    QTest::newRow("off") << false;
    QTest::newRow("on") << true;
  }

  void optionOffSendsNoRequest() {
    QFETCH(bool, autoUpdate);
    const QString config = TUlvoRegIniFile::FileNameFor(GetRegAppName(ProgramPath()));
    QDir().mkpath(QFileInfo(config).absolutePath());
    QFile file(config);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(autoUpdate ? "[Misc]\nAutoUpdate=1\n" : "[Misc]\nAutoUpdate=0\n");
    file.close();
    m_server->Serve(kInfoPath, {200, InfoFile(QString()), -1});
    {
      TMainForm form;
      form.SetUpdateCheck(std::make_unique<TWebUpdateCheck>(Options()));
      form.FormCreate({});
      form.show();
      QTest::qWait(200);
      QTRY_COMPARE(m_server->requests.size(), autoUpdate ? 1 : 0);
    }
    QFile::remove(config);
  }

  void whatsNew_data() {
    QTest::addColumn<QString>("whatsNewUrl");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("shown");
    const QString none = QStringLiteral("Sorry but no what's new information available!");
    QTest::newRow("empty file") << kWhatsNewPath << QByteArray() << none;
    QTest::newRow("no what's new URL") << QString() << QByteArray() << none;
    QTest::newRow("not downloadable") << QStringLiteral("/missing.txt") << QByteArray() << none;
    QTest::newRow("UTF-8, markup as text")
        << kWhatsNewPath << QByteArray("<b>Fixes</b>\r\n\xC3\xA9t\xC3\xA9\n")
        << QStringLiteral("<b>Fixes</b>\n\u00E9t\u00E9");
    QTest::newRow("UTF-16 LE with byte-order mark")
        << kWhatsNewPath << QByteArray("\xFF\xFEO\0n\0e\0\n\0T\0w\0o\0", 16) << QStringLiteral("One\nTwo");
    QTest::newRow("UTF-8 byte-order mark")
        << kWhatsNewPath << QByteArray("\xEF\xBB\xBF\xE2\x82\xAC 5") << QStringLiteral("\u20AC 5");
  }

  // What is new is plain text; answering No ends the update without a download.
  void whatsNew() {
    QFETCH(QString, whatsNewUrl);
    QFETCH(QByteArray, body);
    QFETCH(QString, shown);
    m_server->Serve(kWhatsNewPath, {200, body, -1});
    const QString url = whatsNewUrl.isEmpty() ? QString() : m_server->Url(whatsNewUrl);
    const TKeyPair keys;
    m_server->Serve(kInfoPath, {200,
                                InfoFile(QStringLiteral("1.5"), url, m_server->Url(kInstallerPath),
                                         keys.Offer({.version = QStringLiteral("1.5"), .content = "x"})),
                                -1});
    m_watcher->upgrade = false;
    RunCheck(Options(keys.publicKey));
    QCOMPARE(m_watcher->whatsNew, shown);
    QCOMPARE(m_watcher->shown,
             (QStringList{QStringLiteral("CheckUpdateForm"), QStringLiteral("NewVersionForm")}));
    QVERIFY(!m_server->requests.contains(kInstallerPath));
    QVERIFY(m_answerer->asked.isEmpty());
    QCOMPARE(QDir(m_temp->path()).entryList(QDir::Files), QStringList());  // both temporary files are gone
  }

  void versionWithMarkupIsShownAsText() {
    const TKeyPair keys;
    m_server->Serve(kInfoPath,
                    {200,
                     InfoFile(QStringLiteral("1,5,0,0 <i>beta</i>"), {}, m_server->Url(kInstallerPath),
                              keys.Offer({.version = QStringLiteral("1.5"), .content = "x"})),
                     -1});
    m_watcher->upgrade = false;
    RunCheck(Options(keys.publicKey));
    QVERIFY2(m_watcher->versionPrompt.contains(QStringLiteral("(1.5.0.0 &lt;i&gt;beta&lt;/i&gt;)")),
             qPrintable(m_watcher->versionPrompt));
  }

  // Abort answered No lets the download finish; Yes fails it and starts nothing.
  void abortQuestion_data() {
    QTest::addColumn<bool>("confirm");
    QTest::newRow("No: the download goes on") << false;
    QTest::newRow("Yes: download failed") << true;
  }

  void abortQuestion() {
    QFETCH(bool, confirm);
    const TKeyPair keys;
    ServeInstaller(kInstallerScript,
                   keys.Offer({.version = QStringLiteral("2.0"), .content = kInstallerScript}),
                   kInstallerScript.size() / 2);
    m_answerer->answers[str::SAbortDownloadPrompt] = confirm ? TMsgButton::Yes : TMsgButton::No;
    m_answerer->answers[str::SDownloadSuccessfully] = TMsgButton::No;
    connect(m_server.get(), &TUpdateTestServer::Held, this, [this] {
      for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<TDownloadForm*>(widget); form && form->isVisible())
          form->btnAbort->click();
      m_server->Release();
    });
    RunCheck(Options(keys.publicKey));
    if (confirm) {
      QCOMPARE(m_answerer->asked, (QStringList{str::SAbortDownloadPrompt, str::SDownloadFailed}));
      QCOMPARE(LeftInTemp(), QStringList());
    } else {
      QCOMPARE(m_answerer->asked, (QStringList{str::SAbortDownloadPrompt, str::SDownloadSuccessfully}));
      QCOMPARE(LeftInTemp(), QStringList{QStringLiteral("File0.sh")});  // kept for a later install
      QCOMPARE(ReadFile(Installer()), kInstallerScript);
    }
    QVERIFY(!InstallerRan());
    QCOMPARE(m_terminateRequests, 0);
  }

  void installer_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("flaw");
    QTest::addColumn<QString>("outcome");
    const QString started = QStringLiteral("started");
    const QString noOffer = QStringLiteral("no offer");
    const QString failed = QStringLiteral("download failed");
    QTest::newRow("correctly signed") << kInstallerScript << "" << started;
    QTest::newRow("unsigned") << kInstallerScript << "unsigned" << noOffer;
    QTest::newRow("signed with another key") << kInstallerScript << "other key" << noOffer;
    QTest::newRow("signature of another manifest") << kInstallerScript << "other manifest" << noOffer;
    QTest::newRow("malformed signature") << kInstallerScript << "malformed" << noOffer;
    QTest::newRow("build without a key") << kInstallerScript << "no build key" << noOffer;
    QTest::newRow("an older signed installer offered as newer") << kInstallerScript << "older" << noOffer;
    QTest::newRow("manifest of another version than offered")
        << kInstallerScript << "other version" << noOffer;
    QTest::newRow("manifest of another product") << kInstallerScript << "other product" << noOffer;
    QTest::newRow("manifest of another file") << kInstallerScript << "other file" << noOffer;
    QTest::newRow("download unlike the manifest") << kInstallerScript << "other content" << failed;
    QTest::newRow("changed while the user answers")
        << kInstallerScript << "changed" << QStringLiteral("changed");
    QTest::newRow("signed but not a program")
        << QByteArray("\x01\x02 not a program") << "" << QStringLiteral("cannot launch");
  }

  // Only the installer that a manifest signed with the build's key names
  // for this product's next version is started; then the program asks to end.
  void installer() {
    QFETCH(QByteArray, content);
    QFETCH(QString, flaw);
    QFETCH(QString, outcome);
    const QString noOffer = QStringLiteral("no offer");
    const TKeyPair keys;
    TManifest manifest{.version = QStringLiteral("2.0.0.0"), .content = content};
    if (flaw == QLatin1String("older")) manifest.version = QStringLiteral("1.3.0.0");
    if (flaw == QLatin1String("other version")) manifest.version = QStringLiteral("2.1");
    if (flaw == QLatin1String("other product")) manifest.product = QStringLiteral("Another Product");
    if (flaw == QLatin1String("other file")) manifest.file = QStringLiteral("other.sh");
    if (flaw == QLatin1String("other content")) manifest.content = content + "\n";
    TOffer offer = keys.Offer(manifest);
    if (flaw == QLatin1String("unsigned")) offer.signature.clear();
    if (flaw == QLatin1String("other key")) offer = TKeyPair().Offer(manifest);
    if (flaw == QLatin1String("other manifest")) offer.signature = keys.Sign(manifest.Text() + "\n");
    if (flaw == QLatin1String("malformed")) offer.signature = "not*base64";
    ServeInstaller(content, offer);
    m_answerer->answers[str::SDownloadSuccessfully] = TMsgButton::Yes;
    bool privateWhileWaiting = false;
    m_answerer->whileAsked = [&](const QString& text) {
      if (text != str::SDownloadSuccessfully) return;
      privateWhileWaiting = QFileInfo(QFileInfo(Installer()).path()).permissions() ==
                            (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                             QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
      QFile file(Installer());
      if (flaw == QLatin1String("changed") && file.open(QIODevice::Append)) file.write("echo changed\n");
    };
    RunCheck(Options(flaw == QLatin1String("no build key") ? QByteArray() : keys.publicKey));
    if (outcome == noOffer) {
      QCOMPARE(m_watcher->shown, QStringList{QStringLiteral("CheckUpdateForm")});
      QCOMPARE(m_server->requests, QStringList{kInfoPath});
      QVERIFY(m_answerer->asked.isEmpty());
      QCOMPARE(LeftInTemp(), QStringList());
      return;
    }
    QCOMPARE(m_watcher->shown,
             (QStringList{QStringLiteral("CheckUpdateForm"), QStringLiteral("NewVersionForm"),
                          QStringLiteral("DownloadForm")}));
    if (outcome == QLatin1String("started")) {
      QCOMPARE(m_answerer->asked, QStringList{str::SDownloadSuccessfully});
      QVERIFY(privateWhileWaiting);
      QTRY_VERIFY(InstallerRan());  // in its own folder
      QCOMPARE(QFileInfo(Installer()).permissions() &
                   ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
               QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
      QCOMPARE(m_terminateRequests, 1);
    } else if (outcome == QLatin1String("changed")) {
      QCOMPARE(m_answerer->asked, (QStringList{str::SDownloadSuccessfully, str::SDownloadFailed}));
      QCOMPARE(LeftInTemp(), QStringList());
      QCOMPARE(m_terminateRequests, 0);
    } else if (outcome == QLatin1String("cannot launch")) {
      QCOMPARE(m_answerer->asked, (QStringList{str::SDownloadSuccessfully, str::SLaunchEXEError}));
      QCOMPARE(LeftInTemp(), QStringList{QStringLiteral("File0.sh")});
      QCOMPARE(m_terminateRequests, 0);
    } else {
      QCOMPARE(m_answerer->asked, QStringList{str::SDownloadFailed});
      QCOMPARE(LeftInTemp(), QStringList());  // the download is deleted
      QTest::qWait(100);
      QVERIFY(!InstallerRan());
      QCOMPARE(m_terminateRequests, 0);
    }
  }

  void installerFailures_data() {
    QTest::addColumn<QString>("installerUrl");
    QTest::newRow("server error") << QStringLiteral("/setup.sh?missing");
    QTest::newRow("plain http elsewhere") << QStringLiteral("http://www.quillon.example/setup.sh");
  }

  void installerFailures() {
    QFETCH(QString, installerUrl);
    const QString url = installerUrl.startsWith(u'/') ? m_server->Url(installerUrl) : installerUrl;
    const TKeyPair keys;
    m_server->Serve(kInfoPath, {200,
                                InfoFile(QStringLiteral("2.0"), {}, url,
                                         keys.Offer({.version = QStringLiteral("2.0"), .content = "x"})),
                                -1});
    RunCheck(Options(keys.publicKey));
    QCOMPARE(m_answerer->asked, QStringList{str::SDownloadFailed});
    QCOMPARE(LeftInTemp(), QStringList());
  }

  // A signed manifest still has to be well formed to count.
  void manifestForm_data() {
    QTest::addColumn<QByteArray>("manifest");
    QTest::addColumn<bool>("valid");
    const QByteArray hash(64, 'a');
    QTest::newRow("complete") << "product=P\nversion=2.0\nfile=s.sh\nsha256=" + hash + "\n" << true;
    QTest::newRow("other order, upper-case digest")
        << "sha256=" + hash.toUpper() + "\nfile=s.sh\nversion=2.0\nproduct=P" << true;
    QTest::newRow("a key missing") << "product=P\nversion=2.0\nsha256=" + hash << false;
    QTest::newRow("a key twice") << "product=P\nproduct=Q\nversion=2.0\nfile=s.sh\nsha256=" + hash << false;
    QTest::newRow("a line without =") << "product=P\nversion=2.0\nfile=s.sh\nsha256=" + hash + "\nx" << false;
    QTest::newRow("short digest") << "product=P\nversion=2.0\nfile=s.sh\nsha256=" + hash.left(62) << false;
    QTest::newRow("digest not hexadecimal")
        << "product=P\nversion=2.0\nfile=s.sh\nsha256=" + hash.left(63) + "g" << false;
  }

  void manifestForm() {
    QFETCH(QByteArray, manifest);
    QFETCH(bool, valid);
    const TKeyPair keys;
    QCOMPARE(VerifyManifest(manifest.toBase64(), keys.Sign(manifest), keys.publicKey).has_value(), valid);
  }

  void nextFreeInstallerName() {
    const QDir dir(m_temp->path());
    QCOMPARE(NextInstallerPath(dir.path(), QStringLiteral("https://h/a/setup.sh?x=1")),
             dir.filePath("File0.sh"));
    QCOMPARE(NextInstallerPath(dir.path(), QStringLiteral("https://h/a/setup")), dir.filePath("File0"));
    WriteFile(dir.filePath("File0.sh"), "x");
    QVERIFY(
        QFile::link(dir.filePath("nowhere"), dir.filePath("File1.sh")));  // a dangling link takes its name
    QCOMPARE(NextInstallerPath(dir.path(), QStringLiteral("https://h/a/setup.sh")), dir.filePath("File2.sh"));
    QCOMPARE(NextInstallerPath(dir.path(), QStringLiteral("https://h/a/setup.run")),
             dir.filePath("File0.run"));
  }

  void downloadProgressText() {
    TDownloadForm form(nullptr, {}, {}, QUrl(QStringLiteral("https://h/a?b=<i>")),
                       QStringLiteral("/nonexistent"));
    QVERIFY(form.UpdateProgress(1234567));
    QCOMPARE(form.labMsg->text(), QStringLiteral("Download file from https://h/a?b=%3Ci%3E ...<BR><BR>"
                                                 "<B>1,234,567 bytes downloaded</B>"));
  }

 private:
  TUpdateOptions Options(const QByteArray& publicKey = {}) {
    TUpdateOptions options;
    options.infoUrl = QUrl(m_server->Url(kInfoPath));
    options.publicKey = publicKey;
    options.productName = kProduct;
    options.ownVersion = kOwnVersion;
    options.requestTerminate = [this] { ++m_terminateRequests; };
    return options;
  }

  void RunCheck(const TUpdateOptions& options) {
    QWidget owner;
    owner.resize(400, 300);
    owner.show();
    TWebUpdateCheck(options).Run(&owner);
  }

  void ServeInstaller(const QByteArray& content, const TOffer& offer, qsizetype holdAfter = -1) {
    m_server->Serve(kInstallerPath, {200, content, holdAfter});
    m_server->Serve(kInfoPath,
                    {200, InfoFile(QStringLiteral("2.0"), {}, m_server->Url(kInstallerPath), offer), -1});
  }

  QString ClosedPortUrl() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(kInfoPath);
  }

  // The downloaded installer in its private folder; empty when there is none.
  QString Installer() const {
    QDirIterator it(m_temp->path(), {QStringLiteral("File0.sh")}, QDir::Files, QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
  }

  // The installer leaves the marker in its working directory.
  bool InstallerRan() const {
    QDirIterator it(m_temp->path(), {kMarkerName}, QDir::Files, QDirIterator::Subdirectories);
    return it.hasNext();
  }

  // The names of the files left in the temporary folder and its folders, and
  // "NAME/" for each folder left empty.
  QStringList LeftInTemp() const {
    QStringList left;
    QDirIterator it(m_temp->path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QFileInfo entry(it.next());
      if (entry.isDir() && QDir(entry.filePath()).isEmpty())
        left.append(entry.fileName() + u'/');
      else if (!entry.isDir())
        left.append(entry.fileName());
    }
    return left;
  }

  static void WriteFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
  }

  static QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QString m_oldTemp;
  std::unique_ptr<QTemporaryDir> m_temp;
  std::unique_ptr<TUpdateTestServer> m_server;
  std::unique_ptr<TScriptedAnswerer> m_answerer;
  std::unique_ptr<TWindowWatcher> m_watcher;
  int m_terminateRequests = 0;
};

}  // namespace quillon

QTEST_MAIN(quillon::UpdateTest)
#include "Update_test.moc"
