#include "Utf16.h"

#include <gtest/gtest.h>

namespace quillon::cli {
namespace {

TEST(Utf16, RoundTripsEveryLength) {
  // One, two, three and four bytes in UTF-8; the last a surrogate pair.
  const std::string text = "a/\xC3\xA9t\xC3\xA9/\xE2\x82\xAC/\xF0\x9F\x93\x84.pdf";
  std::optional<std::u16string> utf16 = Utf8ToUtf16(text);
  ASSERT_TRUE(utf16);
  EXPECT_EQ(*utf16, u"a/\u00E9t\u00E9/\u20AC/\U0001F4C4.pdf");
  EXPECT_EQ(Utf16ToUtf8(utf16->c_str()), text);
}

TEST(Utf16, MalformedUtf8IsRefused) {
  for (std::string_view bad : {
           "\x80",              // continuation without a lead
           "\xC3",              // cut short
           "\xC3\x28",          // lead without continuation
           "\xC0\xAF",          // over-long "/"
           "\xE0\x80\xAF",      // over-long "/" in three bytes
           "\xED\xA0\x80",      // an encoded surrogate
           "\xF4\x90\x80\x80",  // above U+10FFFF
           "\xFF",
       })
    EXPECT_FALSE(Utf8ToUtf16(bad)) << ::testing::PrintToString(std::string(bad));
}

TEST(Utf16, UnpairedSurrogatesBecomeReplacementCharacters) {
  const char16_t text[] = {u'a', 0xD800, u'b', 0xDC00, 0};
  EXPECT_EQ(Utf16ToUtf8(text),
            "a\xEF\xBF\xBD"
            "b\xEF\xBF\xBD");
}

}  // namespace
}  // namespace quillon::cli
