#include "io/Messages.h"

#include <string_view>

#include "io/Exceptions.h"
#include "io/Limits.h"
#include "io/MessageTable.h"
#include "io/Text.h"

namespace quillon {

uint16_t g_wLangId = 1033;

namespace {

constexpr uint16_t kEnglishUS = 1033;
constexpr uint16_t kPrimaryLanguageMask = 0x03FF;  // low 10 bits of a language id

std::u16string_view FindText(uint16_t nLangId, uint32_t nMessageId) {
  for (size_t i = 0; i < g_nMessageTableSize; ++i) {
    const MessageTableEntry& e = g_messageTable[i];
    if (e.nLangId == nLangId && e.nMessageId == nMessageId && e.pszText[0] != 0) return e.pszText;
  }
  return {};
}

std::u16string_view FindInAnyTable(uint32_t nMessageId) {
  for (size_t i = 0; i < g_nMessageTableSize; ++i) {
    const MessageTableEntry& e = g_messageTable[i];
    if (e.nMessageId == nMessageId && e.pszText[0] != 0) return e.pszText;
  }
  return {};
}

}  // namespace

std::u16string LoadMessage(uint32_t nMessageId) {
  // The language itself, then its primary language with a neutral
  // sublanguage, then the language-neutral table, then US English, then
  // whichever table holds the message.
  const uint16_t candidates[] = {g_wLangId, static_cast<uint16_t>(g_wLangId & kPrimaryLanguageMask), 0,
                                 kEnglishUS};
  for (uint16_t nLangId : candidates) {
    std::u16string_view text = FindText(nLangId, nMessageId);
    if (!text.empty()) return std::u16string(text);
  }
  return std::u16string(FindInAnyTable(nMessageId));
}

std::u16string FormatExceptionMessage(const CException& e, uint32_t nMessageId) {
  std::u16string strDescription;
  if (!e.GetErrorMessage(strDescription)) strDescription = u"No error message is available.";
  if (strDescription.size() > limits::kMaxDescription) strDescription.resize(limits::kMaxDescription);
  return FormatTemplate(LoadMessage(nMessageId), strDescription);
}

}  // namespace quillon
