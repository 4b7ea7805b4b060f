// CRepairer: the pipeline of one repair, and the channel through which every
// stage reaches the caller's callback.
#pragma once

#include <cstdint>
#include <string>

#include "io/Messages.h"
#include "quillon/RepairApi.h"

namespace quillon {

class COptions {
 public:
  virtual ~COptions() = default;
  std::u16string m_strVersion = u"1.4";  // output version when the source has no header
};

class CRepairer {
 public:
  CRepairer(RepairCallback pfnCallback, void* pUser) : m_pfnCallback(pfnCallback), m_pUser(pUser) {}
  virtual ~CRepairer() = default;

  // Runs every stage; 1 when a complete output document was written.
  int32_t Repair(const RepairOptionsStruct* pOptions, const std::u16string& strSource);

  // Sends one message; 0 when there is no callback.
  int32_t Send(int32_t nCode, const void* pData) const {
    return m_pfnCallback != nullptr ? m_pfnCallback(nCode, pData, m_pUser) : 0;
  }
  void SendText(int32_t nCode, const std::u16string& strText) const { Send(nCode, strText.c_str()); }
  void SendProgress(uint8_t nPercent) const { Send(CB_PROGRESS, &nPercent); }
  // True when the caller answers the stop query with a non-zero value.
  bool QueryStop() const { return Send(CB_QUERY_STOP, nullptr) != 0; }
  bool HasCallback() const { return m_pfnCallback != nullptr; }

  COptions m_options;
  RepairCallback m_pfnCallback;
  void* m_pUser;
};

// Loads a message in the current language and sends it with the code. The
// text is built even without a callback.
inline void SendMessageText(const CRepairer& repairer, int32_t nCode, uint32_t nMessageId) {
  repairer.SendText(nCode, LoadMessage(nMessageId));
}

}  // namespace quillon
