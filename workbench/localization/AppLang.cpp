#include "localization/AppLang.h"

#include <unicode/uloc.h>

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QWidget>
#include <array>

#include "languages/Languages.h"
#include "localization/ProductSite.h"
#include "localization/ProgramName.h"

namespace quillon {

namespace {

using TLangRow = languages::LanguageRow;
constexpr const auto& kLangRows = languages::kLanguages;

// Room for an ICU locale id or display name.
constexpr int32_t kIcuBufferSize = 256;

// ICU's locale id of a language identifier; empty when ICU knows none.
QByteArray LocaleOf(quint16 langId) {
  std::array<char, kIcuBufferSize> buf{};
  UErrorCode status = U_ZERO_ERROR;
  uloc_getLocaleForLCID(langId, buf.data(), buf.size(), &status);
  return U_SUCCESS(status) ? QByteArray(buf.data()) : QByteArray();
}

using TIcuNameFn = int32_t (*)(const char*, const char*, UChar*, int32_t, UErrorCode*);

QString IcuName(TIcuNameFn fn, const QByteArray& locale, const QByteArray& displayLocale) {
  if (locale.isEmpty()) return {};
  std::array<UChar, kIcuBufferSize> buf{};
  UErrorCode status = U_ZERO_ERROR;
  const int32_t len = fn(locale.constData(), displayLocale.constData(), buf.data(), buf.size(), &status);
  if (U_FAILURE(status)) return {};
  return QString(reinterpret_cast<const QChar*>(buf.data()), len);
}

// The interface locale from the environment, in ICU's form ("de_CH").
QByteArray InterfaceLocale() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    QByteArray value = qgetenv(var);
    if (value.isEmpty()) continue;
    value = value.split('.').first().split('@').first();
    if (value == "C" || value == "POSIX") break;
    return value;
  }
  return "en_US";
}

const TLangRow* FindRow(quint16 langId) {
  for (const TLangRow& row : kLangRows) {
    if (row.id == langId) return &row;
  }
  return nullptr;
}

TLangInfoArray& Table() {
  static TLangInfoArray table;
  return table;
}

// The language with its script ("zh_Hans"), the likely one where the locale
// names none; the language alone when ICU knows no script for it.
QByteArray LanguageAndScript(const QByteArray& locale) {
  std::array<char, kIcuBufferSize> full{};
  std::array<char, kIcuBufferSize> language{};
  std::array<char, kIcuBufferSize> script{};
  UErrorCode status = U_ZERO_ERROR;
  uloc_addLikelySubtags(locale.constData(), full.data(), full.size(), &status);
  uloc_getLanguage(full.data(), language.data(), language.size(), &status);
  uloc_getScript(full.data(), script.data(), script.size(), &status);
  if (U_FAILURE(status)) return locale;
  return script[0] ? QByteArray(language.data()) + '_' + script.data() : QByteArray(language.data());
}

// Languages that would stand in the selector under one caption (Chinese in
// its two scripts) are named with their script: «中文（简体）(Chinese, Simplified)».
void DistinguishSameNames(TLangInfoArray& table) {
  QHash<QString, int> uses;
  for (const TLangInfo& info : table) ++uses[LangCaption(info)];
  for (TLangInfo& info : table) {
    if (uses.value(LangCaption(info)) < 2) continue;
    const QByteArray named = LanguageAndScript(LocaleOf(info.LangID));
    info.NativeLangName = IcuName(uloc_getDisplayName, named, named);
    QString localized = IcuName(uloc_getDisplayName, named, InterfaceLocale());
    localized.replace(QStringLiteral(" ("), QStringLiteral(", ")).remove(u')');
    info.LocalizedLangName = localized;
  }
}

}  // namespace

QString GetLangStr(quint16 langId) {
  const TLangRow* row = FindRow(langId);
  return QString::fromLatin1(row ? row->code : "ENU");
}

QString GetURLStr(quint16 langId) {
  const TLangRow* row = FindRow(langId);
  return row ? QString::fromLatin1(row->urlPrefix) : QString();
}

QString GetNativeLangName(quint16 langId) {
  const QByteArray locale = LocaleOf(langId);
  return IcuName(uloc_getDisplayLanguage, locale, locale);
}

