#include "LocaleResolver.h"

#include <unicode/uclean.h>
#include <unicode/uloc.h>

#include <array>
#include <set>

#include "languages/Languages.h"

namespace quillon::cli::tools {

namespace {

using languages::kLanguages;
using languages::LanguageRow;

constexpr uint16_t kEnglishUs = 1033;
constexpr uint16_t kPrimaryLanguageMask = 0x03FF;  // low 10 bits of a language id
constexpr int32_t kIcuBufferSize = 157;            // ULOC_FULLNAME_CAPACITY
constexpr uint32_t kLastLanguageId = 0xFFFF;       // language ids are 16 bits

using IcuPart = int32_t (*)(const char*, char*, int32_t, UErrorCode*);

std::string Part(IcuPart part, const std::string& locale) {
  std::array<char, kIcuBufferSize> buffer{};
  UErrorCode status = U_ZERO_ERROR;
  part(locale.c_str(), buffer.data(), buffer.size(), &status);
  return U_SUCCESS(status) ? std::string(buffer.data()) : std::string();
}

std::string LocaleOf(uint32_t langId) {
  std::array<char, kIcuBufferSize> buffer{};
  UErrorCode status = U_ZERO_ERROR;
  uloc_getLocaleForLCID(langId, buffer.data(), buffer.size(), &status);
  return U_SUCCESS(status) ? std::string(buffer.data()) : std::string();
}

// The language and its likely script: "zh_HK" gives zh and Hant.
struct Writing {
  std::string language;
  std::string script;
};

Writing WritingOf(uint32_t langId) {
  const std::string locale = LocaleOf(langId);
  return {Part(uloc_getLanguage, locale), Part(uloc_getScript, Part(uloc_addLikelySubtags, locale))};
}

// The first row that `same` accepts, one with the same script first.
template <typename Same>
uint16_t FirstFitting(const Writing& wanted, Same same) {
  uint16_t first = 0;
  for (const LanguageRow& row : kLanguages) {
    if (!same(row)) continue;
    if (WritingOf(row.id).script == wanted.script) return row.id;
    if (first == 0) first = row.id;
  }
  return first;
}

}  // namespace

uint16_t ResolveLanguageId(const std::string& locale) {
  const uint32_t langId = uloc_getLCID(locale.c_str());
  if (langId == 0) return 0;
  for (const LanguageRow& row : kLanguages) {
    if (row.id == langId) return row.id;
  }
  const Writing wanted = WritingOf(langId);
  uint16_t id = FirstFitting(wanted, [&](const LanguageRow& row) {
    return !wanted.language.empty() && WritingOf(row.id).language == wanted.language;
  });
  if (id == 0)
    id = FirstFitting(wanted, [&](const LanguageRow& row) {
      return (row.id & kPrimaryLanguageMask) == (langId & kPrimaryLanguageMask);
    });
  return id != 0 ? id : kEnglishUs;
}

std::vector<std::string> LocaleNames() {
  std::set<std::string> names;
  auto add = [&names](const std::string& locale) {
    if (locale.empty()) return;
    const std::string language = Part(uloc_getLanguage, locale);
    const std::string country = Part(uloc_getCountry, locale);
    names.insert(locale);
    names.insert(language);
    if (!country.empty()) names.insert(language + "_" + country);
  };
  for (int32_t i = 0; i < uloc_countAvailable(); ++i) add(uloc_getAvailable(i));
  // ICU knows language ids also of locales it has no data for ("dv_MV").
  for (uint32_t langId = 1; langId <= kLastLanguageId; ++langId) add(LocaleOf(langId));
  return {names.begin(), names.end()};
}

void ReleaseIcu() { u_cleanup(); }

}  // namespace quillon::cli::tools
