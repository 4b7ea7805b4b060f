// CRepairChannel: the way back to the caller during one repair - messages,
// texts, progress percentages and the question whether to stop. Every stage
// that talks to the caller takes the channel, never the pipeline that drives
// it. A channel without a callback sends nothing and is never asked to stop,
// so no stage has to check for one.
#pragma once

#include <cstdint>
#include <string>

#include "quillon/RepairApi.h"

namespace quillon {

// Reading reports progress from 0 to kReadingPercent, writing from there to 100.
inline constexpr uint8_t kReadingPercent = 80;
inline constexpr uint8_t kWritingPercentRange = 100 - kReadingPercent;

class CRepairChannel {
 public:
  CRepairChannel() = default;
  CRepairChannel(RepairCallback pfnCallback, void* pUser) : m_pfnCallback(pfnCallback), m_pUser(pUser) {}

  // Sends one message; 0 when there is no callback.
  int32_t Send(int32_t nCode, const void* pData) const {
    return m_pfnCallback != nullptr ? m_pfnCallback(nCode, pData, m_pUser) : 0;
  }
  void SendText(int32_t nCode, const std::u16string& strText) const { Send(nCode, strText.c_str()); }
  // Loads a message in the current language and sends it; the text is built
  // even without a callback.
  void SendMessage(int32_t nCode, uint32_t nMessageId) const;
  void SendProgress(uint8_t nPercent) const { Send(CB_PROGRESS, &nPercent); }
  // True when the caller answers the stop query with a non-zero value.
  bool QueryStop() const {
    const bool bStop = Send(CB_QUERY_STOP, nullptr) != 0;
    m_bStopRequested = m_bStopRequested || bStop;
    return bStop;
  }
  // Whether a stop query was answered with a request to stop.
  bool StopRequested() const { return m_bStopRequested; }
  // Sends the repair report (CB_REPORT) as UTF-8 JSON.
  void SendReport(const std::string& strJson) const { Send(CB_REPORT, strJson.c_str()); }
  bool HasCallback() const { return m_pfnCallback != nullptr; }

  // Inside a catch block: sends CB_ERROR for the exception being handled -
  // message 9008 with the description of an engine failure (memory
  // exhaustion of the standard library counts as the engine's memory
  // failure), 9009 for anything else.
  void ReportCurrentException() const;

 private:
  RepairCallback m_pfnCallback = nullptr;
  void* m_pUser = nullptr;
  mutable bool m_bStopRequested = false;
};

}  // namespace quillon
