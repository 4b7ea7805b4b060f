#include "crypt/PdfString.h"

#include <string>

#include <gtest/gtest.h>

#include "model/PDFObject.h"

namespace quillon {
namespace {

std::string Decode(std::string_view source) {
  const CPDFBasicObject string(PDF_STRING, source);
  const CBytes bytes = DecodeString(string);
  return std::string(bytes.begin(), bytes.end());
}

TEST(PdfString, DecodesWhatTheSourceBytesStandFor) {
  const struct {
    const char* name;
    std::string source;
    std::string bytes;
  } cases[] = {
      {"plain", "(abc)", "abc"},
      {"escapes", "(\\n\\r\\t\\b\\f\\(\\)\\\\\\q)", std::string("\n\r\t\b\f()\\q")},
      {"octal of one to three digits", "(\\0\\12\\101\\1012\\777)", std::string("\0\nAA2\xFF", 6)},
      {"line ends become line feeds", "(a\rb\r\nc\nd)", "a\nb\nc\nd"},
      {"backslash before a line end continues the line", "(a\\\r\nb\\\nc\\\rd)", "abcd"},
      {"nested parentheses", "(a(b)c)", "a(b)c"},
      {"hexadecimal with white space", "<41 42\n43>", "ABC"},
      {"odd hexadecimal digit count", "<414>", "A@"},
      {"empty", "()", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Decode(c.source), c.bytes);
  }
}

TEST(PdfString, EveryByteComesBackThroughALiteralString) {
  CBytes all;
  for (int i = 0; i < 256; ++i) all.push_back(static_cast<uint8_t>(i));
  all.insert(all.end(), {'(', '(', ')', '\r', '\n', '\\'});
  CPDFBasicObject string(PDF_STRING, "<00>");
  SetStringBytes(string, all);
  EXPECT_EQ(string.m_data.front(), '(');
  EXPECT_EQ(string.m_data.back(), ')');
  EXPECT_EQ(DecodeString(string), all);
}

}  // namespace
}  // namespace quillon
