// CLineBuilder: a short line of numbers and text assembled on the stack and
// written in one piece - the object headers, reference lines and
// cross-reference rows of the output, without the C library's formatted
// output.
#pragma once

#include <algorithm>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <iterator>
#include <string_view>

#include "io/File.h"

namespace quillon {

class CLineBuilder {
 public:
  // Room for the longest line: "4294967295 4294967295 obj" or a 20-digit
  // offset with its generation, and a line end.
  static constexpr size_t kCapacity = 48;

  CLineBuilder& Number(std::integral auto nValue) {
    m_pEnd = std::to_chars(m_pEnd, std::end(m_buffer), nValue).ptr;
    return *this;
  }
  // At least nWidth digits, with leading zeros.
  CLineBuilder& Padded(std::unsigned_integral auto nValue, size_t nWidth) {
    char digits[24];
    const size_t nDigits =
        static_cast<size_t>(std::to_chars(std::begin(digits), std::end(digits), nValue).ptr - digits);
    for (size_t n = nDigits; n < nWidth; ++n) *m_pEnd++ = '0';
    m_pEnd = std::copy_n(digits, nDigits, m_pEnd);
    return *this;
  }
  CLineBuilder& Text(std::string_view text) {
    m_pEnd = std::copy(text.begin(), text.end(), m_pEnd);
    return *this;
  }
  void WriteTo(CFile& out) const { out.Write(m_buffer, static_cast<size_t>(m_pEnd - m_buffer)); }

 private:
  char m_buffer[kCapacity];
  char* m_pEnd = m_buffer;
};

}  // namespace quillon