QString GetLocalizedLangName(quint16 langId) {
  QString name = IcuName(uloc_getDisplayName, LocaleOf(langId), InterfaceLocale());
  const qsizetype paren = name.indexOf(u'(');
  if (paren >= 0) name.truncate(paren);
  // «German (Germany)» is «German», without the blank that stood before "(".
  return name.trimmed();
}

QString GetLocaleName(quint16 langId) { return QString::fromLatin1(LocaleOf(langId)); }

QString GetEngLangName(quint16 langId) { return IcuName(uloc_getDisplayLanguage, LocaleOf(langId), "en"); }

const TLangInfoArray& InitLangInfoArray() {
  TLangInfoArray& table = Table();
  if (!table.isEmpty()) return table;
  for (const TLangRow& row : kLangRows) {
    TLangInfo info{row.id,
                   GetLangStr(row.id),
                   GetURLStr(row.id),
                   GetNativeLangName(row.id),
                   GetLocalizedLangName(row.id),
                   GetEngLangName(row.id)};
    if (!info.LocalizedLangName.isEmpty() && !info.EngLangName.isEmpty()) table.append(info);
  }
  DistinguishSameNames(table);
  return table;
}

const TLangInfoArray& LangInfoArray() { return Table(); }

quint16 GetUserDefaultUILanguage() {
  const uint32_t lcid = uloc_getLCID(InterfaceLocale().constData());
  return lcid ? static_cast<quint16>(lcid) : 1033;
}

QString GetUserDefaultLangStr(quint16 uiLangId) {
  const TLangInfoArray& table = InitLangInfoArray();
  for (const TLangInfo& info : table) {
    if (info.LangID == uiLangId) return info.LangStr;
  }
  for (const TLangInfo& info : table) {
    if ((info.LangID & kPrimaryLangMask) == (uiLangId & kPrimaryLangMask)) return info.LangStr;
  }
  return QStringLiteral("ENU");
}

QString GetUserDefaultLangStr() { return GetUserDefaultLangStr(GetUserDefaultUILanguage()); }

QString LangCaption(const TLangInfo& info) {
  if (info.NativeLangName == info.LocalizedLangName) return info.NativeLangName;
  return info.NativeLangName + u'(' + info.LocalizedLangName + u')';
}

TAppLang::TAppLang(QString exePath) : m_exePath(std::move(exePath)) {}

QString TAppLang::LocalizedFile(const QString& folder, const QString& ext) const {
  // The data sits beside the program in a build tree and under
  // share/quillon in an installed copy; the Lang folder tells which.
  const QString exeDir = QFileInfo(m_exePath).absolutePath();
  const QString root = QFileInfo(exeDir + QStringLiteral("/Lang")).isDir()
                           ? exeDir
                           : QFileInfo(exeDir + QStringLiteral("/../share/quillon")).absoluteFilePath();
  const QString dir = root + u'/' + folder + u'/';
  const QString base = GetRegAppName(m_exePath);
  const QString path = dir + base + u'_' + m_cur.LangStr + ext;
  return QFileInfo::exists(path) ? path : dir + base + QStringLiteral("_ENU") + ext;
}

QString TAppLang::GetLangIniFileName() const {
  return LocalizedFile(QStringLiteral("Lang"), QStringLiteral(".ini"));
}

QString TAppLang::GetHelpFileName() const {
  return LocalizedFile(QStringLiteral("Help"), QStringLiteral(".html"));
}

QString TAppLang::LocalizeURL(const QString& url) const {
  if (m_cur.URLStr.isEmpty()) return url;
  QString result = url;
  return result.replace(kProductHost, kProductHost + m_cur.URLStr, Qt::CaseSensitive);
}

std::unique_ptr<QIODevice> TAppLang::CreateResStream(const QString& stem) const {
  for (const QString& code : {m_cur.LangStr, QStringLiteral("ENU")}) {
    auto file = std::make_unique<QFile>(QStringLiteral(":/langres/") + stem + u'_' + code);
    if (file->open(QIODevice::ReadOnly)) return file;
  }
  return nullptr;
}

void TAppLang::LoadSkinFromResource(QWidget* holder, const QString& stem) const {
  if (!holder) return;
  if (std::unique_ptr<QIODevice> stream = CreateResStream(stem)) {
    holder->setStyleSheet(QString::fromUtf8(stream->readAll()));
  }
}

}  // namespace quillon
