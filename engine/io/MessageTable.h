// The compiled-in message table: every engine message in every language.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quillon {

struct MessageTableEntry {
  uint16_t nLangId;
  uint32_t nMessageId;
  const char16_t* pszText;
};

extern const MessageTableEntry g_messageTable[];
extern const size_t g_nMessageTableSize;

}  // namespace quillon
