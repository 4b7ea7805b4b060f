// The encrypted part of a stream's data. The model keeps every byte between
// "stream" and "endstream", so the line break after "stream" and the one
// before "endstream" surround what was encrypted.
#pragma once

#include <cstddef>

#include "crypt/Ciphers.h"

namespace quillon {

class CPDFStream;

struct CStreamPayload {
  size_t nStart;
  size_t nLength;
};

// The bytes after the line break that follows "stream" (CR LF, LF or CR):
// the "/Length" of the dictionary when it is an integer and only white space
// follows that many bytes; else all of them but a last line break. For AES
// (bBlocks) a last line break that belongs to whole blocks stays in.
CStreamPayload FindStreamPayload(const CPDFStream& stream, bool bBlocks);

// Puts bytes in place of the payload and makes "/Length" their count.
void ReplaceStreamPayload(CPDFStream& stream, CStreamPayload payload, CByteSpan bytes);

}  // namespace quillon
