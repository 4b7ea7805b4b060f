// The language of the engine's messages, taken from the user's locale.
#pragma once

#include <cstdint>
#include <string_view>

namespace quillon::cli {

// English (United States): for the "C" locale and every locale of another
// language than the 95.
constexpr uint16_t kEnglishLangId = 1033;

// A locale name such as "uk_UA.UTF-8" or "sr_RS@latin" gives the language
// id of the engine's messages, as ICU maps the locale onto the 95
// languages; a region the table does not list falls back on its language.
uint16_t LanguageIdFromLocale(std::string_view locale);

// The locale of messages: the first of LC_ALL, LC_MESSAGES and LANG that is
// set and not empty.
uint16_t LanguageIdFromEnvironment();

}  // namespace quillon::cli
