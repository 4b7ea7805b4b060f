#include "pathname/PathName.h"

#include <gtest/gtest.h>

namespace quillon::pathname {
namespace {

TEST(PathName, WellFormedUtf8IsDecoded) {
  // One, two, three and four bytes; the last a surrogate pair.
  const std::string name = "a/\xC3\xA9t\xC3\xA9/\xE2\x82\xAC/\xF0\x9F\x93\x84.pdf";
  EXPECT_EQ(FromBytes(name), u"a/\u00E9t\u00E9/\u20AC/\U0001F4C4.pdf");
  EXPECT_EQ(ToBytes(FromBytes(name)), name);
  EXPECT_EQ(ToDisplay(FromBytes(name)), name);
}

TEST(PathName, EveryByteThatIsNotUtf8BecomesAnEscapeAndComesBack) {
  struct Case {
    std::string bytes;
    std::u16string path;
    std::string display;
  };
  const Case cases[] = {
      {"caf\xE9.pdf", u"caf\xDCE9.pdf", "caf\\xE9.pdf"},           // ISO-8859-1
      {"\x80", u"\xDC80", "\\x80"},                                // continuation without a lead
      {"\xC3", u"\xDCC3", "\\xC3"},                                // cut short
      {"\xC3\x28", u"\xDCC3(", "\\xC3("},                          // lead without continuation
      {"\xC0\xAF", u"\xDCC0\xDCAF", "\\xC0\\xAF"},                 // over-long "/"
      {"\xE0\x80\xAF", u"\xDCE0\xDC80\xDCAF", "\\xE0\\x80\\xAF"},  // over-long in three bytes
      {"\xED\xB2\x80", u"\xDCED\xDCB2\xDC80", "\\xED\\xB2\\x80"},  // U+DC80 itself, encoded
      {"\xF4\x90\x80\x80", u"\xDCF4\xDC90\xDC80\xDC80", "\\xF4\\x90\\x80\\x80"},  // above U+10FFFF
      {"\xFF\xFE", u"\xDCFF\xDCFE", "\\xFF\\xFE"},
      {"\xE2\x82\xAC\xE2\x82", u"\u20AC\xDCE2\xDC82", "\xE2\x82\xAC\\xE2\\x82"},  // good, then cut short
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.display);
    EXPECT_EQ(FromBytes(c.bytes), c.path);
    EXPECT_EQ(ToBytes(c.path), c.bytes);
    EXPECT_EQ(ToDisplay(c.path), c.display);
    EXPECT_EQ(DisplayBytes(c.bytes), c.display);
  }
}

TEST(PathName, AllTwoByteNamesRoundTrip) {
  for (unsigned a = 1; a < 256; ++a) {
    for (unsigned b = 1; b < 256; ++b) {
      const std::string name{static_cast<char>(a), static_cast<char>(b)};
      ASSERT_EQ(ToBytes(FromBytes(name)), name) << a << " " << b;
    }
  }
}

TEST(PathName, LoneSurrogatesThatNoNameGives) {
  const char16_t high[] = {u'a', 0xD800, u'b', 0};
  const char16_t low[] = {0xDC00, 0};
  EXPECT_EQ(ToBytes(high),
            "a\xED\xA0\x80"
            "b");
  EXPECT_EQ(ToDisplay(high),
            "a\xEF\xBF\xBD"
            "b");
  EXPECT_EQ(ToDisplay(low), "\xEF\xBF\xBD");
}

}  // namespace
}  // namespace quillon::pathname
