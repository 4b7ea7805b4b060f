// CScanner: turns the bytes of the source file into the object grammar's
// tokens, reading the file once from its first byte to its last.
//
// Matching takes the longest byte sequence that a rule of the current start
// condition matches, the earlier rule on equal length, and backs up to the
// last accepting position when a longer match fails part-way (an object
// header or a reference is one token: a number pair, then "obj" or "R").
// Bytes that fit no token are skipped. The scanner creates the leaf objects
// (booleans, numbers, names, null, references) itself and hands strings and
// stream data over in runs: stream data up to the next "endstream", a
// literal string's ordinary bytes between escapes, parentheses and line
// ends, a hexadecimal string's digits and white space - each run as long as
// the bytes already buffered allow, so that a run never waits for a read.
//
// Damage must not let one token swallow the objects after it, so strings and
// stream data stop at object boundaries:
// - Stream data ends at the "endstream" that its dictionary's "/Length"
//   points at (after an optional line break) when one stands there, whatever
//   the data holds; otherwise at the first "endstream", or at the first
//   "endobj" followed by white space and an object header ("N G obj"),
//   whichever comes first - then the stream ends before that "endobj".
// - A literal or hexadecimal string ends, unterminated, at a line break
//   followed (after optional white space) by an object header, and a literal
//   string also at "endobj" followed by white space and an object header; the
//   scanner goes on between objects from there, so the object that held the
//   string is dropped and the next one is found.
//
// The stop question and the reading percentage go out before every token,
// and also every limits::kPollInterval bytes while white space, comments and
// junk are skipped, so that a long blank run can be stopped too.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "io/RepairChannel.h"
#include "parse/InputBuffer.h"
#include "parse/InputSource.h"
#include "parse/Token.h"

namespace quillon {

class CFileEx;
class CPDFFile;

class CScanner {
 public:
  // Start conditions; each is entered from INITIAL and left back to it.
  enum Condition : uint8_t { INITIAL, COMMENT, LITSTR, HEXSTR, STREAMDATA };

  // Reads source from its current position; nLength is its length at the
  // start of the parse. Stop questions and progress go through channel;
  // references point into file's object map.
  CScanner(CFileEx& source, uint64_t nLength, CPDFFile& file, const CRepairChannel& channel,
           CBufferAllocator& allocator = SystemBufferAllocator());
  // The channel must outlive the scanner.
  CScanner(CFileEx& source, uint64_t nLength, CPDFFile& file, const CRepairChannel&& channel,
           CBufferAllocator& allocator = SystemBufferAllocator()) = delete;
  // Reads a text in memory that the caller keeps alive; asks no stop
  // question and sends no progress. References point into file's object map.
  // nOrigin: where the text stands for in the source (an object stream's
  // header, for its members).
  CScanner(const uint8_t* pText, size_t nLength, CPDFFile& file, uint64_t nOrigin);

  // Asks the callback whether to stop and reports the reading progress,
  // then matches the next token. Returns its code and sets its value, or
  // TOKEN_END at the end of the input and from a stop request on.
  int NextToken(CTokenValue& value);

  // Source offset of the last token's first byte.
  uint64_t GetTokenOffset() const { return m_input.GetTokenOffset(); }
  // Source offset of the byte after the last token.
  uint64_t GetCursorOffset() const { return m_input.GetCursorOffset(); }
  Condition GetCondition() const { return m_condition; }
  // Whether the tokens come from the source file, not from a text in memory.
  bool ReadsSourceFile() const { return m_pSource != nullptr; }
  // For a text in memory, where it stands for in the source.
  uint64_t GetTextOrigin() const { return m_nTextOrigin; }
  // Whether the input read so far looks sent through a text-mode transfer
  // (parse/LineEndRepair.h).
  bool LooksLineEndConverted() const { return m_input.LineFeedsAllFollowReturns(); }

  // The parser's place, which decides whether strings and streams may open.
  // Between objects "(", "<" and "stream" are skipped like any byte that fits
  // no token, so that junk there cannot swallow the objects after it. On the
  // way back between objects a string or stream that the parser's lookahead
  // opened is abandoned: the scanner returns to INITIAL. A scanner that no
  // parser drives is inside an object and applies every rule.
  void EnterObject() noexcept { m_bTopLevel = false; }
  void ReturnToTopLevel() noexcept;

