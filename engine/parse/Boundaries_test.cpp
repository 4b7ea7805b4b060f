// Strings and stream data stop at object boundaries, so that one damaged
// token cannot swallow the objects after it.
#include <string>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "io/RepairChannel.h"
#include "model/PDFFile.h"
#include "model/PDFObject.h"
#include "parse/ParsePDF.h"
#include "parse/testsupport/ParseTestSupport.h"

namespace quillon {
namespace {

using namespace std::string_literals;
using testing::CTestSource;
using testing::DescribeFiledObjects;

struct BoundaryCase {
  const char* name;
  std::string bytes;
  const char* filed;  // DescribeFiledObjects of the result
};

std::ostream& operator<<(std::ostream& os, const BoundaryCase& c) { return os << c.name; }

class ObjectBoundaries : public ::testing::TestWithParam<BoundaryCase> {};

TEST_P(ObjectBoundaries, FileTheObjectsAfterTheDamage) {
  CTestSource<> source(GetParam().bytes);
  CPDFFile file;
  ParsePDF(source.file(), file, CRepairChannel());
  EXPECT_EQ(DescribeFiledObjects(file), GetParam().filed);
}

const BoundaryCase kBoundaryCases[] = {
    // Junk with a bare "obj" opens an object whose string runs on; a header on
    // a line of its own, or after "endobj", ends it.
    {"ParenJunkBeforeAHeaderOnItsOwnLine", "1 0 obj 1 endobj obj ( ( (\n2 0 obj 2 endobj", "2 0: 2\n1 0: 1"},
    {"ParenJunkBeforeEndobjAndAHeader", "1 0 obj 1 endobj obj ( ( ( 2 0 obj 2 endobj 3 0 obj 3 endobj",
     "3 0: 3\n1 0: 1"},
    {"StringBrokenAtALineStartBeforeAHeader", "1 0 obj (abc\n2 0 obj 2 endobj", "2 0: 2"},
    {"HexStringBrokenBeforeAHeader", "1 0 obj <4142\n 2 0 obj 2 endobj", "2 0: 2"},
    // A line end inside a string that no header follows is string data; so is
    // a line end after a backslash.
    {"LineEndsInsideAStringStay", "1 0 obj (a\n2 0 x\r\n3) endobj", "1 0: (a\\x0A2\\x200\\x20x\\x0D\\x0A3)"},
    {"EscapedLineEndBeforeAHeaderStays", "1 0 obj (a\\\n2 0 obj) endobj",
     "1 0: (a\\x5C\\x0A2\\x200\\x20obj)"},
    // A stream whose "endstream" was zeroed ends before the next object.
    {"ZeroedEndstream",
     "1 0 obj << >> stream\nabc\n"s + std::string(9, '\0') + " endobj\n2 0 obj 2 endobj\n3 0 obj 3 endobj",
     "3 0: 3\n2 0: 2\n1 0: << >> stream(\\x0Aabc\\x0A\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x20)"},
    // The length finds the "endstream" that ends the data, even when the data
    // holds the word.
    {"EndstreamInsideDataWithARightLength",
     "1 0 obj << /Length 13 >> stream\nx endstream y\nendstream endobj",
     "1 0: << /Length 13 >> stream(\\x0Ax\\x20endstream\\x20y\\x0A)"},
    {"WrongLengthFallsBackToTheFirstEndstream",
     "1 0 obj << /Length 9 >> stream\nx endstream y\nendstream endobj",
     "1 0: << /Length 9 >> stream(\\x0Ax\\x20)"},
    {"LengthWithoutLineBreakBeforeEndstream", "1 0 obj << /Length 2 >> stream\r\nabendstream endobj",
     "1 0: << /Length 2 >> stream(\\x0D\\x0Aab)"},
    // "endobj" without a header after it is data.
    {"EndobjWithoutAHeaderIsData", "1 0 obj << >> stream\nendobj x\nendstream endobj",
     "1 0: << >> stream(\\x0Aendobj\\x20x\\x0A)"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ObjectBoundaries, ::testing::ValuesIn(kBoundaryCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(ObjectBoundaries, AHeaderAcrossTheScannersReadsIsFound) {
  // The boundary's "endobj" and header fall on both sides of a read.
  for (size_t nPad : {8160u, 8170u, 8180u, 8185u, 8188u, 8190u}) {
    SCOPED_TRACE(nPad);
    CTestSource<> source("1 0 obj << >> stream\n" + std::string(nPad, 'x') + " endobj\n  2 0 obj 2 endobj");
    CPDFFile file;
    ParsePDF(source.file(), file, CRepairChannel());
    ASSERT_NE(file.m_objects.Lookup(2, 0), nullptr);
    EXPECT_EQ(file.m_objects.Lookup(1, 0)->GetLast()->AsStream()->GetDataLength(), nPad + 2);
  }
}

}  // namespace
}  // namespace quillon
