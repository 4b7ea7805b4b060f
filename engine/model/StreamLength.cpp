#include "model/StreamLength.h"

#include "model/PDFObject.h"
#include "model/PdfNames.h"

namespace quillon {

std::optional<int64_t> GetStatedLength(const CPDFDict& dict) {
  const CPDFObject* pValue = dict.GetObjectFor(names::kLength);
  if (pValue != nullptr && pValue->AsReference() != nullptr) pValue = pValue->AsReference()->Resolve();
  const CPDFInteger* pInteger = pValue != nullptr ? pValue->AsInteger() : nullptr;
  return pInteger != nullptr ? std::optional<int64_t>(pInteger->m_nValue) : std::nullopt;
}

size_t LeadingLineBreak(const uint8_t* p, size_t n) {
  if (n >= 2 && p[0] == '\r' && p[1] == '\n') return 2;
  return n >= 1 && (p[0] == '\r' || p[0] == '\n') ? 1 : 0;
}

size_t TrailingLineBreak(const uint8_t* p, size_t n) {
  if (n >= 2 && p[n - 2] == '\r' && p[n - 1] == '\n') return 2;
  return n >= 1 && (p[n - 1] == '\r' || p[n - 1] == '\n') ? 1 : 0;
}

bool LengthFits(int64_t nStated, uint64_t nData, const uint8_t* pTail, size_t nTail) {
  if (nStated < 0 || static_cast<uint64_t>(nStated) > nData) return false;
  const uint64_t nRest = nData - static_cast<uint64_t>(nStated);
  if (nRest > 2 || nRest > nTail) return false;
  const uint8_t* pRest = pTail + (nTail - nRest);
  return LeadingLineBreak(pRest, static_cast<size_t>(nRest)) == nRest;
}

}  // namespace quillon
