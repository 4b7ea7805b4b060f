// Conversions between the engine's UTF-16 texts and bytes.
//
// Text that goes into or comes out of a PDF uses the engine's byte-preserving
// code page, ISO-8859-1: byte n is code unit n and back, so keys, names and
// header versions round-trip exactly. Paths become file-system bytes through
// pathname/PathName.h, which keeps names that are not UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quillon {

// Bytes up to the first NUL (or all of them) as text, one unit per byte.
std::u16string BytesToText(const uint8_t* pBytes, size_t nLength);
std::u16string BytesToText(std::string_view bytes);

// Text as bytes up to the first NUL; a unit above 255 becomes '?'.
std::string TextToBytes(std::u16string_view text);

std::string Utf16ToUtf8(std::u16string_view text);
std::u16string Utf8ToUtf16(std::string_view text);

// Replaces the first "%s" of a template with the argument.
std::u16string FormatTemplate(std::u16string_view strTemplate, std::u16string_view strArgument);

}  // namespace quillon
