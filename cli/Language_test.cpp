#include "Language.h"

#include <gtest/gtest.h>

namespace quillon::cli {
namespace {

TEST(LanguageIdFromLocale, CommonLocales) {
  const std::pair<std::string_view, uint16_t> cases[] = {
      {"de_DE.UTF-8", 1031}, {"de_AT", 1031},       {"es", 3082},         {"es_MX.UTF-8", 3082},
      {"fr_CA.UTF-8", 1036}, {"pt_BR.UTF-8", 1046}, {"pt_PT@euro", 2070}, {"zh_TW.UTF-8", 1028},
      {"zh_CN.UTF-8", 2052}, {"ja_JP.eucJP", 1041}, {"C", 1033},          {"POSIX", 1033},
      {"C.UTF-8", 1033},     {"en_GB.UTF-8", 1033}, {"xx_YY", 1033},      {"", 1033},
  };
  for (const auto& [locale, id] : cases) EXPECT_EQ(LanguageIdFromLocale(locale), id) << locale;
}

TEST(LanguageIdFromEnvironment, LcAllBeforeLcMessagesBeforeLang) {
  struct Saved {
    const char* name;
    std::string value;
    bool set;
  };
  std::vector<Saved> saved;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(name);
    saved.push_back({name, v != nullptr ? v : "", v != nullptr});
  }
  ::setenv("LANG", "fr_FR.UTF-8", 1);
  ::setenv("LC_MESSAGES", "de_DE.UTF-8", 1);
  ::setenv("LC_ALL", "", 1);
  EXPECT_EQ(LanguageIdFromEnvironment(), 1031) << "an empty LC_ALL does not count";
  ::setenv("LC_ALL", "ja_JP.UTF-8", 1);
  EXPECT_EQ(LanguageIdFromEnvironment(), 1041);
  ::unsetenv("LC_ALL");
  ::unsetenv("LC_MESSAGES");
  EXPECT_EQ(LanguageIdFromEnvironment(), 1036);
  ::unsetenv("LANG");
  EXPECT_EQ(LanguageIdFromEnvironment(), kEnglishLangId);
  for (const Saved& s : saved) {
    if (s.set)
      ::setenv(s.name, s.value.c_str(), 1);
    else
      ::unsetenv(s.name);
  }
}

}  // namespace
}  // namespace quillon::cli
