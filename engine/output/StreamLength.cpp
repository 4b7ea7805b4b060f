#include "output/StreamLength.h"

#include <cstdint>
#include <optional>

#include "model/PDFObject.h"
#include "model/PdfNames.h"

namespace quillon {

namespace {

// The line break at the start of bytes (CR LF, LF or CR): its length.
size_t LeadingBreak(const uint8_t* p, size_t n) {
  if (n >= 2 && p[0] == '\r' && p[1] == '\n') return 2;
  return n >= 1 && (p[0] == '\r' || p[0] == '\n') ? 1 : 0;
}

// Whether n bytes are nothing, LF, CR or CR LF.
bool IsAtMostALineBreak(const uint8_t* p, size_t n) { return n == LeadingBreak(p, n); }

// The line break at the end of bytes (CR LF, LF or CR): its length.
size_t TrailingBreak(const uint8_t* p, size_t n) {
  if (n >= 2 && p[n - 2] == '\r' && p[n - 1] == '\n') return 2;
  return n >= 1 && (p[n - 1] == '\r' || p[n - 1] == '\n') ? 1 : 0;
}

// "/Length" as an integer, directly or through one reference.
std::optional<int64_t> StatedLength(const CPDFDict& dict) {
  const CPDFObject* pValue = dict.GetObjectFor(names::kLength);
  if (pValue != nullptr && pValue->AsReference() != nullptr) pValue = pValue->AsReference()->Resolve();
  const CPDFInteger* pInteger = pValue != nullptr ? pValue->AsInteger() : nullptr;
  return pInteger != nullptr ? std::optional<int64_t>(pInteger->m_nValue) : std::nullopt;
}

}  // namespace

void CorrectStreamLength(CPDFStream& stream) {
  if (stream.m_pDict == nullptr) return;
  const uint64_t nData = stream.GetDataLength();
  uint8_t head[2];
  const uint64_t nStart = LeadingBreak(head, stream.ReadData(0, head, sizeof head));
  const uint64_t nLength = nData - nStart;  // of D

  const std::optional<int64_t> stated = StatedLength(*stream.m_pDict);
  if (stated && *stated >= 0 && static_cast<uint64_t>(*stated) <= nLength &&
      nLength - static_cast<uint64_t>(*stated) <= 2) {
    uint8_t rest[2];
    const size_t nRest = stream.ReadData(nStart + static_cast<uint64_t>(*stated), rest, sizeof rest);
    if (IsAtMostALineBreak(rest, nRest)) return;
  }
  uint8_t tail[2];
  const size_t nTail = static_cast<size_t>(std::min<uint64_t>(nLength, sizeof tail));
  stream.ReadData(nData - nTail, tail, nTail);
  const uint64_t nTrue = nLength - TrailingBreak(tail, nTail);
  // A stream too long for an integer keeps what it says.
  if (nTrue > static_cast<uint64_t>(INT32_MAX)) return;
  stream.m_pDict->SetNewFor<CPDFInteger>(names::kLength, static_cast<int32_t>(nTrue));
}

}  // namespace quillon
