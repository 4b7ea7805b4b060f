#include "output/BufferedOutput.h"

namespace quillon {

CBufferedOutput::CBufferedOutput(CFile& target) : m_target(target), m_nTargetPosition(target.GetPosition()) {
  m_buffer.reserve(limits::kOutputChunkSize);
}

void CBufferedOutput::Write(const void* pBuffer, size_t nCount) {
  if (m_buffer.size() + nCount > limits::kOutputChunkSize) {
    Flush();
    // Large runs, such as stream data, go out without a copy.
    if (nCount >= limits::kOutputChunkSize) {
      PassOn(pBuffer, nCount);
      return;
    }
  }
  const auto* pBytes = static_cast<const uint8_t*>(pBuffer);
  m_buffer.insert(m_buffer.end(), pBytes, pBytes + nCount);
}

void CBufferedOutput::Flush() {
  if (m_buffer.empty()) return;
  PassOn(m_buffer.data(), m_buffer.size());
  m_buffer.clear();
}

void CBufferedOutput::FlushAfterFailure() {
  if (m_bTargetFailed) return;
  try {
    Flush();
  } catch (const CException&) {
    // The failure that ended the writing is the one to report.
  }
}

void CBufferedOutput::PassOn(const void* pBuffer, size_t nCount) {
  try {
    m_target.Write(pBuffer, nCount);
  } catch (...) {
    m_bTargetFailed = true;
    m_buffer.clear();
    throw;
  }
  m_nTargetPosition += nCount;
}

}  // namespace quillon
