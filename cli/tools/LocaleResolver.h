// Build-time knowledge from ICU: which of the 95 languages a locale names.
// The command line itself carries only the table made from it, so that it
// needs no ICU when it runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quillon::cli::tools {

// The language id for an ICU locale name ("uk_UA", "zh_Hant_HK"): ICU's
// language id of the locale when it is one of the 95; else the first of the
// 95 with the same language, preferring the same script (so "zh_HK" gets
// Traditional, "zh_SG" Simplified Chinese); else the first with the same
// primary language id (Norwegian Nynorsk gets Norwegian); 0 when ICU knows
// no language id for the locale, 1033 (English) when none of the 95 fits.
uint16_t ResolveLanguageId(const std::string& locale);

// Every locale name the table holds: ICU's available locales and the locales
// of every language id ICU knows, each also without its script ("zh_Hant_HK"
// as "zh_HK", as glibc names it) and as its bare language.
std::vector<std::string> LocaleNames();

// Frees ICU's caches, for leak checkers.
void ReleaseIcu();

}  // namespace quillon::cli::tools
