// The runs of the scanner: stretches of input that the automaton would take
// one byte at a time, taken here as far as the buffered bytes reach, and the
// object boundaries at which strings and stream data stop.
#include "parse/Scanner.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "io/Limits.h"
#include "parse/ByteClasses.h"

namespace quillon {

namespace {

constexpr std::string_view kEndStream = "endstream";
constexpr std::string_view kEndObj = "endobj";
constexpr std::string_view kObj = "obj";

// A byte class as a table, built from its predicate when the library loads.
using CByteTable = std::array<bool, 256>;

CByteTable TableOf(bool (*pfnPredicate)(uint8_t)) {
  CByteTable bytes{};
  for (size_t n = 0; n < bytes.size(); ++n) bytes[n] = pfnPredicate(static_cast<uint8_t>(n));
  return bytes;
}

bool IsLineEnd(uint8_t nByte) { return nByte == '\r' || nByte == '\n'; }
// The bytes that end a run of a literal string: the parentheses that change
// its depth, the backslash of an escape, and the line ends.
bool InLiteralRun(uint8_t nByte) {
  return nByte != '(' && nByte != ')' && nByte != '\\' && !IsLineEnd(nByte);
}
// Digits and white space but the line ends, at which a boundary may stand.
bool InHexRun(uint8_t nByte) { return (IsHexDigit(nByte) || IsWhiteSpace(nByte)) && !IsLineEnd(nByte); }
bool InCommentRun(uint8_t nByte) { return !IsLineEnd(nByte); }

const CByteTable kWhiteRun = TableOf(&IsWhiteSpace);
const CByteTable kCommentRun = TableOf(&InCommentRun);
const CByteTable kLiteralRun = TableOf(&InLiteralRun);
const CByteTable kHexRun = TableOf(&InHexRun);

// The end of the run of bytes in the class from p on, at most pLimit.
uint8_t* RunEnd(uint8_t* p, const uint8_t* pLimit, const CByteTable& inRun) {
  while (p < pLimit && inRun[*p]) ++p;
  return p;
}

// Whether the bytes from p on match a pattern: yes, no, or not to be told
// from the bytes up to pLimit while more may come.
enum class CAnswer { kYes, kNo, kMore };

// Reads a pattern from p on, up to pLimit and at most the boundary lookahead.
class CPatternReader {
 public:
  CPatternReader(const uint8_t* p, const uint8_t* pLimit, bool bAtEnd)
      : m_p(p),
        m_pLimit(std::min(pLimit, p + limits::kMaxBoundaryLookahead)),
        m_bCapped(m_pLimit != pLimit || bAtEnd) {}

  // The answer when the bytes run out.
  CAnswer OutOfBytes() const { return m_bCapped ? CAnswer::kNo : CAnswer::kMore; }
  bool More() const { return m_p < m_pLimit; }
  uint8_t Peek() const { return *m_p; }
  void Skip() { ++m_p; }
  // Skips bytes of the class; how many.
  size_t SkipAll(const CByteTable& inClass) {
    const uint8_t* pStart = m_p;
    while (More() && inClass[*m_p]) ++m_p;
    return static_cast<size_t>(m_p - pStart);
  }
  const uint8_t* Position() const { return m_p; }

