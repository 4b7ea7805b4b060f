#include "Options.h"

#include <gtest/gtest.h>

namespace quillon::cli {
namespace {

using Words = std::vector<std::string>;

TEST(ParseOptions, ValidLines) {
  struct Case {
    Words args;
    Words sources;
    std::string destination;
    int32_t versionIndex;
    bool quiet;
    int jobs = 0;
    std::string listFile = {};
    std::string reportFile = {};
    bool verbose = false;
  };
  const Case cases[] = {
      {{"a.pdf"}, {"a.pdf"}, "", kDefaultVersionIndex, false},
      {{"a.pdf", "-o", "b.pdf"}, {"a.pdf"}, "b.pdf", kDefaultVersionIndex, false},
      {{"-ob.pdf", "a.pdf"}, {"a.pdf"}, "b.pdf", kDefaultVersionIndex, false},
      {{"-qo", "b.pdf", "a.pdf"}, {"a.pdf"}, "b.pdf", kDefaultVersionIndex, true},  // bundled
      {{"-qj3", "a.pdf", "b.pdf"}, {"a.pdf", "b.pdf"}, "", kDefaultVersionIndex, true, 3},
      {{"--output=b.pdf", "--quiet", "a.pdf"}, {"a.pdf"}, "b.pdf", kDefaultVersionIndex, true},
      {{"--out", "b.pdf", "--qu", "a.pdf"}, {"a.pdf"}, "b.pdf", kDefaultVersionIndex, true},  // prefixes
      {{"--output", "-q", "a.pdf"}, {"a.pdf"}, "-q", kDefaultVersionIndex, false},
      {{"a.pdf", "--pdf-version", "1.0"}, {"a.pdf"}, "", 0, false},
      {{"--pdf=1.7", "-q", "a.pdf"}, {"a.pdf"}, "", 7, true},
      {{"--pd", "1.2", "a.pdf"}, {"a.pdf"}, "", 2, false},
      {{"--", "-o"}, {"-o"}, "", kDefaultVersionIndex, false},
      {{"a.pdf", "--", "--help", "-"}, {"a.pdf", "--help", "-"}, "", kDefaultVersionIndex, false},
      {{"-", "-o", "-"}, {"-"}, "-", kDefaultVersionIndex, false},
      {{"--jobs=2", "x.pdf", "y.pdf", "-o", "out/"},
       {"x.pdf", "y.pdf"},
       "out/",
       kDefaultVersionIndex,
       false,
       2},
      {{"--from-list", "-"}, {}, "", kDefaultVersionIndex, false, 0, "-"},
      {{"--from=list.txt", "a.pdf"}, {"a.pdf"}, "", kDefaultVersionIndex, false, 0, "list.txt"},
      {{"-qv", "--report", "r.json", "a.pdf"},
       {"a.pdf"},
       "",
       kDefaultVersionIndex,
       true,
       0,
       "",
       "r.json",
       true},
      {{"--rep=-", "--verb", "a.pdf", "-o", "b.pdf"},
       {"a.pdf"},
       "b.pdf",
       kDefaultVersionIndex,
       false,
       0,
       "",
       "-",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    ParsedOptions parsed = ParseOptions(c.args);
    ASSERT_FALSE(parsed.usageError) << parsed.error;
    EXPECT_EQ(parsed.options.action, Action::kRepair);
    EXPECT_EQ(parsed.options.sources, c.sources);
    EXPECT_EQ(parsed.options.destination, c.destination);
    EXPECT_EQ(parsed.options.versionIndex, c.versionIndex);
    EXPECT_EQ(parsed.options.quiet, c.quiet);
    EXPECT_EQ(parsed.options.jobs, c.jobs);
    EXPECT_EQ(parsed.options.listFile, c.listFile);
    EXPECT_EQ(parsed.options.reportFile, c.reportFile);
    EXPECT_EQ(parsed.options.verbose, c.verbose);
  }
}

TEST(ParseOptions, WrongUsageIsExplained) {
  struct Case {
    Words args;
    std::string error;
  };
  const Case cases[] = {
      {{}, "no source file given"},
      {{"-q"}, "no source file given"},
      {{"a.pdf", "-o"}, "option requires an argument -- 'o'"},
      {{"a.pdf", "--output="}, "the destination given with --output is empty"},
      {{"a.pdf", "--pdf-version", "1.8"}, "unknown PDF version '1.8' (use 1.0 to 1.7)"},
      {{"a.pdf", "--pdf-version=2.0"}, "unknown PDF version '2.0' (use 1.0 to 1.7)"},
      {{"a.pdf", "--pdf-version", "1.40"}, "unknown PDF version '1.40' (use 1.0 to 1.7)"},
      {{"a.pdf", "-j", "0"}, "invalid number of jobs '0' (use 1 to 1024)"},
      {{"a.pdf", "--jobs=2x"}, "invalid number of jobs '2x' (use 1 to 1024)"},
      {{"--completion", "zsh"}, "no completion for the shell 'zsh' (known: bash)"},
      {{"a.pdf", "--quiet=yes"}, "option '--quiet' doesn't allow an argument"},
      {{"a.pdf", "--decrypt=yes"}, "option '--decrypt' doesn't allow an argument"},
      {{"a.pdf", "--p", "1.2"},
       "option '--p' is ambiguous; possibilities: '--pdf-version' '--password' '--password-file'"},
      {{"a.pdf", "--passw=secret"},
       "option '--passw' is ambiguous; possibilities: '--password' '--password-file'"},
      {{"a.pdf", "--password-file="}, "the file given with --password-file is empty"},
      {{"a.pdf", "--force"}, "unrecognized option '--force'"},
      {{"-x", "a.pdf"}, "invalid option -- 'x'"},
      {{"--quiet", "-xq", "a.pdf"}, "invalid option -- 'x'"},
      {{"a.pdf", "-qj"}, "option requires an argument -- 'j'"},
      {{""}, "a source file name is empty"},
      {{"a.pdf", "--report="}, "the file given with --report is empty"},
      {{"a.pdf", "-o", "-", "--report", "-"}, "standard output takes the document or the report, not both"},
      {{"a.pdf", "--ver"}, "option '--ver' is ambiguous; possibilities: '--verbose' '--version'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    ParsedOptions parsed = ParseOptions(c.args);
    EXPECT_TRUE(parsed.usageError);
    EXPECT_EQ(parsed.error, c.error);
  }
}

TEST(ParseOptions, PasswordsAndDecryption) {
  struct Case {
    Words args;
    PasswordOption::Kind kind;
    std::string value;
    bool decrypt;
  };
  const Case cases[] = {
      {{"a.pdf"}, PasswordOption::Kind::kNone, "", false},
      {{"--password=s e", "a.pdf"}, PasswordOption::Kind::kText, "s e", false},
      {{"--password", "-q", "a.pdf"}, PasswordOption::Kind::kText, "-q", false},
      {{"--password=", "a.pdf"}, PasswordOption::Kind::kText, "", false},
      {{"a.pdf", "--password-file", "-", "--decrypt"}, PasswordOption::Kind::kFile, "-", true},
      {{"--password-f=pw.txt", "--dec", "a.pdf"}, PasswordOption::Kind::kFile, "pw.txt", true},
      {{"--password-file=pw.txt", "--password=x", "a.pdf"}, PasswordOption::Kind::kText, "x", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    ParsedOptions parsed = ParseOptions(c.args);
    ASSERT_FALSE(parsed.usageError) << parsed.error;
    EXPECT_EQ(parsed.options.sources, Words{"a.pdf"});
    EXPECT_EQ(parsed.options.password.kind, c.kind);
    EXPECT_EQ(parsed.options.password.value, c.value);
    EXPECT_EQ(parsed.options.decrypt, c.decrypt);
  }
}

TEST(ParseOptions, HelpVersionAndCompletionAnswerTheLine) {
  EXPECT_EQ(ParseOptions({"--bogus", "a.pdf", "b.pdf", "--help"}).options.action, Action::kShowHelp);
  EXPECT_EQ(ParseOptions({"-h"}).options.action, Action::kShowHelp);
  EXPECT_EQ(ParseOptions({"--he"}).options.action, Action::kShowHelp);
  EXPECT_EQ(ParseOptions({"--version", "-o"}).options.action, Action::kShowVersion);
  EXPECT_FALSE(ParseOptions({"-V"}).usageError);
  ParsedOptions completion = ParseOptions({"--completion=bash"});
  EXPECT_FALSE(completion.usageError) << completion.error;
  EXPECT_EQ(completion.options.action, Action::kPrintCompletion);
  // After "--" it is a file name.
  ParsedOptions parsed = ParseOptions({"--", "--help"});
  EXPECT_EQ(parsed.options.action, Action::kRepair);
  EXPECT_EQ(parsed.options.sources, Words{"--help"});
}

TEST(VersionIndexFromText, MapsOneZeroToOneSevenOntoZeroToSeven) {
  for (int32_t n = 0; n <= 7; ++n) EXPECT_EQ(VersionIndexFromText("1." + std::to_string(n)), n);
  for (std::string_view bad : {"1.8", "1.", "1", "0.9", "1.a", "1.-", "2.0", ""})
    EXPECT_EQ(VersionIndexFromText(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace quillon::cli
