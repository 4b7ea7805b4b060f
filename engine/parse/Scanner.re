// The token scanner's automaton (re2c source; the C++ is generated at build
// time) and the small functions its actions call.
#include "parse/Scanner.h"

#include <algorithm>
#include <memory>

#include "io/FileEx.h"
#include "io/Limits.h"
#include "model/PDFFile.h"
#include "model/PDFObject.h"
#include "parse/ByteClasses.h"

/*!include:re2c "PdfByteClasses.re" */

namespace quillon {

namespace {

// Decimal digits from p on as an unsigned number of at most nMax; p ends
// behind the digits. False when there are none or the value is too large.
bool ParseDigits(const uint8_t*& p, const uint8_t* pEnd, uint64_t nMax, uint64_t& nValue) {
  const uint8_t* pStart = p;
  bool bOverflow = false;
  nValue = 0;
  for (; p != pEnd && IsDigit(*p); ++p) {
    if (bOverflow) continue;
    nValue = nValue * 10 + static_cast<uint64_t>(*p - '0');
    bOverflow = nValue > nMax;
  }
  return p != pStart && !bOverflow;
}

// The object and generation numbers at the start of a header or reference
// token: digits, white space, digits. False when either exceeds 32 bits.
bool ParseNumberPair(const uint8_t* p, const uint8_t* pEnd, CTokenPair& pair) {
  uint64_t nNum = 0, nGen = 0;
  if (!ParseDigits(p, pEnd, limits::kMaxObjectNumber, nNum)) return false;
  while (p != pEnd && IsWhiteSpace(*p)) ++p;
  if (!ParseDigits(p, pEnd, limits::kMaxObjectNumber, nGen)) return false;
  pair = {static_cast<uint32_t>(nNum), static_cast<uint32_t>(nGen)};
  return true;
}

CTokenPair ToTokenPair(CNumberPair pair) { return {pair.nNum, pair.nGen}; }

// The channel of a scanner that reads a text in memory: it asks nothing.
const CRepairChannel& SilentChannel() {
  static const CRepairChannel channel;
  return channel;
}

}  // namespace

CScanner::CScanner(CFileEx& source, uint64_t nLength, CPDFFile& file, const CRepairChannel& channel,
                   CBufferAllocator& allocator)
    : m_pSource(&source),
      m_nLength(nLength),
      m_file(file),
      m_channel(channel),
      m_pInputSource(std::make_unique<CFileInput>(source)),
      m_input(*m_pInputSource, allocator) {}

CScanner::CScanner(const uint8_t* pText, size_t nLength, CPDFFile& file)
    : m_pSource(nullptr),
      m_nLength(0),
      m_file(file),
      m_channel(SilentChannel()),
      m_pInputSource(std::make_unique<CMemoryInput>(pText, nLength)),
      m_input(*m_pInputSource) {}

int CScanner::NextToken(CTokenValue& value) {
  m_nPolledAt = m_input.GetCursorOffset();
  if (m_bStopped || PollCallback()) {
    m_bStopped = true;
    return TOKEN_END;
  }
  const int nToken = Match(value);
  if (m_bTopLevel && m_pSource != nullptr) {
    if (nToken == TOKEN_OBJ || nToken == TOKEN_END) {
      FlushJunk();
      m_bInStructure = false;
    } else {
      NoteSkipped();
    }
  }
  return nToken;
}

void CScanner::NoteSkipped() {
  if (!m_bTopLevel || m_bInStructure || m_pSource == nullptr) return;
  if (!m_nJunkStart) m_nJunkStart = m_input.GetTokenOffset();
  m_nJunkEnd = m_input.GetCursorOffset();
}

void CScanner::NoteStructure() {
  if (!m_bTopLevel) return;
  FlushJunk();
  m_bInStructure = true;
}

void CScanner::FlushJunk() {
  if (!m_nJunkStart) return;
  m_file.m_report.skipped.Add({CReportRegion::kJunk, *m_nJunkStart, m_nJunkEnd, std::nullopt});
  m_nJunkStart.reset();
}

void CScanner::EnterString(Condition condition) {
  m_nStringStart = m_input.GetTokenOffset();
  Enter(condition);
}

void CScanner::NoteCut(uint64_t nStart) {
  if (m_pSource == nullptr) return;
  m_file.m_report.skipped.Add({CReportRegion::kCutAtBoundary, nStart, m_input.GetCursorOffset(), std::nullopt});
}

bool CScanner::PollWhileSkipping() {
  const uint64_t nAt = m_input.GetCursorOffset();
  if (nAt - m_nPolledAt < limits::kPollInterval) return false;
  m_nPolledAt = nAt;
  m_bStopped = PollCallback();
  return m_bStopped;
}

bool CScanner::PollCallback() {
  if (m_pSource == nullptr || !m_channel.HasCallback()) return false;
  if (m_channel.QueryStop()) return true;
  if (m_nLength != 0) {
    constexpr double fShare = kReadingPercent;
    double fPercent = static_cast<double>(m_pSource->GetPosition()) * fShare / static_cast<double>(m_nLength);
    // A source that grows while it is read must not push reading past its share.
    m_channel.SendProgress(static_cast<uint8_t>(std::min(fPercent, fShare)));
  }
  return false;
}

void CScanner::Enter(Condition condition) {
  m_conditionStack.push_back(m_condition);
  m_condition = condition;
}

void CScanner::Leave() {
  m_condition = m_conditionStack.back();
  m_conditionStack.pop_back();
}

void CScanner::ReturnToTopLevel() noexcept {
  m_bTopLevel = true;
  // The parser's lookahead is scanned before the parser knows that the object
  // before it is complete, so it may have opened a string or stream there.
  if (m_condition == LITSTR || m_condition == HEXSTR || m_condition == STREAMDATA) {
    m_condition = INITIAL;
    m_conditionStack.clear();
    m_nDepth = 0;
    m_nStreamEnd = kSearchEnd;
  }
}

int CScanner::MakeBasic(CTokenValue& value, int nToken, int32_t nKind) {
  value.pBasic = std::make_unique<CPDFBasicObject>(nKind, m_input.m_pToken, m_input.GetTokenLength()).release();
  return nToken;
}

int CScanner::MakeNumber(CTokenValue& value) {
  const uint8_t* p = m_input.m_pToken;
  bool bNegative = false;
  if (*p == '+' || *p == '-') bNegative = *p++ == '-';
  // The magnitude may reach one more on the negative side.
  const uint64_t nMax = static_cast<uint64_t>(limits::kMaxInteger) + (bNegative ? 1 : 0);
  uint64_t nMagnitude = 0;
  if (!ParseDigits(p, m_input.m_pCursor, nMax, nMagnitude)) return MakeBasic(value, TOKEN_REAL, PDF_REAL);
  auto nSigned = static_cast<int64_t>(nMagnitude);
  value.pInteger = std::make_unique<CPDFInteger>(static_cast<int32_t>(bNegative ? -nSigned : nSigned)).release();
  return TOKEN_INTEGER;
}

int CScanner::MakeRun(CTokenValue& value, int nToken, uint8_t* pEnd) {
  m_input.m_pCursor = pEnd;
  value.run = {m_input.m_pToken, static_cast<size_t>(pEnd - m_input.m_pToken)};
  return nToken;
}

int CScanner::MakeReference(CTokenValue& value) {
  CTokenPair pair = ToTokenPair(REF_UNNUMBERED);
  ParseNumberPair(m_input.m_pToken, m_input.m_pCursor, pair);
  value.pRef =
      std::make_unique<CPDFIndirectRef>(CNumberPair{pair.nNum, pair.nGen}, nullptr, &m_file.m_objects).release();
  return TOKEN_INDIRECT_REF;
}

int CScanner::MakeObjectHeader(CTokenValue& value) {
  value.pair = ToTokenPair(OBJ_UNNUMBERED);
  ParseNumberPair(m_input.m_pToken, m_input.m_pCursor, value.pair);
  return TOKEN_OBJ;
}

int CScanner::CloseParen(CTokenValue& value) {
  if (--m_nDepth > 0) return MakeBytes(value, TOKEN_LITSTR_BYTES);
  Leave();
  return TOKEN_RIGHT_PAREN;
}

int CScanner::Match(CTokenValue& value) {
  for (;;) {
    m_input.StartToken();
    if (PollWhileSkipping()) return TOKEN_END;
    if (const int nRun = MatchRun(value); nRun == kSkipped)
      continue;
    else if (nRun != 0)
      return nRun;
    /*!re2c
      re2c:api:style = free-form;
      re2c:define:YYCTYPE = uint8_t;
      re2c:define:YYCURSOR = m_input.m_pCursor;
      re2c:define:YYMARKER = m_input.m_pMarker;
      re2c:define:YYLIMIT = m_input.m_pLimit;
      re2c:define:YYFILL = "m_input.Fill()";
      re2c:define:YYGETCONDITION = m_condition;
      re2c:define:YYSETCONDITION = "m_condition = @@;";
      re2c:cond:enumprefix = "";
      // The end mark: a NUL at the limit. Every other NUL is input.
      re2c:eof = 0;

      sign      = [+-];
      lineend   = "\r" | "\n" | "\r\n";
      // An object number, then a generation; comments may not stand between
      // them. A header's object number needs a non-zero digit. A reference's
      // may be all zeros: such a reference never resolves (nothing is filed
      // under number 0), but the dictionary holding it stays intact.
      headerpair = "0"* [1-9] digit* white+ digit+ white+;
      refpair    = digit+ white+ digit+ white+;

      <INITIAL> "%"                { Enter(COMMENT); continue; }
      <COMMENT> lineend            { Leave(); continue; }
      <COMMENT> *                  { continue; }

      <INITIAL> "true" | "false"   { return MakeBasic(value, TOKEN_BOOLEAN, PDF_BOOLEAN); }
      <INITIAL> sign? digit+       { return MakeNumber(value); }
      <INITIAL> sign? (digit+ "." digit* | "." digit+)
                                   { return MakeBasic(value, TOKEN_REAL, PDF_REAL); }

      // Between objects strings and streams do not open and their opening
      // bytes are skipped ("stream" whole, which equals skipping it byte by
      // byte, since no token starts inside it).
      <INITIAL> "("                { if (m_bTopLevel) { NoteSkipped(); continue; }
                                     m_nDepth = 1; EnterString(LITSTR); return TOKEN_LEFT_PAREN; }
      <LITSTR> "("                 { ++m_nDepth; return MakeBytes(value, TOKEN_LITSTR_BYTES); }
      <LITSTR> ")"                 { return CloseParen(value); }
      // A backslash before a line end continues the string; CR LF is one line end.
      <LITSTR> "\\" ("\r\n" | [^]) { return MakeBytes(value, TOKEN_LITSTR_BYTES); }
      <LITSTR> *                   { return MakeBytes(value, TOKEN_LITSTR_BYTES); }

      <INITIAL> "<"                { if (m_bTopLevel) { NoteSkipped(); continue; }
                                     EnterString(HEXSTR); return TOKEN_LEFT_ANGLE_BRACKET; }
      <HEXSTR> hexdigit | white    { return MakeBytes(value, TOKEN_HEXSTR_BYTES); }
      <HEXSTR> ">"                 { Leave(); return TOKEN_RIGHT_ANGLE_BRACKET; }
      // A byte that does not belong ends the string and is read again.
      <HEXSTR> *                   { m_input.m_pCursor = m_input.m_pToken; Leave(); continue; }

      <INITIAL> "/" namebyte*      { return MakeBasic(value, TOKEN_NAME, PDF_NAME); }
      <INITIAL> "["                { return TOKEN_LEFT_SQUARE_BRACKET; }
      <INITIAL> "]"                { return TOKEN_RIGHT_SQUARE_BRACKET; }
      <INITIAL> "<<"               { return TOKEN_DBL_LEFT_ANGLE_BRACKET; }
      <INITIAL> ">>"               { return TOKEN_DBL_RIGHT_ANGLE_BRACKET; }

      <INITIAL> "stream"           { if (m_bTopLevel) { NoteSkipped(); continue; }
                                     Enter(STREAMDATA); return TOKEN_STREAM; }
      <STREAMDATA> "endstream"     { Leave(); return TOKEN_ENDSTREAM; }
      <STREAMDATA> *               { return MakeBytes(value, TOKEN_STREAM_BYTE); }
      // Outside stream data the keyword is skipped whole, so that its tail
      // cannot open a stream that swallows the objects after it.
      <INITIAL> "endstream"        { NoteSkipped(); continue; }
      // The words of the file's own structure - cross-reference tables and
      // trailers - are no tokens; between objects, what follows them up to
      // the next header is structure, not junk.
      <INITIAL> "xref" | "trailer" | "startxref"
                                   { NoteStructure(); continue; }

      <INITIAL> "null"             { return MakeBasic(value, TOKEN_NULL, PDF_NULL); }
      <INITIAL> refpair "R"        { return MakeReference(value); }
      <INITIAL> "obj"              { value.pair = ToTokenPair(OBJ_UNNUMBERED); return TOKEN_OBJ; }
      <INITIAL> headerpair "obj"   { return MakeObjectHeader(value); }
      <INITIAL> "endobj"           { return TOKEN_ENDOBJ; }
      <INITIAL> *                  { NoteSkipped(); continue; }

      <INITIAL, COMMENT, LITSTR, HEXSTR, STREAMDATA> $ { return TOKEN_END; }
    */
  }
}

}  // namespace quillon
