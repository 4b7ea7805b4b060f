#include "parse/ObjectStream.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ObjectStreamTestSupport.h"
#include "TestSupport.h"
#include "io/Limits.h"
#include "io/RepairChannel.h"
#include "model/PDFFile.h"
#include "model/PDFObject.h"
#include "parse/ParsePDF.h"
#include "parse/testsupport/ParseTestSupport.h"

namespace quillon {
namespace {

using namespace std::string_literals;
using testing::Compress;
using testing::CTestSource;
using testing::DescribeObject;
using testing::MakeObjectStreamData;
using testing::MakeObjectStreamObject;
using testing::TestMember;

// Parses the bytes as a whole source file into file.
void Parse(std::string_view bytes, CPDFFile& file, const CRepairChannel& channel = CRepairChannel()) {
  CTestSource<> source(bytes);
  ParsePDF(source.file(), file, channel);
}

// Every copy filed under the pair, " | " between them; empty when none.
std::string Copies(const CPDFFile& file, CNumberPair pair) {
  std::string out;
  if (const CPDFObjectArray* pCopies = file.m_objects.Lookup(pair.nNum, pair.nGen))
    for (const CPDFObject* pObject : *pCopies) out += (out.empty() ? "" : " | ") + DescribeObject(pObject);
  return out;
}

uint64_t SerialOfCopy(const CPDFFile& file, uint32_t nNum, size_t nCopy) {
  return file.m_objects.Lookup(nNum, 0)->GetAt(nCopy)->m_nSerial;
}

constexpr uint32_t kStreamNumber = 99;

// A stream's dictionary and its stored data, as indirect object kStreamNumber.
std::string StreamObject(const std::string& dict, const std::string& data) {
  return std::to_string(kStreamNumber) + " 0 obj " + dict + " stream\r\n" + data + "\r\nendstream endobj";
}

struct LayoutCase {
  const char* name;
  std::string dict;
  bool compressed;  // whether the data is zlib-compressed
  bool expands;
};

std::ostream& operator<<(std::ostream& os, const LayoutCase& c) { return os << c.name; }

class ObjectStreamLayout : public ::testing::TestWithParam<LayoutCase> {};

// One member, object 7, after a header of four bytes.
TEST_P(ObjectStreamLayout, DecidesWhetherTheStreamExpands) {
  const std::string data = MakeObjectStreamData({{7, "(member)"}}).bytes;
  CPDFFile file;
  Parse(StreamObject(GetParam().dict, GetParam().compressed ? Compress(data) : data), file);
  EXPECT_FALSE(Copies(file, {kStreamNumber, 0}).empty()) << "the object stream itself stays filed";
  EXPECT_EQ(Copies(file, {7, 0}), GetParam().expands ? "(member)" : "");
}

const LayoutCase kLayoutCases[] = {
    {"Unfiltered", "<< /Type /ObjStm /N 1 /First 4 >>", false, true},
    {"Flate", "<< /Type /ObjStm /N 1 /First 4 /Filter /FlateDecode >>", true, true},
    {"FlateInOneElementArray", "<< /Type /ObjStm /N 1 /First 4 /Filter [/FlateDecode] >>", true, true},
    {"PredictorOne", "<< /Type /ObjStm /N 1 /First 4 /Filter /FlateDecode /DecodeParms << /Predictor 1 >> >>",
     true, true},
    {"ParmsWithoutPredictor",
     "<< /Type /ObjStm /N 1 /First 4 /Filter /FlateDecode /DecodeParms << /Columns 5 >> >>", true, true},
    {"PredictorOneWithoutFilter", "<< /Type /ObjStm /N 1 /First 4 /DecodeParms << /Predictor 1 >> >>", false,
     true},
    {"LargerN", "<< /Type /ObjStm /N 1000 /First 4 >>", false, true},
    {"PredictorTwelve",
     "<< /Type /ObjStm /N 1 /First 4 /Filter /FlateDecode /DecodeParms << /Predictor 12 >> >>", true, false},
    {"PredictorAsReal",
     "<< /Type /ObjStm /N 1 /First 4 /Filter /FlateDecode /DecodeParms << /Predictor 1.0 >> >>", true, false},
    {"ParmsArray", "<< /Type /ObjStm /N 1 /First 4 /Filter /FlateDecode /DecodeParms [<< >>] >>", true,
     false},
    {"ParmsNull", "<< /Type /ObjStm /N 1 /First 4 /Filter /FlateDecode /DecodeParms null >>", true, false},
    {"PredictorWithoutFilter", "<< /Type /ObjStm /N 1 /First 4 /DecodeParms << /Predictor 2 >> >>", false,
     false},
    {"OtherFilter", "<< /Type /ObjStm /N 1 /First 4 /Filter /LZWDecode >>", false, false},
    {"FilterNameCase", "<< /Type /ObjStm /N 1 /First 4 /Filter /flatedecode >>", true, false},
    {"AbbreviatedFilter", "<< /Type /ObjStm /N 1 /First 4 /Filter /Fl >>", true, true},
    {"AbbreviatedFilterInAnArray", "<< /Type /ObjStm /N 1 /First 4 /Filter [/Fl] >>", true, true},
    {"TwoFilters", "<< /Type /ObjStm /N 1 /First 4 /Filter [/FlateDecode /FlateDecode] >>", true, false},
    {"EmptyFilterArray", "<< /Type /ObjStm /N 1 /First 4 /Filter [] >>", false, false},
    {"NullFilter", "<< /Type /ObjStm /N 1 /First 4 /Filter null >>", false, false},
    {"FilterReference", "<< /Type /ObjStm /N 1 /First 4 /Filter 9 0 R >>", true, false},
    {"FilterString", "<< /Type /ObjStm /N 1 /First 4 /Filter (/FlateDecode) >>", true, false},
    {"NoType", "<< /N 1 /First 4 >>", false, false},
    {"TypeCase", "<< /Type /objstm /N 1 /First 4 >>", false, false},
    {"TypeReference", "<< /Type 9 0 R /N 1 /First 4 >>", false, false},
    {"NoN", "<< /Type /ObjStm /First 4 >>", false, false},
    {"NZero", "<< /Type /ObjStm /N 0 /First 4 >>", false, false},
    {"NNegative", "<< /Type /ObjStm /N -1 /First 4 >>", false, false},
    {"NReal", "<< /Type /ObjStm /N 1.0 /First 4 >>", false, false},
    {"NReference", "<< /Type /ObjStm /N 9 0 R /First 4 >>", false, false},
    {"NAboveThirtyTwoBits", "<< /Type /ObjStm /N 2147483648 /First 4 >>", false, false},
    {"NoFirst", "<< /Type /ObjStm /N 1 >>", false, false},
    {"FirstNegative", "<< /Type /ObjStm /N 1 /First -1 >>", false, false},
    {"FirstReal", "<< /Type /ObjStm /N 1 /First 4. >>", false, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, ObjectStreamLayout, ::testing::ValuesIn(kLayoutCases),
                         [](const auto& test) { return std::string(test.param.name); });

struct MembersCase {
  const char* name;
  std::string data;
  int32_t count;
  int32_t first;
  const char* members;  // "number:start-end" each, space-separated
};

std::ostream& operator<<(std::ostream& os, const MembersCase& c) { return os << c.name; }

class ObjectStreamMembers : public ::testing::TestWithParam<MembersCase> {};

TEST_P(ObjectStreamMembers, ComeFromTheHeaderPairs) {
  const MembersCase& c = GetParam();
  const auto* pData = reinterpret_cast<const uint8_t*>(c.data.data());
  std::string out;
  for (const CObjectStreamMember& m :
       ReadObjectStreamMembers(pData, c.data.size(), {c.count, c.first, false}))
    out += (out.empty() ? "" : " ") + std::to_string(m.nNum) + ":" + std::to_string(m.nStart) + "-" +
           std::to_string(m.nEnd);
  EXPECT_EQ(out, c.members);
}

const MembersCase kMembersCases[] = {
    {"TwoMembers", "1 0 2 3 (a)(bc)", 2, 8, "1:8-11 2:11-15"},
    {"FewerPairsThanN", "1 0 2 3 (a)(bc)", 5, 8, "1:8-11 2:11-15"},
    {"AtMostNPairs", "1 0 2 3 (a)(bc)", 1, 8, "1:8-15"},
    {"IncompletePairDropped", "1 0 2   (a)(bc)", 2, 8, "1:8-15"},
    {"StopsAtAnotherByte", "1 0 x 3 (a)(bc)", 2, 8, "1:8-15"},
    {"AllWhiteSpace",
     "\0"
     "1\t0\n2\f3\r (a)(bc)"s,
     2, 10, "1:10-13 2:13-17"},
    {"LargestNumber", "4294967295 0 (a)", 1, 13, "4294967295:13-16"},
    {"NumberAboveThirtyTwoBitsIsNotTaken", "4294967296 0 1 0 (a)", 2, 17, ""},
    {"LeadingZeros", "0000000000000000005 00 (a)", 1, 23, "5:23-26"},
    {"HeaderEndsAtFirst", "1 0 2 3 (a)(bc)", 2, 4, "1:4-15"},
    {"NumberCutByFirst", "12 0 (a)", 1, 1, ""},
    {"FirstBeyondTheData", "1 0 ", 1, 100, ""},
    {"OutOfBoundsAndInvertedSkipped", "1 0 2 9 3 3 (a)(bc)", 3, 12, "3:15-19"},
    {"Inverted", "1 4 2 0 (a)(bc)", 2, 8, "2:8-15"},
    {"EqualOffsetsGiveAnEmptyMember", "1 0 2 0 (a)", 2, 8, "1:8-8 2:8-11"},
    {"OffsetsBeyondThirtyOneBits", "1 4294967295 (a)", 1, 2147483647, ""},
    {"EmptyData", "", 1, 0, ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, ObjectStreamMembers, ::testing::ValuesIn(kMembersCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(ObjectStreamMembers, AHugeNAllocatesOnlyWhatTheHeaderHolds) {
  const std::string data = "1 0 (a)";
  std::vector<CObjectStreamMember> members = ReadObjectStreamMembers(
      reinterpret_cast<const uint8_t*>(data.data()), data.size(), {2147483647, 4, false});
  ASSERT_EQ(members.size(), 1u);
  EXPECT_LE(members.capacity(), data.size());
}

std::string Decode(const std::string& stored, bool bFlate, uint64_t& nBudget) {
  CPDFStream stream(std::make_unique<CPDFDict>(),
                    std::make_unique<CPDFByteArray>(stored.begin(), stored.end()));
  std::vector<uint8_t> out = DecodeObjectStream(stream, {1, 0, bFlate}, nBudget);
  return std::string(out.begin(), out.end());
}

std::string Decode(const std::string& stored, bool bFlate) {
  uint64_t nBudget = InflateBudgetFor(stored.size());
  return Decode(stored, bFlate, nBudget);
}

TEST(DecodeObjectStream, DropsTheLineBreakAfterTheKeywordOnly) {
  const std::pair<std::string, std::string> cases[] = {
      {"\r\nABC", "ABC"}, {"\nABC", "ABC"},     {"\rABC", "ABC"},
      {"ABC", "ABC"},     {"\n\rABC", "\rABC"}, {"\r\n\r\nABC", "\r\nABC"},
      {"", ""},           {"\r", ""},           {" \nABC", " \nABC"},
  };
  for (const auto& [stored, decoded] : cases) {
    SCOPED_TRACE(testing::EscapeBytes(reinterpret_cast<const uint8_t*>(stored.data()), stored.size()));
    EXPECT_EQ(Decode(stored, false), decoded);
    EXPECT_EQ(Decode(stored.substr(0, stored.size() - decoded.size()) + Compress(decoded) + "\r\n", true),
              decoded);
  }
}

TEST(DecodeObjectStream, InflatesWithinTheBudgetAndTakesWhatItUsed) {
  const std::string decoded(size_t{1} << 20, 'x');
  const std::string stored = "\n" + Compress(decoded);
  // A budget that is spent halfway keeps what fit, as a damaged stream does;
  // uncompressed data takes nothing.
  struct Case {
    uint64_t nBudget;
    bool bFlate;
    size_t nDecoded;
    uint64_t nLeft;
  } const cases[] = {
      {uint64_t{3} << 20, true, decoded.size(), (uint64_t{3} << 20) - decoded.size()},
      {1000, true, 1000, 0},
      {0, true, 0, 0},
      {0, false, stored.size() - 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.nBudget) + (c.bFlate ? " compressed" : " plain"));
    uint64_t nBudget = c.nBudget;
    const std::string out = Decode(stored, c.bFlate, nBudget);
    EXPECT_EQ(out.size(), c.nDecoded);
    EXPECT_EQ(nBudget, c.nLeft);
    if (c.bFlate) {
      EXPECT_EQ(out, decoded.substr(0, c.nDecoded));
    }
  }
}

TEST(DecodeObjectStream, TheBudgetOfASourceIsSixtyFourTimesItsLengthAndSixteenMebibytes) {
  EXPECT_EQ(InflateBudgetFor(0), uint64_t{16} << 20);
  EXPECT_EQ(InflateBudgetFor(1000), 64000 + (uint64_t{16} << 20));
  EXPECT_EQ(InflateBudgetFor(UINT64_MAX / 2), UINT64_MAX);
}

TEST(ExpandObjectStream, ObjectStreamsShareOneBudgetInFileOrder) {
  // Ten object streams of 24 MiB each, whose last member is the padding and
  // then "(c)": the budget of the source's length admits the first whole,
  // the start of the second and nothing of the others.
  const std::string padding(size_t{24} << 20, ' ');
  const std::string header = "1 0 2 4 3 8 ";
  const std::string data = header + "(a) (b) " + padding + "(c)";
  std::string source;
  for (uint32_t i = 0; i < 10; ++i)
    source += std::to_string(100 + i) + " 0 obj\n<< /Type /ObjStm /N 3 /First " +
              std::to_string(header.size()) + " /Filter /FlateDecode >>\nstream\n" + Compress(data) +
              "\nendstream\nendobj\n";
  const uint64_t nBudget = InflateBudgetFor(source.size());
  ASSERT_GT(nBudget, data.size() + header.size() + 8);
  ASSERT_LT(nBudget, 2 * data.size());
  CPDFFile file;
  Parse(source, file);
  EXPECT_EQ(file.m_nInflateBudget, 0u);
  EXPECT_EQ(Copies(file, {1, 0}), "(a) | (a)");
  EXPECT_EQ(Copies(file, {2, 0}), "(b) | (b)");
  EXPECT_EQ(Copies(file, {3, 0}), "(c)");
}

TEST(ExpandObjectStream, FilesTheMembersRightBehindTheObjectStream) {
  const std::string objectStream =
      MakeObjectStreamObject(10, {{3, "(member3)"}, {4, "(member4)"}, {0, "(zero)"}});
  CPDFFile file;
  Parse("3 0 obj (early) endobj\n" + objectStream + "4 0 obj (late) endobj\n" + objectStream, file);
  // A copy before the object stream loses to its member, a later one wins;
  // every copy of the object stream expands.
  EXPECT_EQ(Copies(file, {3, 0}), "(early) | (member3) | (member3)");
  EXPECT_EQ(Copies(file, {4, 0}), "(member4) | (late) | (member4)");
  EXPECT_EQ(Copies(file, OBJ_UNNUMBERED), "(zero) | (zero)");
  EXPECT_EQ(file.m_objects.m_nObjects, 10);
  // Creation follows filing: the object stream, its members in order, then
  // what stands behind it.
  const uint64_t nStream = SerialOfCopy(file, 10, 0);
  EXPECT_LT(SerialOfCopy(file, 3, 0), nStream);
  EXPECT_LT(nStream, SerialOfCopy(file, 3, 1));
  EXPECT_LT(SerialOfCopy(file, 3, 1), SerialOfCopy(file, 4, 0));
  EXPECT_LT(SerialOfCopy(file, 4, 0),
            file.m_objects.Lookup(OBJ_UNNUMBERED.nNum, OBJ_UNNUMBERED.nGen)->GetAt(0)->m_nSerial);
  EXPECT_LT(file.m_objects.Lookup(OBJ_UNNUMBERED.nNum, OBJ_UNNUMBERED.nGen)->GetAt(0)->m_nSerial,
            SerialOfCopy(file, 4, 1));
}

struct MemberTextCase {
  const char* name;
  std::vector<TestMember> members;
  const char* filed;  // "N G: object" lines in the map's order, the object stream left out
};

constexpr uint32_t kObjectStream = 100;

std::ostream& operator<<(std::ostream& os, const MemberTextCase& c) { return os << c.name; }

class ObjectStreamMemberText : public ::testing::TestWithParam<MemberTextCase> {};

TEST_P(ObjectStreamMemberText, FilesWhatTheTextHolds) {
  CPDFFile file;
  Parse(MakeObjectStreamObject(kObjectStream, GetParam().members), file);
  std::string filed;
  file.m_objects.ForEach([&](uint64_t nKey, const CPDFObjectArray& copies) {
    if (nKey == kObjectStream) return;
    for (const CPDFObject* pObject : copies)
      filed += (filed.empty() ? "" : "\n") + std::to_string(static_cast<uint32_t>(nKey)) + " " +
               std::to_string(nKey >> 32) + ": " + DescribeObject(pObject);
  });
  EXPECT_EQ(filed, GetParam().filed);
}

const MemberTextCase kMemberTextCases[] = {
    {"OneObject", {{5, "<< /A 1 >>"}}, "5 0: << /A 1 >>"},
    {"NumberedZeroIsUnnumbered", {{0, "(zero)"}}, "4294967295 4294967295: (zero)"},
    {"OwnHeaderFilesWhatItGives", {{5, "6 0 obj (six) endobj"}}, "6 0: (six)"},
    {"StreamMemberIsNotExpanded",
     {{5, "<< /Type /ObjStm /N 1 /First 4 >> stream\r\n7 0 (m)\r\nendstream"}},
     "5 0: << /Type /ObjStm /N 1 /First 4 >> stream(\\x0D\\x0A7\\x200\\x20(m)\\x0D\\x0A)"},
    {"SyntaxDamageLosesThatMemberOnly", {{5, "<< /A"}, {6, "(six)"}}, "6 0: (six)"},
    {"StrayValueInAMemberIsSkipped", {{5, "<< 1 2 >>"}, {6, "(six)"}}, "6 0: (six)\n5 0: << >>"},
    {"UnclosedStringEndsWithItsMember", {{5, "(open"}, {6, "(six)"}}, "6 0: (six)"},
    {"AllOfThem", {{1, "1"}, {2, "2"}, {3, "3"}}, "3 0: 3\n2 0: 2\n1 0: 1"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ObjectStreamMemberText, ::testing::ValuesIn(kMemberTextCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(ExpandObjectStream, TruncatedCompressedDataKeepsItsCompleteMembers) {
  const testing::TestObjectStreamData data =
      MakeObjectStreamData({{1, "(one)"}, {2, "(two)"}, {3, "<< /Long (" + std::string(3000, 'x') + ") >>"}});
  // The first part ends inside the third member's body.
  const size_t nSplit = data.bytes.size() - 2000;
  const testing::TestCompressed compressed =
      testing::CompressParts({data.bytes.substr(0, nSplit), data.bytes.substr(nSplit)});
  const std::string cut = compressed.bytes.substr(0, compressed.flushPoints.at(0));
  CPDFFile file;
  Parse(StreamObject(
            "<< /Type /ObjStm /N 3 /First " + std::to_string(data.first) + " /Filter /FlateDecode >>", cut),
        file);
  EXPECT_EQ(Copies(file, {1, 0}), "(one)");
  EXPECT_EQ(Copies(file, {2, 0}), "(two)");
  EXPECT_EQ(Copies(file, {3, 0}), "");
}

TEST(ExpandObjectStream, SendsNoStopQueryAndNoProgress) {
  const std::string data = MakeObjectStreamData({{7, "(member)"}, {8, "[1 2 3]"}}).bytes;
  // The same tokens, but only the first is an object stream.
  std::vector<testing::Message> messages[2];
  const char* types[2] = {"/ObjStm", "/ObjStn"};
  for (int i = 0; i < 2; ++i) {
    testing::Recorder recorder;
    const CRepairChannel channel(&testing::Recorder::Callback, &recorder);
    CPDFFile file;
    Parse(StreamObject("<< /Type "s + types[i] + " /N 2 /First 8 >>", data), file, channel);
    EXPECT_EQ(file.m_objects.m_nObjects, i == 0 ? 3 : 1);
    messages[i] = recorder.messages;
  }
  ASSERT_EQ(messages[0].size(), messages[1].size());
  for (size_t i = 0; i < messages[0].size(); ++i) {
    EXPECT_EQ(messages[0][i].code, messages[1][i].code);
    EXPECT_EQ(messages[0][i].percent, messages[1][i].percent);
  }
}

}  // namespace
}  // namespace quillon
