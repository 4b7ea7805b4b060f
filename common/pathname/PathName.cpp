#include "pathname/PathName.h"

#include <cstdint>

namespace quillon::pathname {

namespace {

constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kReplacement = 0xFFFD;  // shown for a unit that is no character
constexpr char16_t kFirstEscape = 0xDC80;  // stands for byte 0x80; 0xDCFF for byte 0xFF
constexpr char16_t kLastEscape = 0xDCFF;
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c < 0xDC00; }
bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c < 0xE000; }
bool IsEscape(char16_t c) { return c >= kFirstEscape && c <= kLastEscape; }

// The code point of the well-formed sequence at the start of `bytes` and its
// length, or length 0 when the first byte begins none: cut short, a
// continuation without a lead, an over-long form, an encoded surrogate or a
// value above U+10FFFF.
struct Decoded {
  char32_t c = 0;
  size_t length = 0;
};

Decoded DecodeOne(std::string_view bytes) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  if (lead < 0x80) return {lead, 1};
  size_t length = 0;
  char32_t c = 0;
  char32_t smallest = 0;  // a smaller value in this length is an over-long form
  if ((lead & 0xE0) == 0xC0) {
    length = 2, c = lead & 0x1Fu, smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, c = lead & 0x0Fu, smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, c = lead & 0x07u, smallest = kFirstSupplementary;
  } else {
    return {};
  }
  if (bytes.size() < length) return {};
  for (size_t k = 1; k < length; ++k) {
    const auto b = static_cast<unsigned char>(bytes[k]);
    if ((b & 0xC0) != 0x80) return {};
    c = (c << 6) | (b & 0x3Fu);
  }
  if (c < smallest || c > kLastCodePoint || IsHighSurrogate(c) || IsLowSurrogate(c)) return {};
  return {c, length};
}

void AppendUtf16(std::u16string& out, char32_t c) {
  if (c < kFirstSupplementary) {
    out += static_cast<char16_t>(c);
    return;
  }
  c -= kFirstSupplementary;
  out += static_cast<char16_t>(0xD800 + (c >> 10));
  out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < kFirstSupplementary) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Walks UTF-16 by code point: a surrogate pair gives its supplementary code
// point, a lone surrogate its own value.
template <typename Visit>
void ForEachCodePoint(std::u16string_view text, Visit visit) {
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      c = kFirstSupplementary + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00u);
      ++i;
    }
    visit(c);
  }
}

}  // namespace

std::u16string FromBytes(std::string_view bytes) {
  std::u16string out;
  out.reserve(bytes.size());
  while (!bytes.empty()) {
    Decoded d = DecodeOne(bytes);
    if (d.length == 0) {
      out += static_cast<char16_t>(kFirstEscape - 0x80 + static_cast<unsigned char>(bytes[0]));
      d.length = 1;
    } else {
      AppendUtf16(out, d.c);
    }
    bytes.remove_prefix(d.length);
  }
  return out;
}

std::string ToBytes(std::u16string_view path) {
  std::string out;
  out.reserve(path.size());
  ForEachCodePoint(path, [&out](char32_t c) {
    if (c <= 0xFFFF && IsEscape(static_cast<char16_t>(c)))
      out += static_cast<char>(c - kFirstEscape + 0x80);
    else
      AppendUtf8(out, c);
  });
  return out;
}

std::string ToDisplay(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  ForEachCodePoint(text, [&out](char32_t c) {
    if (c <= 0xFFFF && IsEscape(static_cast<char16_t>(c))) {
      const unsigned byte = static_cast<unsigned>(c - kFirstEscape) + 0x80;
      out += "\\x";
      out += kHexDigits[byte >> 4];
      out += kHexDigits[byte & 0xF];
    } else {
      AppendUtf8(out, IsHighSurrogate(c) || IsLowSurrogate(c) ? kReplacement : c);
    }
  });
  return out;
}

std::string DisplayBytes(std::string_view bytes) { return ToDisplay(FromBytes(bytes)); }

}  // namespace quillon::pathname