 private:
  const uint8_t* m_p;
  const uint8_t* m_pLimit;
  bool m_bCapped;  // no more bytes will come within the lookahead
};

const CByteTable kDigit = TableOf(&IsDigit);

// An object header as the scanner matches one: an object number with a
// non-zero digit, white space, a generation, white space and "obj".
CAnswer HeaderFollows(CPatternReader& in) {
  bool bNonZero = false;
  size_t nDigits = 0;
  for (; in.More() && kDigit[in.Peek()]; in.Skip(), ++nDigits) bNonZero = bNonZero || in.Peek() != '0';
  if (!in.More()) return in.OutOfBytes();
  if (nDigits == 0 || !bNonZero || in.SkipAll(kWhiteRun) == 0)
    return in.More() ? CAnswer::kNo : in.OutOfBytes();
  if (in.SkipAll(kDigit) == 0) return in.More() ? CAnswer::kNo : in.OutOfBytes();
  if (in.SkipAll(kWhiteRun) == 0) return in.More() ? CAnswer::kNo : in.OutOfBytes();
  for (char c : kObj) {
    if (!in.More()) return in.OutOfBytes();
    if (in.Peek() != static_cast<uint8_t>(c)) return CAnswer::kNo;
    in.Skip();
  }
  return CAnswer::kYes;
}

// "endobj" at p, then white space and an object header.
CAnswer BoundaryAtEndObj(const uint8_t* p, const uint8_t* pLimit, bool bAtEnd) {
  CPatternReader in(p + kEndObj.size(), pLimit, bAtEnd);
  if (in.SkipAll(kWhiteRun) == 0) return in.More() ? CAnswer::kNo : in.OutOfBytes();
  return HeaderFollows(in);
}

// A line end at p (CR LF, CR or LF), then optional white space and an
// object header.
CAnswer BoundaryAtLineEnd(const uint8_t* p, const uint8_t* pLimit, bool bAtEnd) {
  CPatternReader in(p, pLimit, bAtEnd);
  in.SkipAll(kWhiteRun);
  return HeaderFollows(in);
}

// The first "endobj" that starts from p on before pEnd and is an object
// boundary, or the first whose answer needs more bytes (answer tells which);
// null when there is none.
uint8_t* FindEndObjBoundary(uint8_t* p, uint8_t* pEnd, const uint8_t* pLimit, bool bAtEnd, CAnswer& answer) {
  // An "endobj" that starts before pEnd may reach beyond it.
  const uint8_t* pSearchEnd = std::min<const uint8_t*>(pLimit, pEnd + (kEndObj.size() - 1));
  while (p < pEnd) {
    auto* pHit =
        static_cast<uint8_t*>(memmem(p, static_cast<size_t>(pSearchEnd - p), kEndObj.data(), kEndObj.size()));
    if (pHit == nullptr || pHit >= pEnd) return nullptr;
    answer = BoundaryAtEndObj(pHit, pLimit, bAtEnd);
    if (answer != CAnswer::kNo) return pHit;
    p = pHit + 1;
  }
  return nullptr;
}

// The length of the line break at p, of the n bytes there: CR LF, LF or CR.
size_t LineBreakLength(const uint8_t* p, size_t n) {
  if (n >= 2 && p[0] == '\r' && p[1] == '\n') return 2;
  return n >= 1 && IsLineEnd(p[0]) ? 1 : 0;
}

}  // namespace

int CScanner::MatchRun(CTokenValue& value) {
  for (;;) {
    const int nRun = MatchBufferedRun(value);
    if (nRun != kNeedMore) return nRun;
    // The bytes are kept from the token start on; once the source has ended
    // every answer can be given.
    m_input.Fill();
  }
}

int CScanner::MatchBufferedRun(CTokenValue& value) {
  uint8_t* p = m_input.m_pCursor;
  switch (m_condition) {
    case INITIAL:
    case COMMENT: {
      // No token starts with white space, and a comment's text up to its
      // line end is no token: both are skipped whole.
      uint8_t* pEnd = RunEnd(p, m_input.m_pLimit, m_condition == INITIAL ? kWhiteRun : kCommentRun);
      // With nothing buffered the next read may begin with white space,
      // which the automaton would take for a byte that fits no token.
      if (pEnd == p) return p == m_input.m_pLimit && !m_input.AtEnd() ? kNeedMore : 0;
      m_input.m_pCursor = pEnd;
      return kSkipped;
    }
    case LITSTR:
      return MatchLiteralRun(value);
    case HEXSTR:
      return MatchHexRun(value);
    case STREAMDATA:
      return MatchStreamRun(value);
  }
  return 0;
}

void CScanner::AbandonString() {
  NoteCut(m_nStringStart);
  Leave();
  m_nDepth = 0;
}

int CScanner::MatchLiteralRun(CTokenValue& value) {
  uint8_t* p = m_input.m_pCursor;
  uint8_t* pLimit = m_input.m_pLimit;
  const bool bAtEnd = m_input.AtEnd();
  uint8_t* const pRunEnd = RunEnd(p, pLimit, kLiteralRun);
  // A run that reaches the buffer's end may end in the first bytes of "endobj".
  uint8_t* pEnd = pRunEnd == pLimit && !bAtEnd ? std::max(p, pLimit - (kEndObj.size() - 1)) : pRunEnd;
  CAnswer answer = CAnswer::kNo;
  if (uint8_t* pBoundary = FindEndObjBoundary(p, pEnd, pLimit, bAtEnd, answer)) {
    if (pBoundary != p) return MakeRun(value, TOKEN_LITSTR_BYTES, pBoundary);
    if (answer == CAnswer::kMore) return kNeedMore;
    AbandonString();
    return kSkipped;
  }
  if (pEnd != p) return MakeRun(value, TOKEN_LITSTR_BYTES, pEnd);
  if (pRunEnd != p || p == pLimit) return bAtEnd ? 0 : kNeedMore;
  return IsLineEnd(*p) ? StopAtLineEnd(p, pLimit, bAtEnd) : 0;
}

int CScanner::StopAtLineEnd(const uint8_t* p, const uint8_t* pLimit, bool bAtEnd) {
  switch (BoundaryAtLineEnd(p, pLimit, bAtEnd)) {
    case CAnswer::kYes:
      AbandonString();
      return kSkipped;
    case CAnswer::kMore:
      return kNeedMore;
    case CAnswer::kNo:
      break;
  }
  return 0;
}

int CScanner::MatchHexRun(CTokenValue& value) {
  uint8_t* p = m_input.m_pCursor;
  uint8_t* pLimit = m_input.m_pLimit;
  uint8_t* pEnd = RunEnd(p, pLimit, kHexRun);
  if (pEnd != p) return MakeRun(value, TOKEN_HEXSTR_BYTES, pEnd);
  if (p == pLimit || !IsLineEnd(*p)) return 0;
  if (const int nStop = StopAtLineEnd(p, pLimit, m_input.AtEnd()); nStop != 0) return nStop;
  // The line end is white space of the string.
  return MakeRun(value, TOKEN_HEXSTR_BYTES, p + 1);
}

void CScanner::BeginStreamData(std::optional<uint64_t> nLength, bool bLongDataStaysInSource) {
  m_nStreamEnd = kSearchEnd;
  m_bSkipStreamData = false;
  m_nStreamStart = m_input.GetCursorOffset();
  if (!nLength) return;
  // The data starts after the line break that follows "stream"; its length
  // counts from there. The "endstream" it points at may lie far ahead.
  const uint64_t nStart = m_input.GetCursorOffset();
  uint8_t head[2];
  const uint64_t nAfter = nStart + LineBreakLength(head, m_input.Peek(nStart, head, sizeof head)) + *nLength;
  uint8_t tail[2 + kEndStream.size()];
  const size_t nTail = m_input.Peek(nAfter, tail, sizeof tail);
  const size_t nBreak = LineBreakLength(tail, nTail);
  if (nTail >= nBreak + kEndStream.size() &&
      std::memcmp(tail + nBreak, kEndStream.data(), kEndStream.size()) == 0)
    m_nStreamEnd = nAfter + nBreak;
  // Unread bytes cannot tell a text-mode transfer, so data is passed over
  // only once a bare line feed has settled that question.
  m_bSkipStreamData = bLongDataStaysInSource && m_nStreamEnd != kSearchEnd &&
                      m_nStreamEnd - nStart > limits::kMaxStreamDataInMemory && m_input.LineFeedsAreSettled();
}

int CScanner::MatchStreamRun(CTokenValue& value) {
  uint8_t* p = m_input.m_pCursor;
  uint8_t* pLimit = m_input.m_pLimit;
  const bool bAtEnd = m_input.AtEnd();
  if (m_nStreamEnd != kSearchEnd) {
    const uint64_t nAt = m_input.GetCursorOffset();
    if (nAt < m_nStreamEnd) {
      if (m_bSkipStreamData) {
        m_input.SkipTo(m_nStreamEnd);
        value.run = {nullptr, static_cast<size_t>(m_nStreamEnd - nAt)};
        return TOKEN_STREAM_BYTE;
      }
      const auto nBuffered = static_cast<uint64_t>(pLimit - p);
      if (nBuffered == 0) return bAtEnd ? 0 : kNeedMore;
      return MakeRun(value, TOKEN_STREAM_BYTE, p + std::min(nBuffered, m_nStreamEnd - nAt));
    }
    // At the "endstream" the length points at the automaton matches it; past
    // it, the bytes there changed since they were looked at, and the search
    // takes over.
    if (nAt == m_nStreamEnd) return 0;
    m_nStreamEnd = kSearchEnd;
  }
  // The data runs up to the first "endstream", or to an object boundary
  // before it. Without either in the buffer, its last bytes may begin one.
  const size_t nBuffered = static_cast<size_t>(pLimit - p);
  auto* pEndStream = static_cast<uint8_t*>(memmem(p, nBuffered, kEndStream.data(), kEndStream.size()));
  uint8_t* pEnd = pEndStream != nullptr ? pEndStream
                  : bAtEnd              ? pLimit
                                        : std::max(p, pLimit - (kEndStream.size() - 1));
  CAnswer answer = CAnswer::kNo;
  if (uint8_t* pBoundary = FindEndObjBoundary(p, pEnd, pLimit, bAtEnd, answer)) {
    if (pBoundary != p) return MakeRun(value, TOKEN_STREAM_BYTE, pBoundary);
    if (answer == CAnswer::kMore) return kNeedMore;
    // The stream is complete before "endobj", which then ends the object.
    NoteCut(m_nStreamStart);
    Leave();
    return TOKEN_ENDSTREAM;
  }
  if (pEnd != p) return MakeRun(value, TOKEN_STREAM_BYTE, pEnd);
  if (pEndStream == p) return 0;
  return bAtEnd ? 0 : kNeedMore;
}

}  // namespace quillon
