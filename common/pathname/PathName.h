// File names between Linux, where a name is any bytes but "/" and NUL, and
// the engine's interface, where a path is UTF-16.
//
// A name's bytes are read as UTF-8; each byte that is not part of a
// well-formed sequence becomes the lone surrogate U+DC80..U+DCFF of its value
// (0x80..0xFF; bytes below 0x80 are always well-formed). No well-formed
// UTF-8 gives such a surrogate, so ToBytes(FromBytes(b)) == b for every name
// and FromBytes(ToBytes(t)) == t for every path that FromBytes made.
#pragma once

#include <string>
#include <string_view>

namespace quillon::pathname {

std::u16string FromBytes(std::string_view bytes);

// U+DC80..U+DCFF become their byte again. Any other lone surrogate, which no
// name gives, is written in UTF-8's three-byte form of its value.
std::string ToBytes(std::u16string_view path);

// UTF-8 for a terminal or a log: the byte of an escape surrogate shows as
// "\xNN", any other lone surrogate as U+FFFD.
std::string ToDisplay(std::u16string_view text);

// A name's bytes shown as ToDisplay shows its path.
std::string DisplayBytes(std::string_view bytes);

}  // namespace quillon::pathname
