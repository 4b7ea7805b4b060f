// The language manager: the table of supported user-interface languages, the
// current language, and the files, links and resources that depend on it.
#pragma once

#include <QList>
#include <QString>

#include <memory>

class QIODevice;
class QWidget;

namespace quillon {

// One supported language. A value: copied, never shared.
struct TLangInfo {
  quint16 LangID = 0;         // primary language in the low 10 bits, sublanguage above
  QString LangStr;            // three-letter code: names files, resources, the setting
  QString URLStr;             // empty, or "/" and a language tag for the localized site
  QString NativeLangName;     // the name in the language itself
  QString LocalizedLangName;  // the name in the interface language, cut before "("
  QString EngLangName;        // the English name
};

using TLangInfoArray = QList<TLangInfo>;

// Mask of the primary language inside a language identifier.
constexpr quint16 kPrimaryLangMask = 0x3FF;

// Builds the process-wide table (once; later calls return it unchanged).
// A language without a localized or an English name is left out.
const TLangInfoArray& InitLangInfoArray();
const TLangInfoArray& LangInfoArray();

QString GetLangStr(quint16 langId);
QString GetURLStr(quint16 langId);
QString GetNativeLangName(quint16 langId);
QString GetLocalizedLangName(quint16 langId);
QString GetEngLangName(quint16 langId);
// The locale of a language identifier in ICU's form ("de_DE", "zh_Hant_TW"); empty when ICU knows none.
QString GetLocaleName(quint16 langId);

// The operating system's interface language (LC_ALL, LC_MESSAGES, LANG) as
// a language identifier; 1033 for the C locale.
quint16 GetUserDefaultUILanguage();
// Code of the first table entry with the same identifier, else of the first
// with the same primary language, else "ENU".
QString GetUserDefaultLangStr(quint16 uiLangId);
QString GetUserDefaultLangStr();

// The selector caption: the native name alone when it equals the localized
// name, otherwise native + "(" + localized + ")".
QString LangCaption(const TLangInfo& info);

class TAppLang {
 public:
  explicit TAppLang(QString exePath);
  virtual ~TAppLang() = default;

  const TLangInfo& CurLangInfo() const { return m_cur; }
  void SetCurLangInfo(const TLangInfo& info) { m_cur = info; }

  // <dir>/Lang/<base>_<code>.ini, or the ENU file when that one is missing.
  QString GetLangIniFileName() const;
  // <dir>/Help/<base>_<code>.html with the same fallback.
  QString GetHelpFileName() const;
  // Every occurrence of the product host gets the current URL prefix appended.
  QString LocalizeURL(const QString& url) const;
  // The embedded resource stem + "_" + code, else stem + "_ENU", else none.
  std::unique_ptr<QIODevice> CreateResStream(const QString& stem) const;
  // Applies the resource (a style sheet) to the holder; a missing resource or
  // holder leaves everything as it was.
  void LoadSkinFromResource(QWidget* holder, const QString& stem) const;

 private:
  QString LocalizedFile(const QString& folder, const QString& ext) const;

  QString m_exePath;
  TLangInfo m_cur;
};

}  // namespace quillon
