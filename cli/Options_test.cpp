#include "Options.h"

#include <gtest/gtest.h>

namespace quillon::cli {
namespace {

std::vector<std::string_view> Words(std::initializer_list<std::string_view> words) { return words; }

TEST(ParseOptions, ValidLines) {
  struct Case {
    std::vector<std::string_view> args;
    std::string source, destination;
    int32_t versionIndex;
    bool quiet;
  };
  const Case cases[] = {
      {Words({"a.pdf"}), "a.pdf", "", kDefaultVersionIndex, false},
      {Words({"a.pdf", "-o", "b.pdf"}), "a.pdf", "b.pdf", kDefaultVersionIndex, false},
      {Words({"-ob.pdf", "a.pdf"}), "a.pdf", "b.pdf", kDefaultVersionIndex, false},
      {Words({"--output=b.pdf", "--quiet", "a.pdf"}), "a.pdf", "b.pdf", kDefaultVersionIndex, true},
      {Words({"--output", "-q", "a.pdf"}), "a.pdf", "-q", kDefaultVersionIndex, false},
      {Words({"a.pdf", "--pdf-version", "1.0"}), "a.pdf", "", 0, false},
      {Words({"--pdf-version=1.7", "-q", "a.pdf"}), "a.pdf", "", 7, true},
      {Words({"--", "-o"}), "-o", "", kDefaultVersionIndex, false},
      {Words({"-"}), "-", "", kDefaultVersionIndex, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::vector<std::string>(c.args.begin(), c.args.end())));
    ParsedOptions parsed = ParseOptions(c.args);
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.action, Action::kRepair);
    EXPECT_EQ(parsed.options.source, c.source);
    EXPECT_EQ(parsed.options.destination, c.destination);
    EXPECT_EQ(parsed.options.versionIndex, c.versionIndex);
    EXPECT_EQ(parsed.options.quiet, c.quiet);
  }
}

TEST(ParseOptions, WrongUsageIsExplained) {
  struct Case {
    std::vector<std::string_view> args;
    std::string error;
  };
  const Case cases[] = {
      {Words({}), "no source file given"},
      {Words({"-q"}), "no source file given"},
      {Words({"a.pdf", "b.pdf"}), "more than one source file given ('b.pdf')"},
      {Words({"a.pdf", "-o"}), "option '-o' needs a value"},
      {Words({"a.pdf", "--output="}), "the destination given with '--output' is empty"},
      {Words({"a.pdf", "--pdf-version", "1.8"}), "unknown PDF version '1.8' (use 1.0 to 1.7)"},
      {Words({"a.pdf", "--pdf-version=2.0"}), "unknown PDF version '2.0' (use 1.0 to 1.7)"},
      {Words({"a.pdf", "--pdf-version", "1.40"}), "unknown PDF version '1.40' (use 1.0 to 1.7)"},
      {Words({"a.pdf", "--quiet=yes"}), "option '--quiet' takes no value"},
      {Words({"a.pdf", "--force"}), "unknown option '--force'"},
      {Words({"-x", "a.pdf"}), "unknown option '-x'"},
      {Words({""}), "the source file name is empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    EXPECT_EQ(ParseOptions(c.args).error, c.error);
  }
}

TEST(ParseOptions, HelpAndVersionAnswerTheWholeLine) {
  EXPECT_EQ(ParseOptions(Words({"--bogus", "a.pdf", "b.pdf", "--help"})).options.action, Action::kShowHelp);
  EXPECT_EQ(ParseOptions(Words({"-h"})).options.action, Action::kShowHelp);
  EXPECT_EQ(ParseOptions(Words({"--version", "-o"})).options.action, Action::kShowVersion);
  EXPECT_EQ(ParseOptions(Words({"-V"})).error, "");
  // After "--" it is a file name.
  ParsedOptions parsed = ParseOptions(Words({"--", "--help"}));
  EXPECT_EQ(parsed.options.action, Action::kRepair);
  EXPECT_EQ(parsed.options.source, "--help");
}

TEST(VersionIndexFromText, MapsOneZeroToOneSevenOntoZeroToSeven) {
  for (int32_t n = 0; n <= 7; ++n) EXPECT_EQ(VersionIndexFromText("1." + std::to_string(n)), n);
  for (std::string_view bad : {"1.8", "1.", "1", "0.9", "1.a", "1.-", "2.0", ""})
    EXPECT_EQ(VersionIndexFromText(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace quillon::cli
