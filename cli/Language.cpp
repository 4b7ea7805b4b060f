#include "Language.h"

#include <array>
#include <cstdlib>

namespace quillon::cli {

namespace {

struct LocaleLanguage {
  std::string_view language;  // ISO 639 code
  std::string_view region;    // empty: every region without an entry of its own
  uint16_t langId;
};

// A convenience, not a complete map: the engine falls back on its own from a
// regional id to the language's neutral one, so one entry per language does.
constexpr std::array kLanguages = {
    LocaleLanguage{"cs", "", 1029},   LocaleLanguage{"da", "", 1030},   LocaleLanguage{"de", "", 1031},
    LocaleLanguage{"el", "", 1032},   LocaleLanguage{"en", "", 1033},   LocaleLanguage{"es", "", 3082},
    LocaleLanguage{"fi", "", 1035},   LocaleLanguage{"fr", "", 1036},   LocaleLanguage{"hu", "", 1038},
    LocaleLanguage{"it", "", 1040},   LocaleLanguage{"ja", "", 1041},   LocaleLanguage{"ko", "", 1042},
    LocaleLanguage{"nl", "", 1043},   LocaleLanguage{"nb", "", 1044},   LocaleLanguage{"no", "", 1044},
    LocaleLanguage{"pl", "", 1045},   LocaleLanguage{"pt", "BR", 1046}, LocaleLanguage{"pt", "", 2070},
    LocaleLanguage{"ru", "", 1049},   LocaleLanguage{"sv", "", 1053},   LocaleLanguage{"tr", "", 1055},
    LocaleLanguage{"zh", "TW", 1028}, LocaleLanguage{"zh", "HK", 1028}, LocaleLanguage{"zh", "", 2052},
};

}  // namespace

uint16_t LanguageIdFromLocale(std::string_view locale) {
  // language[_REGION][.charset][@modifier]
  locale = locale.substr(0, locale.find_first_of(".@"));
  size_t underscore = locale.find('_');
  std::string_view language = locale.substr(0, underscore);
  std::string_view region = underscore == std::string_view::npos ? "" : locale.substr(underscore + 1);
  for (const LocaleLanguage& entry : kLanguages) {
    if (entry.language == language && (entry.region.empty() || entry.region == region)) return entry.langId;
  }
  return kEnglishLangId;
}

uint16_t LanguageIdFromEnvironment() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != 0) return LanguageIdFromLocale(value);
  }
  return kEnglishLangId;
}

}  // namespace quillon::cli
