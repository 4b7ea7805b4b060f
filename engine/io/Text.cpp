#include "io/Text.h"

namespace quillon {

std::u16string BytesToText(const uint8_t* pBytes, size_t nLength) {
  std::u16string text;
  text.reserve(nLength);
  for (size_t i = 0; i < nLength && pBytes[i] != 0; ++i) text.push_back(static_cast<char16_t>(pBytes[i]));
  return text;
}

std::u16string BytesToText(std::string_view bytes) {
  return BytesToText(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

std::string TextToBytes(std::u16string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (char16_t unit : text) {
    if (unit == 0) break;
    bytes.push_back(unit <= 0xFF ? static_cast<char>(unit) : '?');
  }
  return bytes;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    uint32_t c = text[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c < 0xE000) {
      c = 0xFFFD;  // a lone surrogate has no UTF-8 form
    }
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    auto b = static_cast<unsigned char>(text[i]);
    uint32_t c = 0xFFFD;
    size_t n = 1;
    if (b < 0x80) {
      c = b;
    } else if (b >= 0xC2 && b < 0xF5) {
      n = b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
      c = b & (0x7F >> n);
      bool valid = i + n <= text.size();
      for (size_t k = 1; valid && k < n; ++k) {
        auto t = static_cast<unsigned char>(text[i + k]);
        valid = (t & 0xC0) == 0x80;
        c = (c << 6) | (t & 0x3F);
      }
      if (!valid) {
        c = 0xFFFD;
        n = 1;
      }
    }
    i += n;
    if (c >= 0x10000) {
      c -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(c));
    }
  }
  return out;
}

std::u16string FormatTemplate(std::u16string_view strTemplate, std::u16string_view strArgument) {
  std::u16string out(strTemplate);
  size_t nAt = out.find(u"%s");
  if (nAt != std::u16string::npos) out.replace(nAt, 2, strArgument);
  return out;
}

}  // namespace quillon
