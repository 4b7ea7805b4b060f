#include "crypt/Unlock.h"

#include <string.h>

#include <string_view>

#include "crypt/StandardSecurity.h"
#include "io/Limits.h"
#include "io/RepairChannel.h"

namespace quillon {

namespace {

// The caller's buffer, wiped however the asking ends.
class CPasswordBuffer {
 public:
  CPasswordBuffer() = default;
  CPasswordBuffer(const CPasswordBuffer&) = delete;
  CPasswordBuffer& operator=(const CPasswordBuffer&) = delete;
  ~CPasswordBuffer() { explicit_bzero(m_bytes, sizeof m_bytes); }

  // The caller's answer; empty when it gives none.
  std::string_view Ask(const CRepairChannel& channel, uint32_t nAttempt) {
    explicit_bzero(m_bytes, sizeof m_bytes);
    RepairPasswordQuery query{m_bytes, static_cast<uint32_t>(sizeof m_bytes), nAttempt};
    const int32_t nLength = channel.Send(CB_QUERY_PASSWORD, &query);
    if (nLength <= 0 || static_cast<uint32_t>(nLength) > sizeof m_bytes) return {};
    return {m_bytes, static_cast<size_t>(nLength)};
  }

 private:
  char m_bytes[limits::kPasswordCapacity];
};

}  // namespace

std::optional<CBytes> UnlockDocument(const CStandardSecurity& security, CByteSpan fileId,
                                     const CRepairChannel& channel) {
  if (std::optional<CBytes> key = OpenWithPassword(security, fileId, {})) return key;
  CPasswordBuffer buffer;
  for (uint32_t nAttempt = 1; nAttempt <= limits::kPasswordQuestions; ++nAttempt) {
    const std::string_view password = buffer.Ask(channel, nAttempt);
    if (password.empty()) break;
    if (std::optional<CBytes> key = OpenWithPassword(security, fileId, password)) return key;
  }
  return std::nullopt;
}

}  // namespace quillon
