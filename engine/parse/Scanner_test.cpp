#include "parse/Scanner.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "io/Exceptions.h"
#include "io/RepairChannel.h"
#include "model/PDFFile.h"
#include "model/PDFObject.h"
#include "parse/testsupport/ParseTestSupport.h"

namespace quillon {
namespace {

using namespace std::string_literals;
using testing::CTestSource;
using testing::DumpTokens;
using testing::Recorder;

struct TokenCase {
  const char* name;
  std::string input;
  const char* tokens;  // the dump, one "offset: TOKEN: value" line each
};

std::ostream& operator<<(std::ostream& os, const TokenCase& c) { return os << c.name; }

class ScannerTokens : public ::testing::TestWithParam<TokenCase> {};

TEST_P(ScannerTokens, MatchesTheDump) { EXPECT_EQ(DumpTokens(GetParam().input), GetParam().tokens); }

const TokenCase kTokenCases[] = {
    {"ObjectHeader", "1 0 obj", "0: OBJ: 1 0"},
    {"ReferenceWithLeadingZero", "012 0 R", "0: INDIRECT_REF: 12 0"},
    {"ReferenceNumberMayBeZerosOnly", "0 0 R 00 7 R", "0: INDIRECT_REF: 0 0\n6: INDIRECT_REF: 0 7"},
    {"ObjectNumberNeedsNonZeroDigit", "0 0 obj",
     "0: INTEGER: 0\n2: INTEGER: 0\n4: OBJ: 4294967295 4294967295"},
    {"PairWithoutKeywordBacksUp", "12 0 x", "0: INTEGER: 12\n3: INTEGER: 0"},
    {"KeywordGluedToGeneration", "12 0obj", "0: INTEGER: 12\n3: INTEGER: 0\n4: OBJ: 4294967295 4294967295"},
    {"PairCutByEndOfInput", "12 0", "0: INTEGER: 12\n3: INTEGER: 0"},
    {"PairAcrossLineBreaks", "1\n0\r\nobj", "0: OBJ: 1 0"},
    {"PairAcrossNuls",
     "7\x00\x00"
     "0\x00R"s,
     "0: INDIRECT_REF: 7 0"},
    {"ElevenNinesUnnumbered", "99999999999 0 obj", "0: OBJ: 4294967295 4294967295"},
    {"LargestNumbers", "4294967295 4294967295 R", "0: INDIRECT_REF: 4294967295 4294967295"},
    {"NumberAboveThirtyTwoBits", "4294967296 0 R", "0: INDIRECT_REF: 4294967294 4294967295"},
    {"IntegersRealsAndLoneSigns",
     "+12 -3 4.5 -.5 3. . + 2147483647 2147483648 -2147483648 -2147483649 +007 -0",
     "0: INTEGER: 12\n4: INTEGER: -3\n7: REAL: 4.5\n11: REAL: -.5\n15: REAL: 3.\n22: INTEGER: 2147483647\n"
     "33: REAL: 2147483648\n44: INTEGER: -2147483648\n56: REAL: -2147483649\n68: INTEGER: 7\n73: INTEGER: 0"},
    {"Names",
     "/A/B / /x\x0By\xE9 /C#20D /E\x00"
     "F"s,
     "0: NAME: /A\n2: NAME: /B\n5: NAME: /\n7: NAME: /x\\x0By\\xE9\n13: NAME: /C#20D\n20: NAME: /E"},
    {"HexStringKeepsWhiteSpace", "<48 65\n>",
     "0: LEFT_ANGLE_BRACKET\n1: HEXSTR_BYTES: 48\\x2065\n6: HEXSTR_BYTES: \\x0A\n7: RIGHT_ANGLE_BRACKET"},
    {"HexStringPassesNul",
     "<4\x00"
     "1>"s,
     "0: LEFT_ANGLE_BRACKET\n1: HEXSTR_BYTES: 4\\x001\n4: RIGHT_ANGLE_BRACKET"},
    {"HexStringEndsAtBadByte", "<4g> 5", "0: LEFT_ANGLE_BRACKET\n1: HEXSTR_BYTES: 4\n5: INTEGER: 5"},
    {"LiteralStringNestedAndEscaped", "(a\\)(b)c) 1",
     "0: LEFT_PAREN\n1: LITSTR_BYTES: a\n2: LITSTR_BYTES: \\x5C)\n4: LITSTR_BYTES: (\n5: LITSTR_BYTES: b\n"
     "6: LITSTR_BYTES: )\n7: LITSTR_BYTES: c\n8: RIGHT_PAREN\n10: INTEGER: 1"},
    {"LiteralStringCutAfterBackslash", "(\\", "0: LEFT_PAREN\n1: LITSTR_BYTES: \\x5C"},
    {"CommentsHideHeaders", "%1 0 obj\r\n2 0 obj %x\n3 0 obj %y\r4 0 R",
     "10: OBJ: 2 0\n21: OBJ: 3 0\n32: INDIRECT_REF: 4 0"},
    {"StreamDataUpToFirstEndstream", "stream\r\nab\nendstrea\nendstream 1",
     "0: STREAM\n6: STREAM_BYTE: \\x0D\\x0Aab\\x0Aendstrea\\x0A\n20: ENDSTREAM\n30: INTEGER: 1"},
    {"KeywordsFollowedByLetters", "truex nullify false",
     "0: BOOLEAN: true\n6: NULL: null\n14: BOOLEAN: false"},
    {"EndstreamOutsideStreamDataSkipped", "endstream 1 0 obj", "10: OBJ: 1 0"},
    {"Delimiters", "<<>>[]> ] endobj obj",
     "0: DBL_LEFT_ANGLE_BRACKET\n2: DBL_RIGHT_ANGLE_BRACKET\n4: LEFT_SQUARE_BRACKET\n5: "
     "RIGHT_SQUARE_BRACKET\n"
     "8: RIGHT_SQUARE_BRACKET\n10: ENDOBJ\n17: OBJ: 4294967295 4294967295"},
    {"CrossReferenceKeywordsSkipped", "xref\n0 1\n0000000000 65535 f \ntrailer",
     "5: INTEGER: 0\n7: INTEGER: 1\n9: INTEGER: 0\n20: INTEGER: 65535"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ScannerTokens, ::testing::ValuesIn(kTokenCases),
                         [](const auto& test) { return std::string(test.param.name); });

// Scans a source through a scanner the test can inspect afterwards.
class ScannerTest : public ::testing::Test {
 protected:
  CScanner& Open(std::string_view bytes, const CRepairChannel& channel = CRepairChannel(),
                 uint64_t nLength = UINT64_MAX) {
    m_pSource = std::make_unique<CTestSource<>>(bytes);
    m_pFile = std::make_unique<CPDFFile>();
    m_channel = channel;
    m_pScanner = std::make_unique<CScanner>(m_pSource->file(), nLength == UINT64_MAX ? bytes.size() : nLength,
                                            *m_pFile, m_channel);
    return *m_pScanner;
  }
  std::string Dump(std::string_view bytes, const CRepairChannel& channel = CRepairChannel(),
                   uint64_t nLength = UINT64_MAX) {
    return DumpTokens(Open(bytes, channel, nLength));
  }

  std::unique_ptr<CTestSource<>> m_pSource;
  std::unique_ptr<CPDFFile> m_pFile;
  CRepairChannel m_channel;
  std::unique_ptr<CScanner> m_pScanner;
};

TEST_F(ScannerTest, EndOfInputEndsTheTokenStreamInAnyCondition) {
  struct {
    const char* input;
    CScanner::Condition condition;
  } cases[] = {{"(abc", CScanner::LITSTR},
               {"stream\nab", CScanner::STREAMDATA},
               {"<41", CScanner::HEXSTR},
               {"%1 0 obj", CScanner::COMMENT},
               {"1 0 obj", CScanner::INITIAL}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    Dump(c.input);
    EXPECT_EQ(m_pScanner->GetCondition(), c.condition);
    CTokenValue value{};
    EXPECT_EQ(m_pScanner->NextToken(value), TOKEN_END);
  }
}

TEST_F(ScannerTest, BetweenObjectsStringsAndStreamsDoNotOpen) {
  // Every byte of the junk is skipped but the numbers and the "<<" in it; a
  // header after it is found.
  CScanner& scanner = Open("(a <41> << stream\nx( endstream >> 2 0 obj (b)");
  scanner.ReturnToTopLevel();
  EXPECT_EQ(DumpTokens(scanner, 4),
            "4: INTEGER: 41\n8: DBL_LEFT_ANGLE_BRACKET\n31: DBL_RIGHT_ANGLE_BRACKET\n34: OBJ: 2 0");
  // Inside an object every rule applies again.
  scanner.EnterObject();
  EXPECT_EQ(DumpTokens(scanner), "42: LEFT_PAREN\n43: LITSTR_BYTES: b\n44: RIGHT_PAREN");
}

TEST_F(ScannerTest, ReturningBetweenObjectsAbandonsAnOpenStringOrStream) {
  const struct {
    const char* input;  // its first two tokens open the condition
    CScanner::Condition condition;
    const char* rest;  // the tokens after the return
  } cases[] = {{"(x(y) 1 0 obj", CScanner::LITSTR, "6: OBJ: 1 0"},
               {"<4 5> 1 0 obj", CScanner::HEXSTR, "6: OBJ: 1 0"},
               {"stream\n(x endstream 1 0 obj", CScanner::STREAMDATA, "20: OBJ: 1 0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    CScanner& scanner = Open(c.input);
    DumpTokens(scanner, 2);
    EXPECT_EQ(scanner.GetCondition(), c.condition);
    scanner.ReturnToTopLevel();
    EXPECT_EQ(scanner.GetCondition(), CScanner::INITIAL);
    EXPECT_EQ(DumpTokens(scanner), c.rest);
  }
}

TEST_F(ScannerTest, ReferencesPointIntoTheFilesObjectMap) {
  CTestSource<> source("3 0 R");
  CPDFFile file;
  const CRepairChannel channel;
  CScanner scanner(source.file(), source.length(), file, channel);
  CTokenValue value{};
  ASSERT_EQ(scanner.NextToken(value), TOKEN_INDIRECT_REF);
  std::unique_ptr<CPDFIndirectRef> pRef(value.pRef);
  EXPECT_EQ(pRef->m_pObjects, &file.m_objects);
  EXPECT_EQ(pRef->m_pTarget, nullptr);
}

// Tokens far longer than the first buffer, made of bytes that keep a match
// going: the buffer grows and the token stays whole.
class ScannerLongTokens : public ScannerTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(ScannerLongTokens, NulRunInsideANumberPair) {
  const std::string run(GetParam(), '\0');
  EXPECT_EQ(Dump("5 0" + run + "R"), "0: INDIRECT_REF: 5 0");
  // Without the keyword the pattern fails at the very end and backs up.
  EXPECT_EQ(Dump("5 0" + run + "x 7"),
            "0: INTEGER: 5\n2: INTEGER: 0\n" + std::to_string(GetParam() + 5) + ": INTEGER: 7");
}

TEST_P(ScannerLongTokens, HighBytesInAName) {
  const std::string name = "/" + std::string(GetParam(), '\xFF');
  CTestSource<> source("1 " + name + " 2");
  CPDFFile file;
  const CRepairChannel channel;
  CScanner scanner(source.file(), source.length(), file, channel);
  CTokenValue value{};
  ASSERT_EQ(scanner.NextToken(value), TOKEN_INTEGER);
  delete value.pInteger;
  ASSERT_EQ(scanner.NextToken(value), TOKEN_NAME);
  std::unique_ptr<CPDFBasicObject> pName(value.pBasic);
  EXPECT_EQ(std::string(pName->m_data.begin(), pName->m_data.end()), name);
  EXPECT_EQ(scanner.GetTokenOffset(), 2u);
  ASSERT_EQ(scanner.NextToken(value), TOKEN_INTEGER);
  delete value.pInteger;
  EXPECT_EQ(scanner.GetTokenOffset(), name.size() + 3);
}

TEST_P(ScannerLongTokens, StreamDataInRunsOfTheBufferedBytes) {
  // "e" begins "endstream", so every buffer ends in bytes that must wait for
  // the next read; so does "endstrea" across a read.
  std::string data(GetParam(), 'e');
  for (size_t i = 0; i < data.size(); i += 9) data[i] = '\0';
  data.replace(data.size() / 2, 8, "endstrea");
  CTestSource<> source("stream" + data + "endstream");
  CPDFFile file;
  const CRepairChannel channel;
  CScanner scanner(source.file(), source.length(), file, channel);
  CTokenValue value{};
  ASSERT_EQ(scanner.NextToken(value), TOKEN_STREAM);
  std::string got;
  size_t nRuns = 0;
  int nToken;
  while ((nToken = scanner.NextToken(value)) == TOKEN_STREAM_BYTE) {
    got.append(reinterpret_cast<const char*>(value.run.pBytes), value.run.nLength);
    ++nRuns;
  }
  EXPECT_EQ(nToken, TOKEN_ENDSTREAM);
  EXPECT_TRUE(got == data);
  // About one run per read of the source.
  EXPECT_LE(nRuns, data.size() / 4096 + 3);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScannerLongTokens, ::testing::Values(20000, 3 << 20));

TEST_F(ScannerTest, EveryTokenIsPrecededByAStopQueryAndTheReadingPercentage) {
  // 1000 bytes: nothing is read before the first token, the whole file by its end.
  std::string bytes = "1 0 obj [1 2] endobj ";
  bytes.resize(1000, ' ');
  Recorder recorder;
  const CRepairChannel channel(&Recorder::Callback, &recorder);
  Dump(bytes, channel);
  // Six tokens and the end of the input.
  std::vector<int32_t> expected;
  for (int i = 0; i < 7; ++i) expected.insert(expected.end(), {CB_QUERY_STOP, CB_PROGRESS});
  EXPECT_EQ(recorder.Codes(/*skipPolling=*/false), expected);
  EXPECT_EQ(recorder.Percentages(), (std::vector<int>{0, 80, 80, 80, 80, 80, 80}));
}

TEST_F(ScannerTest, ReadingPercentageIsTruncatedAndNeverAboveEighty) {
  Recorder recorder;
  const CRepairChannel channel(&Recorder::Callback, &recorder);
  // After the first read 8192 of 20004 bytes are in: 32.76 percent.
  Dump("1 x" + std::string(20000, ' ') + "2", channel);
  EXPECT_EQ(recorder.Percentages(), (std::vector<int>{0, 32, 80}));
  recorder.messages.clear();
  Dump("1 2 3", channel, /*nLength=*/2);  // the source grew after its length was taken
  EXPECT_EQ(recorder.Percentages(), (std::vector<int>{0, 80, 80, 80}));
}

TEST_F(ScannerTest, EmptySourceSendsNoPercentage) {
  Recorder recorder;
  const CRepairChannel channel(&Recorder::Callback, &recorder);
  EXPECT_EQ(Dump("", channel), "");
  EXPECT_EQ(recorder.Codes(/*skipPolling=*/false), std::vector<int32_t>{CB_QUERY_STOP});
}

TEST_F(ScannerTest, StopAnswerEndsTheTokenStreamBeforeTheNextToken) {
  Recorder recorder;
  recorder.stopAfterQueries = 2;
  const CRepairChannel channel(&Recorder::Callback, &recorder);
  EXPECT_EQ(Dump("1 2 3 4", channel), "0: INTEGER: 1\n2: INTEGER: 2");
  CTokenValue value{};
  EXPECT_EQ(m_pScanner->NextToken(value), TOKEN_END);
  // The stop is final: no further query, and no percentage after the stop.
  EXPECT_EQ(recorder.Codes(/*skipPolling=*/false),
            (std::vector<int32_t>{CB_QUERY_STOP, CB_PROGRESS, CB_QUERY_STOP, CB_PROGRESS, CB_QUERY_STOP}));
}

}  // namespace
}  // namespace quillon
