#include "Language.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <optional>

namespace quillon::cli {

namespace {

struct LocaleLanguage {
  std::string_view locale;  // ICU's spelling: language[_Script][_REGION]
  uint16_t langId;
};

// Made from ICU when the program is built, so that the program itself needs
// no ICU; sorted by locale name.
constexpr LocaleLanguage kLocaleLanguages[] = {
#include "LocaleLanguages.inc"
};

std::optional<uint16_t> Find(std::string_view locale) {
  auto at = std::lower_bound(
      std::begin(kLocaleLanguages), std::end(kLocaleLanguages), locale,
      [](const LocaleLanguage& entry, std::string_view name) { return entry.locale < name; });
  if (at == std::end(kLocaleLanguages) || at->locale != locale) return std::nullopt;
  return at->langId;
}

}  // namespace

uint16_t LanguageIdFromLocale(std::string_view locale) {
  // language[_REGION][.charset][@modifier]
  locale = locale.substr(0, locale.find_first_of(".@"));
  if (std::optional<uint16_t> id = Find(locale)) return *id;
  if (std::optional<uint16_t> id = Find(locale.substr(0, locale.find('_')))) return *id;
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
