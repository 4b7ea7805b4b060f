// The bytes a string object stands for. The model keeps a string as it stood
// in the source (delimiters, escapes and line breaks included); encryption
// works on the bytes it denotes.
#pragma once

#include "crypt/Ciphers.h"

namespace quillon {

class CPDFBasicObject;

// A literal string's bytes with its escapes resolved and each unescaped line
// end (CR, LF or CR LF) read as one line feed; a hexadecimal string's digits
// paired, a missing last digit read as 0.
CBytes DecodeString(const CPDFBasicObject& string);

// Makes the string a literal string that stands for bytes: every byte as it
// is but the backslash and the parentheses, which are escaped, and CR, which
// is written as "\r" so that no reader turns it into a line feed.
void SetStringBytes(CPDFBasicObject& string, CByteSpan bytes);

}  // namespace quillon