  // Told when "stream" has been read: the dictionary's "/Length" when it is a
  // direct non-negative integer, and whether data too long to be held in
  // memory stays in the source. Data that the length bounds and that stays
  // in the source is then not read at all: one run of its length, without
  // bytes, takes the input to its end.
  void BeginStreamData(std::optional<uint64_t> nLength, bool bLongDataStaysInSource);

 private:
  // Whether the caller asks to stop; sends the reading percentage otherwise.
  bool PollCallback();
  // Polls once more when the skipping since the last poll has passed
  // limits::kPollInterval bytes; true when the caller asks to stop.
  bool PollWhileSkipping();
  // Finds the next token: the runs first, then the generated automaton.
  int Match(CTokenValue& value);
  // A run at the cursor in the current condition: its token, kSkipped when
  // the run was skipped (white space, a comment's text), or 0 when there is
  // none and the automaton decides.
  int MatchRun(CTokenValue& value);
  // The same within the buffered bytes; kNeedMore when a boundary can be
  // told only from bytes not yet read.
  int MatchBufferedRun(CTokenValue& value);
  int MatchStreamRun(CTokenValue& value);
  int MatchLiteralRun(CTokenValue& value);
  int MatchHexRun(CTokenValue& value);
  // Leaves an unterminated string at an object boundary.
  void AbandonString();
  // At a line end inside a string: kSkipped when an object header follows
  // and the string was left, kNeedMore when that cannot be told yet, 0 when
  // the line end belongs to the string.
  int StopAtLineEnd(const uint8_t* p, const uint8_t* pLimit, bool bAtEnd);
  static constexpr int kSkipped = -1;
  static constexpr int kNeedMore = -2;

  void Enter(Condition condition);
  void EnterString(Condition condition);
  void Leave();
  // The repair report's regions: junk between objects (bytes skipped, or
  // tokens that no object takes, outside the file's structure), and strings
  // or stream data cut at an object boundary (from nStart to the cursor).
  void NoteSkipped();
  void NoteStructure();
  // Keeps where a classic cross-reference section starts, between objects
  // of the source, for the cross-reference hints.
  void NoteXRefSection();
  void FlushJunk();
  void NoteCut(uint64_t nStart);

  int MakeBasic(CTokenValue& value, int nToken, int32_t nKind);
  int MakeNumber(CTokenValue& value);
  // A run of the bytes from the token start to pEnd, which becomes the cursor.
  int MakeRun(CTokenValue& value, int nToken, uint8_t* pEnd);
  int MakeBytes(CTokenValue& value, int nToken) { return MakeRun(value, nToken, m_input.m_pCursor); }
  int MakeReference(CTokenValue& value);
  int MakeObjectHeader(CTokenValue& value);
  int CloseParen(CTokenValue& value);

  CFileEx* const m_pSource;  // whose reading progress is reported; null for a text in memory
  const uint64_t m_nLength;
  CPDFFile& m_file;
  const CRepairChannel& m_channel;
  std::unique_ptr<CInputSource> m_pInputSource;
  CInputBuffer m_input;
  Condition m_condition = INITIAL;
  std::vector<Condition> m_conditionStack;
  int32_t m_nDepth = 0;      // open parentheses of the literal string
  bool m_bTopLevel = false;  // the parser waits between objects for a header
  bool m_bStopped = false;
  uint64_t m_nPolledAt = 0;  // cursor offset of the last poll
  // Where the "endstream" of the stream data being read stands, when its
  // length says so; kSearchEnd while it is searched for.
  static constexpr uint64_t kSearchEnd = UINT64_MAX;
  uint64_t m_nStreamEnd = kSearchEnd;
  uint64_t m_nStreamStart = 0;     // offset of the first byte of the stream data being read
  bool m_bSkipStreamData = false;  // the data up to m_nStreamEnd is passed over unread
  uint64_t m_nStringStart = 0;     // offset of the "(" or "<" of the string being read
  bool m_bInStructure = false;     // between objects, after a structure word
  uint64_t m_nTextOrigin = 0;
  std::optional<uint64_t> m_nJunkStart;
  uint64_t m_nJunkEnd = 0;
};

}  // namespace quillon
