// Language files, the text slots and the language table.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "localization/AppLang.h"
#include "localization/IniFile.h"
#include "localization/LangStrings.h"
#include "localization/ProductSite.h"

namespace quillon {

class LocalizationTest : public QObject {
  Q_OBJECT

 private:
  static QString Fixture(const char* name) {
    return QStringLiteral(QUILLON_TEST_DATA_DIR "/") + QLatin1String(name);
  }

 private slots:
  void profileRulesOfAnUglyFile() {
    const TIniFile file(Fixture("ugly.ini"));
    LoadStringTable(file, TStringOwner::Framework);
    QCOMPARE(str::SConsumedTimePromptLabel, QStringLiteral("Time consumed:"));
    QCOMPARE(str::SRepairTabCaption, QStringLiteral("  Quoted Repair  "));  // lower-case section and key
    QCOMPARE(str::SBatchRepairTabCaption, QString());                       // empty value stays empty
    QCOMPARE(str::SOptionsTabCaption, QStringLiteral("single"));
    QCOMPARE(str::SAboutTabCaption, QStringLiteral("\"unbalanced'"));
    QCOMPARE(str::SSaveLogCaption, QStringLiteral("first"));
    QCOMPARE(str::SRepairLogPrompt, QStringLiteral("a=b"));
    QCOMPARE(str::SHelpCaption, QStringLiteral("&Help"));  // missing key: English
    QCOMPARE(str::SConsumedTimeLabel, QStringLiteral("\"%d day(s)\" h \"hour(s)\" n \"minute(s) \""));
    // Product keys belong to the product's loader.
    str::SOpenFilter.clear();
    LoadStringTable(file, TStringOwner::Framework);
    QVERIFY(str::SOpenFilter.isEmpty());
    LoadStringTable(file, TStringOwner::Product);
    QCOMPARE(str::SOpenFilter, QStringLiteral("Adobe PDF files (*.pdf)|*.pdf|All files (*.*)|*.*"));
  }

  void encodingsAndLength() {
    QCOMPARE(TIniFile(Fixture("utf16.ini"))
                 .ReadString(QStringLiteral("MainForm"), QStringLiteral("SRepairTabCaption"), {}),
             QStringLiteral("Réparer ✓"));
    QCOMPARE(TIniFile(Fixture("long.ini"))
                 .ReadString(QStringLiteral("MainForm"), QStringLiteral("SRepairTabCaption"), {})
                 .size(),
             kMaxProfileValueLength);
  }

  void standardTextsReplaceOrFallBack() {
    LoadStandardResStrings(TIniFile(Fixture("ugly.ini")));
    QCOMPARE(StandardResString(QStringLiteral("MSG_BTN_YES")), QStringLiteral("&Ja"));
    QCOMPARE(StandardResString(QStringLiteral("MSG_CAP_ERROR")), QStringLiteral("Fehler"));
    QCOMPARE(StandardResString(QStringLiteral("MSG_BTN_NO")), QString());  // absent from a non-empty section
    LoadStandardResStrings(TIniFile());
    QCOMPARE(StandardResString(QStringLiteral("MSG_BTN_NO")), QStringLiteral("&No"));
    QCOMPARE(StandardResString(QStringLiteral("MSG_CAP_CONFIRM")), QStringLiteral("Confirm"));
  }

  // A second load leaves nothing of the first language behind.
  void switchingTwiceKeepsOnlyTheSecondLanguage() {
    const TIniFile first(Fixture("ugly.ini"));
    LoadStringTable(first, TStringOwner::Framework);
    LoadStandardResStrings(first);
    const TIniFile second(Fixture("second.ini"));
    LoadStringTable(second, TStringOwner::Framework);
    LoadStandardResStrings(second);
    QCOMPARE(str::SRepairTabCaption, QStringLiteral("&Réparer"));
    QCOMPARE(str::SSaveLogCaption, QStringLiteral("Save &Log"));
    QCOMPARE(StandardResString(QStringLiteral("MSG_BTN_YES")), QStringLiteral("&Yes"));
  }

  void noFileGivesEnglishAndJoinsTheNotice() {
    LoadStringTable(TIniFile(), TStringOwner::Framework);
    QCOMPARE(str::SConsumedTimePromptLabel, QStringLiteral("Time consumed:  "));
    QCOMPARE(str::SCopyrightNotice, str::SCopyrightNotice1 + str::SCopyrightNotice2 + str::SCopyrightNotice3);
  }

  // Every key of the program is in every shipped language file.
  void shippedLanguageFilesHoldEveryKey() {
    const QDir dir(QStringLiteral(QUILLON_SOURCE_LANG_DIR));
    const QStringList files = dir.entryList({QStringLiteral("*.ini")});
    QVERIFY(files.contains(QStringLiteral("repairapp_ENU.ini")));
    for (const QString& name : files) {
      const TIniFile file(dir.filePath(name));
      QStringList missing;
      for (const TStringSlotInfo& slot : StringSlots()) {
        if (!file.HasKey(QLatin1String(slot.section), QLatin1String(slot.key)))
          missing << QLatin1String(slot.key);
      }
      QVERIFY2(missing.isEmpty(), qPrintable(name + QStringLiteral(" lacks ") + missing.join(u' ')));
      if (name == QStringLiteral("repairapp_ENU.ini")) {
        for (const TStringSlotInfo& slot : StringSlots()) {
          QCOMPARE(file.ReadString(QLatin1String(slot.section), QLatin1String(slot.key), {}),
                   QString::fromUtf8(slot.english));
        }
      }
    }
  }

