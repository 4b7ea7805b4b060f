// The byte classes of PDF syntax for C++ code, matched by the same
// definitions as the scanner's rules (PdfByteClasses.re).
#pragma once

#include <cstdint>

namespace quillon {

// NUL, tab, line feed, form feed, carriage return or space.
bool IsWhiteSpace(uint8_t nByte);
// A decimal digit.
bool IsDigit(uint8_t nByte);
// A hexadecimal digit, in either letter case.
bool IsHexDigit(uint8_t nByte);

}  // namespace quillon
