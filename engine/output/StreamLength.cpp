#include "output/StreamLength.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "model/PDFObject.h"
#include "model/PdfNames.h"
#include "model/StreamLength.h"

namespace quillon {

bool CorrectStreamLength(CPDFStream& stream) {
  if (stream.m_pDict == nullptr) return false;
  const uint64_t nData = stream.GetDataLength();
  uint8_t head[2];
  const uint64_t nStart = LeadingLineBreak(head, stream.ReadData(0, head, sizeof head));
  const uint64_t nLength = nData - nStart;  // of D
  uint8_t tail[2];
  const size_t nTail = static_cast<size_t>(std::min<uint64_t>(nLength, sizeof tail));
  stream.ReadData(nData - nTail, tail, nTail);

  const std::optional<int64_t> stated = GetStatedLength(*stream.m_pDict);
  if (stated && LengthFits(*stated, nLength, tail, nTail)) return false;
  const uint64_t nTrue = nLength - TrailingLineBreak(tail, nTail);
  // A stream too long for an integer keeps what it says.
  if (nTrue > static_cast<uint64_t>(INT32_MAX)) return false;
  stream.m_pDict->SetNewFor<CPDFInteger>(names::kLength, static_cast<int32_t>(nTrue));
  return true;
}

}  // namespace quillon
