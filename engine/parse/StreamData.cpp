#include "parse/StreamData.h"

#include "io/Limits.h"

namespace quillon {

CStreamData::CStreamData(std::unique_ptr<CPDFDict> pDict, const CSourceSnapshot* pSource, uint64_t nStart)
    : m_pDict(std::move(pDict)),
      m_pData(std::make_unique<CPDFByteArray>()),
      m_pSource(pSource),
      m_nStart(nStart) {}

void CStreamData::Append(const uint8_t* pBytes, size_t nLength) {
  m_nLength += nLength;
  if (m_pData == nullptr) return;
  if (m_pSource != nullptr && m_nLength > limits::kMaxStreamDataInMemory) {
    m_pData.reset();
    return;
  }
  m_pData->insert(m_pData->end(), pBytes, pBytes + nLength);
}

std::unique_ptr<CPDFStream> CStreamData::Finish() {
  if (m_pData != nullptr) return std::make_unique<CPDFStream>(std::move(m_pDict), std::move(m_pData));
  return std::make_unique<CPDFStream>(std::move(m_pDict), CSourceRange{m_pSource, m_nStart, m_nLength});
}

}  // namespace quillon
