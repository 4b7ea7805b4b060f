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
#include <vector>

#include "parse/InputBuffer.h"
#include "parse/Token.h"

namespace quillon {

class CFileEx;
class CPDFFile;

class CScanner {
 public:
  // Start conditions; each is entered from INITIAL and left back to it.
  enum Condition : uint8_t { INITIAL, COMMENT, LITSTR, HEXSTR, STREAMDATA };

  // Share of the whole repair's progress that reading covers, in percent.
  static constexpr double kReadingPercent = 80.0;

  // Reads source from its current position; nLength is its length at the
  // start of the parse. Callback and object map come from file.
  CScanner(CFileEx& source, uint64_t nLength, CPDFFile& file);

  // Asks the callback whether to stop and reports the reading progress,
  // then matches the next token. Returns its code and sets its value, or
  // TOKEN_END at the end of the input and from a stop request on.
  int NextToken(CTokenValue& value);

  // Source offset of the last token's first byte.
  uint64_t GetTokenOffset() const { return m_input.GetTokenOffset(); }
  Condition GetCondition() const { return m_condition; }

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

  CFileEx& m_source;
  const uint64_t m_nLength;
  CPDFFile& m_file;
  CInputBuffer m_input;
  Condition m_condition = INITIAL;
  std::vector<Condition> m_conditionStack;
  int32_t m_nDepth = 0;  // open parentheses of the literal string
  bool m_bStopped = false;
};

}  // namespace quillon
