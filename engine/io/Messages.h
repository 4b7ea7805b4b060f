// The engine's localized messages: lookup by id in the caller's language and
// error texts assembled from a template and a failure's description.
#pragma once

#include <cstdint>
#include <string>

namespace quillon {

class CException;

// Message ids of the engine's table.
enum MessageId : uint32_t {
  IDS_CANNOT_CREATE_FILE = 9000,
  IDS_READ_SOURCE = 9004,
  IDS_OUTPUT_FIXED_FILE = 9005,
  IDS_REPAIR_SOURCE = 9006,
  IDS_CANNOT_OPEN_SOURCE = 9007,
  IDS_GENERAL_ERROR = 9008,
  IDS_UNKNOWN_ERROR = 9009,
  IDS_SHARE_VIOLATION = 9013,
  IDS_NOT_DECRYPTED = 9014,
  IDS_NOT_REGULAR_FILE = 9015,  // the source is a directory, a device, a pipe or a socket
};

// Language of every lookup; 1033 until a repair sets it.
extern uint16_t g_wLangId;

// The text of a message in g_wLangId, with the usual language matching and
// fallbacks; empty text when no table holds it.
std::u16string LoadMessage(uint32_t nMessageId);

// The message's template with its "%s" replaced by the failure's description
// ("No error message is available." when it has none).
std::u16string FormatExceptionMessage(const CException& e, uint32_t nMessageId);

}  // namespace quillon
