#include "crypt/StreamPayload.h"

#include <algorithm>
#include <string>

#include "crypt/DictValues.h"
#include "io/Limits.h"
#include "model/PDFObject.h"
#include "model/PdfNames.h"

namespace quillon {

namespace {

bool IsLineEnd(uint8_t nByte) { return nByte == '\r' || nByte == '\n'; }
bool IsBlank(uint8_t nByte) {
  return IsLineEnd(nByte) || nByte == ' ' || nByte == '\t' || nByte == '\f' || nByte == 0;
}

size_t OpeningLineBreak(const CPDFByteArray& data) {
  size_t n = 0;
  if (n < data.size() && data[n] == '\r') ++n;
  if (n < data.size() && data[n] == '\n') ++n;
  return n;
}

size_t ClosingLineBreak(const CPDFByteArray& data, size_t nStart) {
  const size_t nSize = data.size();
  if (nSize - nStart >= 2 && data[nSize - 2] == '\r' && data[nSize - 1] == '\n') return 2;
  return nSize > nStart && IsLineEnd(data[nSize - 1]) ? 1 : 0;
}

}  // namespace

CStreamPayload FindStreamPayload(const CPDFStream& stream, bool bBlocks) {
  const CPDFByteArray& data = *stream.m_pData;
  const size_t nStart = OpeningLineBreak(data);
  const size_t nRest = data.size() - nStart;
  if (const std::optional<int64_t> nLength = ReadInteger(stream.m_pDict->GetObjectFor(names::kLength));
      nLength && *nLength >= 0 && static_cast<uint64_t>(*nLength) <= nRest) {
    const auto nDeclared = static_cast<size_t>(*nLength);
    if (std::all_of(data.begin() + static_cast<ptrdiff_t>(nStart + nDeclared), data.end(), IsBlank))
      return {nStart, nDeclared};
  }
  size_t nLength = nRest - ClosingLineBreak(data, nStart);
  if (bBlocks && nLength % kAesBlock != 0 && nRest % kAesBlock == 0) nLength = nRest;
  return {nStart, nLength};
}

void ReplaceStreamPayload(CPDFStream& stream, CStreamPayload payload, CByteSpan bytes) {
  CPDFByteArray& data = *stream.m_pData;
  const auto itStart = data.begin() + static_cast<ptrdiff_t>(payload.nStart);
  data.erase(itStart, itStart + static_cast<ptrdiff_t>(payload.nLength));
  data.insert(data.begin() + static_cast<ptrdiff_t>(payload.nStart), bytes.begin(), bytes.end());
  if (bytes.size() <= static_cast<size_t>(limits::kMaxInteger)) {
    stream.m_pDict->SetNewFor<CPDFInteger>(names::kLength, static_cast<int32_t>(bytes.size()));
  } else {
    stream.m_pDict->SetNewFor<CPDFBasicObject>(names::kLength, PDF_REAL, std::to_string(bytes.size()));
  }
}

}  // namespace quillon
