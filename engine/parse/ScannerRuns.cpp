// The runs of the scanner: stretches of input that the automaton would take
// one byte at a time, taken here as far as the buffered bytes reach.
#include "parse/Scanner.h"

#include <array>
#include <cstring>
#include <string_view>

#include "parse/ByteClasses.h"

namespace quillon {

namespace {

constexpr std::string_view kEndStream = "endstream";

// A byte class as a table, built from its predicate when the library loads.
using CByteTable = std::array<bool, 256>;

CByteTable TableOf(bool (*pfnPredicate)(uint8_t)) {
  CByteTable bytes{};
  for (size_t n = 0; n < bytes.size(); ++n) bytes[n] = pfnPredicate(static_cast<uint8_t>(n));
  return bytes;
}

// The bytes that end a run of a literal string: the parentheses that change
// its depth, the backslash of an escape, and the line ends.
bool EndsLiteralRun(uint8_t nByte) {
  return nByte == '(' || nByte == ')' || nByte == '\\' || nByte == '\r' || nByte == '\n';
}
bool InLiteralRun(uint8_t nByte) { return !EndsLiteralRun(nByte); }

bool InHexRun(uint8_t nByte) { return IsHexDigit(nByte) || IsWhiteSpace(nByte); }

bool InCommentRun(uint8_t nByte) { return nByte != '\r' && nByte != '\n'; }

const CByteTable kWhiteRun = TableOf(&IsWhiteSpace);
const CByteTable kCommentRun = TableOf(&InCommentRun);
const CByteTable kLiteralRun = TableOf(&InLiteralRun);
const CByteTable kHexRun = TableOf(&InHexRun);

// The end of the run of bytes in the class from p on, at most pLimit.
uint8_t* RunEnd(uint8_t* p, const uint8_t* pLimit, const CByteTable& inRun) {
  while (p < pLimit && inRun[*p]) ++p;
  return p;
}

}  // namespace

int CScanner::MatchRun(CTokenValue& value) {
  uint8_t* p = m_input.m_pCursor;
  switch (m_condition) {
    case INITIAL:
    case COMMENT: {
      // No token starts with white space, and a comment's text up to its
      // line end is no token: both are skipped whole.
      uint8_t* pEnd = RunEnd(p, m_input.m_pLimit, m_condition == INITIAL ? kWhiteRun : kCommentRun);
      if (pEnd == p) return 0;
      m_input.m_pCursor = pEnd;
      return kSkipped;
    }
    case LITSTR: {
      uint8_t* pEnd = RunEnd(p, m_input.m_pLimit, kLiteralRun);
      return pEnd == p ? 0 : MakeRun(value, TOKEN_LITSTR_BYTES, pEnd);
    }
    case HEXSTR: {
      uint8_t* pEnd = RunEnd(p, m_input.m_pLimit, kHexRun);
      return pEnd == p ? 0 : MakeRun(value, TOKEN_HEXSTR_BYTES, pEnd);
    }
    case STREAMDATA:
      break;
  }
  // Stream data runs up to the first "endstream", which the automaton then
  // matches. Without one in the buffer, its last bytes may begin one, so
  // they wait for the next read.
  for (;;) {
    const size_t nBuffered = static_cast<size_t>(m_input.m_pLimit - p);
    auto* pHit = static_cast<uint8_t*>(memmem(p, nBuffered, kEndStream.data(), kEndStream.size()));
    if (pHit == p) return 0;
    if (pHit != nullptr) return MakeRun(value, TOKEN_STREAM_BYTE, pHit);
    if (nBuffered >= kEndStream.size())
      return MakeRun(value, TOKEN_STREAM_BYTE, m_input.m_pLimit - (kEndStream.size() - 1));
    if (!m_input.Fill()) return nBuffered == 0 ? 0 : MakeRun(value, TOKEN_STREAM_BYTE, m_input.m_pLimit);
    p = m_input.m_pCursor;
  }
}

}  // namespace quillon
