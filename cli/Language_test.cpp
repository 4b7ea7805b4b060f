#include "Language.h"

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <unicode/uloc.h>

#include "LocaleResolver.h"
#include "languages/Languages.h"

namespace quillon::cli {
namespace {

// ICU keeps caches for the life of the process; a leak checker would count them.
class IcuRelease : public ::testing::Environment {
 public:
  void TearDown() override { tools::ReleaseIcu(); }
};
const ::testing::Environment* const kIcuRelease = ::testing::AddGlobalTestEnvironment(new IcuRelease);

TEST(LanguageIdFromLocale, CommonLocales) {
  const std::pair<std::string_view, uint16_t> cases[] = {
      {"de_DE.UTF-8", 7},
      {"de_AT", 7},
      {"es", 3082},
      {"es_MX.UTF-8", 3082},
      {"fr_CA.UTF-8", 12},
      {"pt_BR.UTF-8", 22},
      {"pt_PT@euro", 22},
      {"zh_TW.UTF-8", 1028},
      {"zh_HK.UTF-8", 1028},
      {"zh_CN.UTF-8", 2052},
      {"zh_SG", 2052},
      {"ja_JP.eucJP", 1041},
      {"uk_UA.UTF-8", 1058},
      {"ar_EG.UTF-8", 1025},
      {"he_IL.UTF-8", 1037},
      {"ro_RO.UTF-8", 1048},
      {"sr_RS@latin", 3098},
      {"nn_NO.UTF-8", 1044},
      {"ga_IE", 60},
      {"C", 1033},
      {"POSIX", 1033},
      {"C.UTF-8", 1033},
      {"en_GB.UTF-8", 1033},
      {"xx_YY", 1033},
      {"", 1033},
  };
  for (const auto& [locale, id] : cases) EXPECT_EQ(LanguageIdFromLocale(locale), id) << locale;
}

// Each of the 95 languages is reached from ICU's own locale for its id.
TEST(LanguageIdFromLocale, ReachesEveryLanguage) {
  for (const languages::LanguageRow& row : languages::kLanguages) {
    SCOPED_TRACE(row.code);
    char locale[157] = {};
    UErrorCode status = U_ZERO_ERROR;
    uloc_getLocaleForLCID(row.id, locale, sizeof locale, &status);
    ASSERT_TRUE(U_SUCCESS(status));
    EXPECT_EQ(LanguageIdFromLocale(locale), row.id) << locale;
  }
}

// The table built into the program, with its fallback from a region to the
// language, answers as ICU does, for ICU's names and for every locale name
// glibc supports.
TEST(LanguageIdFromLocale, AnswersAsIcu) {
  std::vector<std::string> names = tools::LocaleNames();
  std::ifstream supported("/usr/share/i18n/SUPPORTED");
  for (std::string line; std::getline(supported, line);) names.push_back(line.substr(0, line.find(' ')));
  for (const char* extra : {"de_US", "en_DK", "fr_JP", "sw_US"}) names.emplace_back(extra);
  for (const std::string& name : names) {
    const std::string bare = name.substr(0, name.find_first_of(".@"));
    uint16_t expected = tools::ResolveLanguageId(bare);
    EXPECT_EQ(LanguageIdFromLocale(name), expected != 0 ? expected : kEnglishLangId) << name;
  }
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
  EXPECT_EQ(LanguageIdFromEnvironment(), 7) << "an empty LC_ALL does not count";
  ::setenv("LC_ALL", "ja_JP.UTF-8", 1);
  EXPECT_EQ(LanguageIdFromEnvironment(), 1041);
  ::unsetenv("LC_ALL");
  ::unsetenv("LC_MESSAGES");
  EXPECT_EQ(LanguageIdFromEnvironment(), 12);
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
