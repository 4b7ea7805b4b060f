#include "Utf16.h"

namespace quillon::cli {

namespace {

constexpr char32_t kReplacement = 0xFFFD;  // stands for a unit that is no character
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstSupplementary = 0x10000;

bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c < 0xDC00; }
bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c < 0xE000; }
bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// What the first byte of a sequence tells: its length, its share of the code
// point, and the smallest code point that needs that length (a smaller one
// is an over-long form).
struct LeadByte {
  size_t length;
  char32_t bits;
  char32_t smallest;
};

std::optional<LeadByte> DecodeLeadByte(unsigned char b) {
  if (b < 0x80) return LeadByte{1, b, 0};
  if ((b & 0xE0) == 0xC0) return LeadByte{2, b & 0x1Fu, 0x80};
  if ((b & 0xF0) == 0xE0) return LeadByte{3, b & 0x0Fu, 0x800};
  if ((b & 0xF8) == 0xF0) return LeadByte{4, b & 0x07u, kFirstSupplementary};
  return std::nullopt;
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

}  // namespace

std::optional<std::u16string> Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    std::optional<LeadByte> lead = DecodeLeadByte(static_cast<unsigned char>(utf8[i]));
    if (!lead || utf8.size() - i < lead->length) return std::nullopt;
    char32_t c = lead->bits;
    for (size_t k = 1; k < lead->length; ++k) {
      auto b = static_cast<unsigned char>(utf8[i + k]);
      if (!IsContinuation(b)) return std::nullopt;
      c = (c << 6) | (b & 0x3F);
    }
    if (c < lead->smallest || c > kLastCodePoint || IsHighSurrogate(c) || IsLowSurrogate(c))
      return std::nullopt;
    if (c >= kFirstSupplementary) {
      c -= kFirstSupplementary;
      out += static_cast<char16_t>(0xD800 + (c >> 10));
      out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    } else {
      out += static_cast<char16_t>(c);
    }
    i += lead->length;
  }
  return out;
}

std::string Utf16ToUtf8(const char16_t* text) {
  std::string out;
  for (const char16_t* p = text; *p != 0; ++p) {
    char32_t c = *p;
    if (IsHighSurrogate(c) && IsLowSurrogate(p[1])) {
      c = kFirstSupplementary + ((c - 0xD800) << 10) + (p[1] - 0xDC00);
      ++p;
    } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
      c = kReplacement;
    }
    AppendUtf8(out, c);
  }
  return out;
}

}  // namespace quillon::cli
