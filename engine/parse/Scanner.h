// CScanner: turns the bytes of the source file into the object grammar's
// tokens, reading the file once from its first byte to its last.
//
// Matching takes the longest byte sequence that a rule of the current start
// condition matches, the earlier rule on equal length, and backs up to the
// last accepting position when a longer match fails part-way (an object
// header or a reference is one token: a number pair, then "obj" or "R").
// Bytes that fit no token are skipped one by one. The scanner creates the
// leaf objects (booleans, numbers, names, null, references) itself and
// hands strings and stream data over in runs of one or two bytes.
#pragma once

#include <cstdint>
#include <memory>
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
  // Reads a text in memory that the caller keeps alive; asks no stop
  // question and sends no progress. References point into file's object map.
  CScanner(const uint8_t* pText, size_t nLength, CPDFFile& file);

  // Asks the callback whether to stop and reports the reading progress,
  // then matches the next token. Returns its code and sets its value, or
  // TOKEN_END at the end of the input and from a stop request on.
  int NextToken(CTokenValue& value);

  // Source offset of the last token's first byte.
  uint64_t GetTokenOffset() const { return m_input.GetTokenOffset(); }
  Condition GetCondition() const { return m_condition; }
  // Whether the tokens come from the source file, not from a text in memory.
  bool ReadsSourceFile() const { return m_pSource != nullptr; }

  // The parser's place, which decides whether strings and streams may open.
  // Between objects "(", "<" and "stream" are skipped like any byte that fits
  // no token, so that junk there cannot swallow the objects after it. On the
  // way back between objects a string or stream that the parser's lookahead
  // opened is abandoned: the scanner returns to INITIAL. A scanner that no
  // parser drives is inside an object and applies every rule.
  void EnterObject() noexcept { m_bTopLevel = false; }
  void ReturnToTopLevel() noexcept;

 private:
  // Whether the caller asks to stop; sends the reading percentage otherwise.
  bool PollCallback();
  // The generated automaton: the rules of every start condition.
  int Match(CTokenValue& value);

  void Enter(Condition condition);
  void Leave();

  int MakeBasic(CTokenValue& value, int nToken, int32_t nKind);
  int MakeNumber(CTokenValue& value);
  int MakeBytes(CTokenValue& value, int nToken);
  int MakeReference(CTokenValue& value);
  int MakeObjectHeader(CTokenValue& value);
  int CloseParen(CTokenValue& value);

  CFileEx* const m_pSource;  // whose reading progress is reported; null for a text in memory
  const uint64_t m_nLength;
  CPDFFile& m_file;
  const CRepairChannel m_channel;
  std::unique_ptr<CInputSource> m_pInputSource;
  CInputBuffer m_input;
  Condition m_condition = INITIAL;
  std::vector<Condition> m_conditionStack;
  int32_t m_nDepth = 0;      // open parentheses of the literal string
  bool m_bTopLevel = false;  // the parser waits between objects for a header
  bool m_bStopped = false;
};

}  // namespace quillon
