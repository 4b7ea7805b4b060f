#include "parse/Grammar.h"

#include <string>

#include <gtest/gtest.h>

#include "io/RepairChannel.h"
#include "model/PDFFile.h"
#include "model/PDFObject.h"
#include "parse/Scanner.h"
#include "parse/testsupport/ParseTestSupport.h"

namespace quillon {
namespace {

using testing::CTestSource;
using testing::DescribeFiledObjects;

// Parses the bytes into file; the number of filed objects.
int32_t Parse(std::string_view bytes, CPDFFile& file) {
  CTestSource<> source(bytes);
  const CRepairChannel channel;
  CScanner scanner(source.file(), source.length(), file, channel);
  ParseObjects(scanner, file);
  return file.m_objects.m_nObjects;
}

struct GrammarCase {
  const char* name;
  std::string input;
  // One "N G: object" line per filed object, in the map's order (numbers of
  // one block of sixteen, the latest first).
  const char* filed;
};

std::ostream& operator<<(std::ostream& os, const GrammarCase& c) { return os << c.name; }

class GrammarFiles : public ::testing::TestWithParam<GrammarCase> {};

TEST_P(GrammarFiles, FilesTheCompletedObjects) {
  CPDFFile file;
  int32_t nCount = Parse(GetParam().input, file);
  std::string filed = DescribeFiledObjects(file);
  EXPECT_EQ(filed, GetParam().filed);
  EXPECT_EQ(nCount, filed.empty() ? 0 : std::count(filed.begin(), filed.end(), '\n') + 1);
}

// An object is complete without "endobj"; whatever follows it is tried again
// at top level.
const GrammarCase kEndobjCases[] = {
    {"HeaderInPlaceOfEndobj", "1 0 obj << >> 2 0 obj 5 endobj", "2 0: 5\n1 0: << >>"},
    {"SecondObjectInPlaceOfEndobj", "1 0 obj 5 6 endobj 2 0 obj 7 endobj", "2 0: 7\n1 0: 5"},
    {"TruncatedAfterACompleteObject", "1 0 obj << /A 1 >>", "1 0: << /A 1 >>"},
    {"StreamWithoutEndobj", "1 0 obj <<>> stream\nx\nendstream 2 0 obj 2",
     "2 0: 2\n1 0: << >> stream(\\x0Ax\\x0A)"},
    {"UnclosedDictionaryIsLost", "1 0 obj << /A 1 2 0 obj 2 endobj", "2 0: 2"},
    {"KeyThatIsNoNameIsSkipped", "1 0 obj << 1 2 >> 2 0 obj 2", "2 0: 2\n1 0: << >>"},
    {"EmptyObjectIsLost", "1 0 obj 2 0 obj 2", "2 0: 2"},
};

INSTANTIATE_TEST_SUITE_P(Endobj, GrammarFiles, ::testing::ValuesIn(kEndobjCases),
                         [](const auto& test) { return std::string(test.param.name); });

// Between objects "(", "<" and "stream" open nothing, and a string or stream
// that the lookahead opened after a complete object is abandoned.
const GrammarCase kJunkCases[] = {
    {"BeforeTheFirstObject", "(x <4 stream\n1 0 obj (a) endobj", "1 0: (a)"},
    {"StringAndStreamKeywords",
     "1 0 obj 1 endobj ( < stream endstream <) 2 0 obj <41> endobj stream\n3 0 obj [(c)] endobj",
     "3 0: [ (c) ]\n2 0: <41>\n1 0: 1"},
    {"HeaderInsideJunkString", "1 0 obj 1 endobj (2 0 obj 2 endobj)", "2 0: 2\n1 0: 1"},
    {"LookaheadStringAfterObjectWithoutEndobj", "1 0 obj 5 (2 0 obj 6 endobj) 3 0 obj 7",
     "3 0: 7\n2 0: 6\n1 0: 5"},
    {"LookaheadHexStringAfterObjectWithoutEndobj", "1 0 obj /N <2 0 obj 2 endobj>", "2 0: 2\n1 0: /N"},
    {"LookaheadStreamAfterObjectWithoutEndobj", "1 0 obj [1] stream 2 0 obj 2 endobj endstream",
     "2 0: 2\n1 0: [ 1 ]"},
    // A string where a key should stand is skipped like any stray value.
    {"StringOpenedByTheTokenThatFailed", "1 0 obj << /A 1 (2 0 obj 2 endobj) >> endobj", "1 0: << /A 1 >>"},
    {"HeaderAfterACompleteObjectOpensStrings", "1 0 obj 1 2 0 obj (s) endobj", "2 0: (s)\n1 0: 1"},
    {"HeaderThatFailedOpensStrings", "1 0 obj << /A 2 0 obj (s) endobj", "2 0: (s)"},
    {"HeaderEndingRecoveryOpensStrings", "1 0 obj << /A 1 2 3 0 obj (s) endobj", "3 0: (s)"},
};

INSTANTIATE_TEST_SUITE_P(Junk, GrammarFiles, ::testing::ValuesIn(kJunkCases),
                         [](const auto& test) { return std::string(test.param.name); });

const GrammarCase kGrammarCases[] = {
    {"Dictionary", "1 0 obj << /Type /Page >> endobj", "1 0: << /Type /Page >>"},
    {"EveryKindOfObject", "2 0 obj [true 1 -2.5 /N null 3 0 R (a\\)(b)c) <41 42> [] << >>] endobj",
     "2 0: [ true 1 -2.5 /N null 3 0 R (a\\x5C)(b)c) <41\\x2042> [ ] << >> ]"},
    // A value that does not parse is skipped up to the next key or ">>".
    {"KeyThatIsNoName", "1 0 obj << 1 2 >> endobj", "1 0: << >>"},
    {"OddDictionary", "1 0 obj << /A >> endobj", "1 0: << >>"},
    {"BrokenValueBetweenGoodEntries", "1 0 obj << /A 1 /B [2 >> /C 3 >> endobj", "1 0: << /A 1 >>"},
    {"StrayValuesBetweenEntries", "1 0 obj << /A 1 2 ] (x) /C << /D 4 >> >> endobj",
     "1 0: << /A 1 /C << /D 4 >> >>"},
    {"BrokenValueBeforeTheNextObjectDropsTheObject", "1 0 obj << /A [1 2 0 obj 2 endobj", "2 0: 2"},
    {"DuplicateKeyKeepsTheSecondValue", "1 0 obj << /A 1 /B 3 /A 2 >> endobj", "1 0: << /A 2 /B 3 >>"},
    {"CrossReferenceAndTrailerSkipped",
     "%PDF-1.4\n1 0 obj 1 endobj\nxref\n0 2\n0000000000 65535 f \n0000000009 00000 n \n"
     "trailer\n<< /Size 2 /Root 1 0 R >>\nstartxref\n9\n%%EOF\n",
     "1 0: 1"},
    {"HeaderWithoutNumbers", "obj 7 endobj 99999999999 0 obj 8 endobj",
     "4294967295 4294967295: 7\n4294967295 4294967295: 8"},
    {"StreamDataIsTheBytesBetweenTheKeywords", "1 0 obj << /Length 1 >> stream\r\nab\nendstream endobj",
     "1 0: << /Length 1 >> stream(\\x0D\\x0Aab\\x0A)"},
    // A stream whose "endstream" is lost ends before the next object's header.
    {"StreamWithoutEndstreamEndsAtTheNextObject",
     "1 0 obj <<>> stream\nab endobj 2 0 obj 2 endobj 3 0 obj <<>> stream\nc\nendstream endobj",
     "3 0: << >> stream(\\x0Ac\\x0A)\n2 0: 2\n1 0: << >> stream(\\x0Aab\\x20)"},
    {"StreamCutBeforeTheNextObjectIsKept",
     "1 0 obj 1 endobj 2 0 obj << >> stream\nabc endobj 3 0 obj 3 endobj",
     "3 0: 3\n2 0: << >> stream(\\x0Aabc\\x20)\n1 0: 1"},
    {"UnterminatedStreamIsLost", "1 0 obj 1 endobj 2 0 obj << >> stream\nabc endobj", "1 0: 1"},
    {"EndstreamBetweenObjectsIsSkipped", "1 0 obj 1 endobj endstream 2 0 obj 2 endobj", "2 0: 2\n1 0: 1"},
    {"BareReference", "3 0 obj 4 0 R endobj", "3 0: 4 0 R"},
    {"ReferenceNumberedZero", "4 0 obj << /Type /Page /Parent 0 0 R >> endobj",
     "4 0: << /Type /Page /Parent 0 0 R >>"},
    {"HeaderNumberedZeroIsUnnumbered", "0 0 obj 1 endobj", "4294967295 4294967295: 1"},
    {"EmptyObjectFilesNothing", "1 0 obj endobj", ""},
    {"HexStringCutByABadByte", "1 0 obj <4g> endobj 2 0 obj <4 1> endobj", "2 0: <4\\x201>"},
    {"TruncatedString", "1 0 obj 1 endobj 2 0 obj (abc", "1 0: 1"},
    {"CopiesOfOneNumberInFileOrder", "7 0 obj 1 endobj 7 0 obj 2 endobj", "7 0: 1\n7 0: 2"},
    {"NestedContainers", "5 1 obj << /K [1 << /L [] >>] >> endobj", "5 1: << /K [ 1 << /L [ ] >> ] >>"},
};

INSTANTIATE_TEST_SUITE_P(Cases, GrammarFiles, ::testing::ValuesIn(kGrammarCases),
                         [](const auto& test) { return std::string(test.param.name); });

std::string NestedArrays(size_t nDepth) { return std::string(nDepth, '[') + std::string(nDepth, ']'); }

TEST(Grammar, ObjectTooDeepForTheStackIsDroppedAndParsingGoesOn) {
  CPDFFile file;
  Parse("1 0 obj 1 endobj 2 0 obj " + NestedArrays(6000) + " endobj 3 0 obj [3] endobj", file);
  EXPECT_EQ(DescribeFiledObjects(file), "3 0: [ 3 ]\n1 0: 1");
}

TEST(Grammar, StackHoldsTopLevelAndTwoEntriesPerArrayLevel) {
  // 3 + 2 x 4997 entries and the closing bracket fit in 10000; one level more does not.
  CPDFFile fits, tooDeep;
  EXPECT_EQ(Parse("1 0 obj " + NestedArrays(4997) + " endobj", fits), 1);
  EXPECT_EQ(Parse("1 0 obj " + NestedArrays(4998) + " endobj", tooDeep), 0);
}

TEST(Grammar, ContainersAreCreatedBeforeTheirContentsAndStreamsAfterTheirData) {
  g_nObjectSerial = 1;
  CPDFFile file;
  ASSERT_EQ(Parse("1 0 obj [5 <</K 6>> (s)] endobj 2 0 obj <</L 7>> stream\nx\nendstream endobj", file), 2);
  const CPDFArray* pArray = file.m_objects.Lookup(1, 0)->GetLast()->AsArray();
  ASSERT_NE(pArray, nullptr);
  const CPDFDict* pDict = pArray->m_elements.GetAt(1)->AsDict();
  ASSERT_NE(pDict, nullptr);
  CPDFObject* pSix = nullptr;
  ASSERT_TRUE(pDict->Lookup("/K", &pSix));
  // Serial 4 went to the name /K, which became the key.
  EXPECT_EQ(pArray->m_nSerial, 1u);
  EXPECT_EQ(pArray->m_elements.GetAt(0)->m_nSerial, 2u);
  EXPECT_EQ(pDict->m_nSerial, 3u);
  EXPECT_EQ(pSix->m_nSerial, 5u);
  EXPECT_EQ(pArray->m_elements.GetAt(2)->m_nSerial, 6u);
  const CPDFStream* pStream = file.m_objects.Lookup(2, 0)->GetLast()->AsStream();
  ASSERT_NE(pStream, nullptr);
  CPDFObject* pSeven = nullptr;
  ASSERT_TRUE(pStream->m_pDict->Lookup("/L", &pSeven));
  EXPECT_EQ(pStream->m_pDict->m_nSerial, 7u);
  EXPECT_EQ(pSeven->m_nSerial, 9u);
  EXPECT_EQ(pStream->m_nSerial, 10u);
}

}  // namespace
}  // namespace quillon