  void languageTable() {
    const TLangInfoArray& table = InitLangInfoArray();
    QVERIFY(table.size() > 80);
    QCOMPARE(table.first().LangStr, QStringLiteral("ENU"));
    for (const TLangInfo& info : table) {
      QVERIFY(!info.LocalizedLangName.isEmpty() && !info.EngLangName.isEmpty());
      QVERIFY2(!info.LocalizedLangName.contains(u'('), qPrintable(info.LocalizedLangName));
    }
    const TLangInfo same{
        7, QStringLiteral("DEU"), QStringLiteral("/de"), QStringLiteral("Deutsch"), QStringLiteral("Deutsch"),
        {}};
    QCOMPARE(LangCaption(same), QStringLiteral("Deutsch"));
    const TLangInfo differ{
        7, QStringLiteral("DEU"), QStringLiteral("/de"), QStringLiteral("Deutsch"), QStringLiteral("German "),
        {}};
    QCOMPARE(LangCaption(differ), QStringLiteral("Deutsch(German )"));
    QCOMPARE(GetLocalizedLangName(1031), QStringLiteral("German "));  // "German (Germany)" cut at "("
    QCOMPARE(GetLangStr(22), QStringLiteral("PIG"));
    QCOMPARE(GetURLStr(1028), QStringLiteral("/zh-TW"));
  }

  void userDefaultLanguage_data() {
    QTest::addColumn<int>("uiLangId");
    QTest::addColumn<QString>("code");
    QTest::newRow("German (Switzerland) through neutral German") << 2055 << QStringLiteral("DEU");
    QTest::newRow("Portuguese (Brazil) through 22") << 1046 << QStringLiteral("PIG");
    QTest::newRow("English (United Kingdom) through 1033") << 2057 << QStringLiteral("ENU");
    QTest::newRow("Chinese (Hong Kong): 2052 stands first") << 3076 << QStringLiteral("CHS");
    QTest::newRow("exact match") << 1049 << QStringLiteral("RUS");
    QTest::newRow("unknown language") << 0x3FE << QStringLiteral("ENU");
  }
  void userDefaultLanguage() {
    QFETCH(int, uiLangId);
    QFETCH(QString, code);
    QCOMPARE(GetUserDefaultLangStr(static_cast<quint16>(uiLangId)), code);
  }

  void localizeUrl() {
    TAppLang lang(QStringLiteral("/opt/x/repairapp"));
    const QString url =
        QStringLiteral("https://") + kProductHost + QStringLiteral("/tools/?from=") + kProductHost;
    QCOMPARE(lang.LocalizeURL(url), url);  // no language yet: no prefix
    lang.SetCurLangInfo(InitLangInfoArray().value(3));
    QCOMPARE(lang.CurLangInfo().LangStr, QStringLiteral("DEU"));
    QCOMPARE(lang.LocalizeURL(url), QStringLiteral("https://") + kProductHost +
                                        QStringLiteral("/de/tools/?from=") + kProductHost +
                                        QStringLiteral("/de"));
    QCOMPARE(lang.LocalizeURL(QStringLiteral("https://other.example/tools/")),
             QStringLiteral("https://other.example/tools/"));
    QCOMPARE(lang.LocalizeURL(QStringLiteral("https://WWW.QUILLON.EXAMPLE/")),
             QStringLiteral("https://WWW.QUILLON.EXAMPLE/"));
    lang.SetCurLangInfo(InitLangInfoArray().first());
    QCOMPARE(lang.LocalizeURL(url), url);
  }

  void fileNamesDropThe64AndFallBackToEnglish() {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("Lang"));
    QFile(dir.filePath(QStringLiteral("Lang/Tool_DEU.ini"))).open(QIODevice::WriteOnly);
    TAppLang lang(dir.filePath(QStringLiteral("Tool64.exe")));
    lang.SetCurLangInfo(InitLangInfoArray().value(3));
    QCOMPARE(lang.GetLangIniFileName(), dir.filePath(QStringLiteral("Lang/Tool_DEU.ini")));
    QCOMPARE(lang.GetHelpFileName(), dir.filePath(QStringLiteral("Help/Tool_ENU.html")));
    lang.SetCurLangInfo(InitLangInfoArray().value(2));
    QCOMPARE(lang.GetLangIniFileName(), dir.filePath(QStringLiteral("Lang/Tool_ENU.ini")));
  }
};

}  // namespace quillon

QTEST_MAIN(quillon::LocalizationTest)
#include "Localization_test.moc"
