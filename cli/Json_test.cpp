#include "Json.h"

#include <gtest/gtest.h>

namespace quillon::cli {
namespace {

TEST(ParseJson, ValuesOfEveryKind) {
  std::optional<JsonValue> v = ParseJson(
      " {\"n\": 18446744073709551615, \"s\": -9223372036854775808, \"f\": 1.5e3, \"t\": true,\n"
      "\t\"no\": false, \"z\": null, \"a\": [1, [], {}], \"e\": {}, \"n\": 2}\r\n");
  ASSERT_TRUE(v);
  EXPECT_EQ(v->GetKind(), JsonValue::Kind::kObject);
  EXPECT_EQ(v->Find("n")->AsUnsigned(), UINT64_MAX) << "all 64 bits, and the first of a repeated key";
  EXPECT_EQ(v->Find("s")->AsSigned(), INT64_MIN);
  EXPECT_EQ(v->Find("s")->AsUnsigned(), std::nullopt);
  EXPECT_EQ(v->Find("f")->GetKind(), JsonValue::Kind::kNumber);
  EXPECT_EQ(v->Find("f")->AsUnsigned(), std::nullopt) << "not written as an integer";
  EXPECT_EQ(v->Find("t")->AsBoolean(), true);
  EXPECT_EQ(v->Find("no")->AsBoolean(), false);
  EXPECT_EQ(v->Find("z")->GetKind(), JsonValue::Kind::kNull);
  EXPECT_EQ(v->Find("z")->AsBoolean(), std::nullopt);
  ASSERT_NE(v->Find("a")->AsArray(), nullptr);
  EXPECT_EQ(v->Find("a")->AsArray()->size(), 3u);
  EXPECT_EQ(v->Find("a")->AsArray()->at(2).GetKind(), JsonValue::Kind::kObject);
  EXPECT_EQ(v->Find("e")->Find("n"), nullptr);
  EXPECT_EQ(v->Find("missing"), nullptr);
  EXPECT_EQ(v->Find("a")->Find("n"), nullptr) << "an array has no members";
  EXPECT_EQ(v->AsArray(), nullptr);
}

TEST(ParseJson, StringsAndTheirEscapes) {
  const std::pair<const char*, std::string> cases[] = {
      {R"("plain")", "plain"},
      {R"("\"\\\/\b\f\n\r\t")", "\"\\/\b\f\n\r\t"},
      {R"("caf\u00e9 \u20AC")", "caf\xC3\xA9 \xE2\x82\xAC"},
      {R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},  // a surrogate pair
      {R"("\uFFFD.pdf")", "\xEF\xBF\xBD.pdf"},
      {"\"raw \xC3\xA9\"", "raw \xC3\xA9"},
      {R"("\u0000")", std::string(1, '\0')},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    std::optional<JsonValue> v = ParseJson(text);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->AsString(), expected);
  }
}

TEST(ParseJson, RefusesWhatIsNoJsonText) {
  const char* const cases[] = {
      "",
      "   ",
      "{",
      "{\"a\":1,}",
      "[1,]",
      "[1 2]",
      "{\"a\" 1}",
      "{a:1}",
      "{\"a\":1} x",
      "{\"a\":1}{}",
      "01",
      "-",
      "1.",
      ".5",
      "1e",
      "+1",
      "tru",
      "nul",
      "\"open",
      "\"tab\there\"",
      "\"new\nline\"",
      R"("\x41")",
      R"("\u12G4")",
      R"("\u12")",
      R"("\ud83d")",        // a high surrogate alone
      R"("\ud83d\u0041")",  // followed by no low one
      R"("\ude00")",        // a low surrogate alone
  };
  for (const char* text : cases) EXPECT_FALSE(ParseJson(text)) << text;
}

TEST(ParseJson, NestingHasALimit) {
  const std::string deep(100000, '[');  // would exhaust the stack without one
  EXPECT_FALSE(ParseJson(deep));
  const std::string fine = std::string(60, '[') + std::string(60, ']');
  EXPECT_TRUE(ParseJson(fine));
}

}  // namespace
}  // namespace quillon::cli
