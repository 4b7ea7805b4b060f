// Language files, the text slots and the language table.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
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

  static QString SectionOf(const QString& key) {
    for (const TStringSlotInfo& slot : StringSlots()) {
      if (key == QLatin1String(slot.key)) return QLatin1String(slot.section);
    }
    return {};
  }

  // The placeholders of a formatted text in order: %s, %d, %u, %.0n, %%, and
  // any other "%x" as it stands, so that a stray one differs too.
  static QStringList Placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%(\\.0n|.)"));
    QStringList found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) found << match.captured();
    return found;
  }

  // The HTML tag names of a text, sorted: a translation may move a tag but keeps it.
  static QStringList Tags(const QString& text) {
    static const QRegularExpression tag(QStringLiteral("<(/?[A-Za-z]+)[^>]*>"));
    QStringList found;
    for (const QRegularExpressionMatch& match : tag.globalMatch(text)) found << match.captured(1).toUpper();
    found.sort();
    return found;
  }

  // The fields of an elapsed-time pattern (h, n, s, z outside the quotes);
  // paired tells whether its quotes pair up.
  static QStringList TimeFields(const QString& pattern, bool* paired = nullptr) {
    QStringList fields;
    bool quoted = false;
    for (const QChar c : pattern) {
      if (c == u'"') {
        quoted = !quoted;
      } else if (!quoted && QStringLiteral("hnszHNSZ").contains(c)) {
        fields << QString(c.toLower());
      }
    }
    if (paired) *paired = !quoted;
    return fields;
  }

  // Whether every single "&" of a caption is followed by a letter ("&&" shows one "&").
  static bool AccessKeysMarkLetters(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
      if (text[i] != u'&') continue;
      if (i + 1 < text.size() && text[i + 1] == u'&') {
        ++i;
      } else if (i + 1 >= text.size() || !text[i + 1].isLetterOrNumber()) {
        return false;
      }
    }
    return true;
  }

  static bool HasAccessKey(const QString& text) {
    return QString(text).remove(QStringLiteral("&&")).contains(u'&');
  }

  // What is wrong with the raw value of one key (trimmed, quotes kept)
  // against its English text; empty when nothing is.
  static QStringList TextFaults(const QString& key, const QString& english, const QString& raw) {
    QStringList faults;
    const bool quoted =
        raw.size() >= 2 && (raw.front() == u'"' || raw.front() == u'\'') && raw.back() == raw.front();
    const QString text = quoted ? raw.mid(1, raw.size() - 2) : raw;
    if (text.size() > kMaxProfileValueLength) {
      faults << QStringLiteral("longer than %1 characters").arg(kMaxProfileValueLength);
    }
    if (Placeholders(text) != Placeholders(english)) {
      faults << QStringLiteral("placeholders %1 instead of %2")
                    .arg(Placeholders(text).join(u' '), Placeholders(english).join(u' '));
    }
    static const QStringList timePatterns = {QStringLiteral("SConsumedTimeLabel"),
                                             QStringLiteral("SConsumedTime"),
                                             QStringLiteral("SBatchConsumedTime")};
    if (timePatterns.contains(key)) {
      bool paired = false;
      const QStringList fields = TimeFields(text, &paired);
      if (!quoted || raw.front() != u'"' || !paired || fields != TimeFields(english)) {
        faults << QStringLiteral(
                      "pattern needs one more pair of quotes around, quotes paired inside and the "
                      "fields %1")
                      .arg(TimeFields(english).join(u' '));
      }
    }
    if (HasAccessKey(english) && !AccessKeysMarkLetters(text))
      faults << QStringLiteral("access key marks no letter");
    if (Tags(text) != Tags(english))
      faults << QStringLiteral("tags %1 instead of %2").arg(Tags(text).join(u' '), Tags(english).join(u' '));
    if (text.count(u'@') != english.count(u'@'))
      faults << QStringLiteral("line breaks (@) differ from English");
    return faults;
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

  // Every shipped language file, read with the program's reader: every key
  // present, and every text keeps what the program relies on. One row per
  // file, each listing all its faults.
  void shippedLanguageFile_data() {
    QTest::addColumn<QString>("path");
    const QDir dir(QStringLiteral(QUILLON_SOURCE_LANG_DIR));
    const QStringList files = dir.entryList({QStringLiteral("*.ini")});
    QVERIFY(files.contains(QStringLiteral("repairapp_ENU.ini")));
    for (const QString& name : files) QTest::newRow(qPrintable(name)) << dir.filePath(name);
  }
  void shippedLanguageFile() {
    QFETCH(QString, path);
    const TIniFile file(path);
    QStringList faults;
    for (const TStringSlotInfo& slot : StringSlots()) {
      const QString section = QLatin1String(slot.section);
      const QString key = QLatin1String(slot.key);
      const QString raw = file.ReadRaw(section, key);
      if (raw.isNull()) {
        faults << key + QStringLiteral(": missing");
        continue;
      }
      const QStringList keyFaults = TextFaults(key, QString::fromUtf8(slot.english), raw);
      for (const QString& fault : keyFaults) faults << key + QStringLiteral(": ") + fault;
    }
    LoadStandardResStrings(TIniFile());
    const QStringList english = str::StandardResStrings;
    for (const QString& line : english) {
      const QString name = line.section(u'=', 0, 0);
      const QString raw = file.ReadRaw(QStringLiteral("StandardResStrings"), name);
      if (raw.isNull()) {
        faults << name + QStringLiteral(": missing");
        continue;
      }
      const QStringList nameFaults = TextFaults(name, line.section(u'=', 1), raw);
      for (const QString& fault : nameFaults) faults << name + QStringLiteral(": ") + fault;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n    "))));
  }

  // The check above finds each kind of fault it is meant to find, and only that one.
  void languageFileCheckFindsEachFault_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("fault");
    const auto row = [](const char* name, const char* key, const QString& raw, const char* fault) {
      QTest::newRow(name) << QString::fromUtf8(key) << raw << QString::fromUtf8(fault);
    };
    row("placeholder lost", "SRepairSrcFile", QStringLiteral("Datei: '%s'; %d Bytes"), "placeholders");
    row("placeholders swapped", "SFreeSpacesNotEnoughForDstWarning", QStringLiteral("'%s' '%d'"),
        "placeholders");
    row("literal percent lost", "SGaugePercentCompleted", QStringLiteral("%u % fertig"), "placeholders");
    row("too long", "SRepairLogPrompt", QString(kMaxProfileValueLength + 1, u'x'), "longer than");
    row("pattern without its extra quotes", "SConsumedTimeLabel",
        QStringLiteral("%d Tag(e)\" h \"Stunde(n)\" n \"Minute(n) "), "pattern");
    row("pattern with an open quote", "SConsumedTimeLabel",
        QStringLiteral("\"\"%d Tag(e)\" h \"Stunde(n) n \"Minute(n) \"\""), "pattern");
    row("pattern lost a field", "SConsumedTimeLabel", QStringLiteral("\"\"%d Tag(e)\" h \"Stunde(n)\"\""),
        "pattern");
    row("access key on a blank", "SRepairTabCaption", QStringLiteral("Reparieren &"), "access key");
    row("access key on punctuation", "SSaveLogCaption", QStringLiteral("Protokoll &(L)"), "access key");
    row("tag lost", "SDownloadProgress", QStringLiteral("Von %s ...<BR><B>%.0n Bytes</B>"), "tags");
    row("line break added", "SbtnSrcMoreHint", QStringLiteral("Durchsuchen@und auswählen"), "line breaks");
  }
  void languageFileCheckFindsEachFault() {
    QFETCH(QString, key);
    QFETCH(QString, raw);
    QFETCH(QString, fault);
    QString english;
    for (const TStringSlotInfo& slot : StringSlots()) {
      if (key == QLatin1String(slot.key)) english = QString::fromUtf8(slot.english);
    }
    QVERIFY(!english.isNull());
    QVERIFY(TextFaults(key, english, english).isEmpty() ||
            key == QStringLiteral("SConsumedTimeLabel"));  // the bare default lacks the file's extra quotes
    const QStringList found = TextFaults(key, english, raw);
    QVERIFY2(found.size() == 1 && found.first().contains(fault), qPrintable(found.join(u'|')));
  }

  // The English file holds exactly the built-in texts.
  void englishFileIsTheBuiltInText() {
    const TIniFile file(QStringLiteral(QUILLON_SOURCE_LANG_DIR "/repairapp_ENU.ini"));
    for (const TStringSlotInfo& slot : StringSlots()) {
      QCOMPARE(file.ReadString(QLatin1String(slot.section), QLatin1String(slot.key), {}),
               QString::fromUtf8(slot.english));
    }
  }

  void languageTable() {
    const TLangInfoArray& table = InitLangInfoArray();
    QVERIFY(table.size() > 80);
    QCOMPARE(table.first().LangStr, QStringLiteral("ENU"));
    for (const TLangInfo& info : table) {
      QVERIFY(!info.LocalizedLangName.isEmpty() && !info.EngLangName.isEmpty());
      QVERIFY2(!info.LocalizedLangName.contains(u'(') &&
                   info.LocalizedLangName == info.LocalizedLangName.trimmed(),
               qPrintable(info.LocalizedLangName));
    }
    const TLangInfo same{
        7, QStringLiteral("DEU"), QStringLiteral("/de"), QStringLiteral("Deutsch"), QStringLiteral("Deutsch"),
        {}};
    QCOMPARE(LangCaption(same), QStringLiteral("Deutsch"));
    const TLangInfo differ{
        7, QStringLiteral("DEU"), QStringLiteral("/de"), QStringLiteral("Deutsch"), QStringLiteral("German"),
        {}};
    QCOMPARE(LangCaption(differ), QStringLiteral("Deutsch(German)"));
    // "German (Germany)" cut at "(", without the blank before it.
    QCOMPARE(GetLocalizedLangName(1031), QStringLiteral("German"));
    QCOMPARE(LangCaption(table.first()), QStringLiteral("English"));
    // Every language has a caption of its own: the two Chinese ones name their scripts.
    QStringList captions;
    for (const TLangInfo& info : table) captions << LangCaption(info);
    QCOMPARE(QSet<QString>(captions.begin(), captions.end()).size(), captions.size());
    QVERIFY(captions.contains(QStringLiteral("中文（简体）(Chinese, Simplified)")));
    QVERIFY(captions.contains(QStringLiteral("中文（繁體）(Chinese, Traditional)")));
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

  void anInstalledCopyFindsItsDataUnderShare() {
    QTemporaryDir prefix;
    QDir(prefix.path()).mkpath(QStringLiteral("bin"));
    QDir(prefix.path()).mkpath(QStringLiteral("share/quillon/Lang"));
    TAppLang lang(prefix.filePath(QStringLiteral("bin/repairapp")));
    lang.SetCurLangInfo(InitLangInfoArray().value(3));
    QCOMPARE(lang.GetLangIniFileName(),
             prefix.filePath(QStringLiteral("share/quillon/Lang/repairapp_ENU.ini")));
    QCOMPARE(lang.GetHelpFileName(),
             prefix.filePath(QStringLiteral("share/quillon/Help/repairapp_ENU.html")));
  }
};

}  // namespace quillon

QTEST_MAIN(quillon::LocalizationTest)
#include "Localization_test.moc"
