// The language of the engine's messages, taken from the user's locale.
#pragma once

#include <cstdint>
#include <string_view>

namespace quillon::cli {

// English (United States): for the "C" locale and every language the table
// below does not know.
constexpr uint16_t kEnglishLangId = 1033;

// A locale name such as "de_DE.UTF-8" or "pt_BR@euro" gives the Windows
// language id of its language; only common languages are known.
uint16_t LanguageIdFromLocale(std::string_view locale);

// The locale of messages: the first of LC_ALL, LC_MESSAGES and LANG that is
// set and not empty.
uint16_t LanguageIdFromEnvironment();

}  // namespace quillon::cli
