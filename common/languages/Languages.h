// The 95 languages of the workbench and of the engine's messages.
#pragma once

#include <cstdint>

namespace quillon::languages {

struct LanguageRow {
  uint16_t id;            // Windows language id, as the engine's message table keys its texts
  const char* code;       // three letters, as in the names of the language and help files
  const char* urlPrefix;  // of the product's web site in that language; empty for none
};

// In the workbench's selector order; English first, the fallback of every lookup.
inline constexpr LanguageRow kLanguages[] = {
#include "languages/LangTable.inc"
};

}  // namespace quillon::languages
