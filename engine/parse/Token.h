// The tokens that the scanner hands to the object grammar: their codes and
// the value record that carries a token's object, bytes or numbers. The
// grammar keeps the same record on its value stack for its own symbols.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quillon {

class CPDFObject;
class CPDFBasicObject;
class CPDFInteger;
class CPDFIndirectRef;
class CPDFArray;
class CPDFDict;
class CPDFStream;
class CStreamData;

// Token codes shared by the scanner and the grammar; 0 ends the input.
enum TokenCode : int {
  TOKEN_END = 0,
  TOKEN_BOOLEAN = 258,
  TOKEN_INTEGER = 259,
  TOKEN_REAL = 260,
  TOKEN_NAME = 261,
  TOKEN_NULL = 262,
  TOKEN_INDIRECT_REF = 263,
  TOKEN_LEFT_PAREN = 264,
  TOKEN_RIGHT_PAREN = 265,
  TOKEN_LITSTR_BYTES = 266,
  TOKEN_LEFT_ANGLE_BRACKET = 267,
  TOKEN_RIGHT_ANGLE_BRACKET = 268,
  TOKEN_HEXSTR_BYTES = 269,
  TOKEN_LEFT_SQUARE_BRACKET = 270,
  TOKEN_RIGHT_SQUARE_BRACKET = 271,
  TOKEN_DBL_LEFT_ANGLE_BRACKET = 272,
  TOKEN_DBL_RIGHT_ANGLE_BRACKET = 273,
  TOKEN_STREAM = 274,
  TOKEN_ENDSTREAM = 275,
  TOKEN_STREAM_BYTE = 276,
  TOKEN_OBJ = 277,
  TOKEN_ENDOBJ = 278,
};

// The number pair of an object header, trivially copyable so that it can
// live in the parser's value stack.
struct CTokenPair {
  uint32_t nNum;
  uint32_t nGen;
};

// A run of bytes in the scanner's input buffer, valid until the next token is
// scanned: the parser takes the bytes over in the reduction that follows the
// token's shift, which happens before it asks for the next token.
struct CByteRun {
  const uint8_t* pBytes;
  size_t nLength;
};

// A token's value; which member is set follows from the token code. Objects
// and stream data are newly allocated and owned by whoever holds the value.
union CTokenValue {
  CPDFObject* pObject;
  CPDFBasicObject* pBasic;  // BOOLEAN, REAL, NAME, NULL; strings in the making
  CPDFInteger* pInteger;    // INTEGER
  CPDFIndirectRef* pRef;    // INDIRECT_REF
  CPDFArray* pArray;
  CPDFDict* pDict;
  CPDFStream* pStream;
  CStreamData* pStreamData;  // a stream in the making
  CByteRun run;              // LITSTR_BYTES, HEXSTR_BYTES, STREAM_BYTE
  CTokenPair pair;           // OBJ
};

}  // namespace quillon
