// A whole repair, through libQuillon.so, of a document whose objects were
// damaged in the ways the parser recovers from: junk between the objects that
// opens strings and streams, objects without "endobj", a reference «0 0 R».
#include <filesystem>
#include <iterator>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "PdfTools.h"
#include "RepairCall.h"
#include "SampleDocument.h"

namespace quillon::testing {
namespace {

// Junk put behind the objects in turn: each opens a literal string, a
// hexadecimal string or stream data that nothing closes.
const char* const kJunk[] = {"\n(lost \\( [1 <</Junk", "\n<4F <stream\x01\x02", "\nendstream (x",
                             "\nstream\r\n>>"};
// Objects that lose their "endobj" (the catalog, a page, a content stream):
// the junk behind them becomes the parser's lookahead inside the object.
const std::set<int> kWithoutEndobj = {1, 6, 8};
constexpr std::string_view kParentLink = "/Parent 2 0 R";

std::string DamagedSample() {
  const SampleDocument doc = MakeSampleDocument();
  std::string bytes = doc.bytes.substr(0, doc.objects.begin()->second.begin);
  size_t nJunk = 0;
  for (const auto& [number, span] : doc.objects) {
    std::string object = doc.bytes.substr(span.begin, span.end - span.begin);
    if (kWithoutEndobj.count(number) != 0) object.erase(object.rfind("endobj"), 6);
    bytes += object + kJunk[nJunk++ % std::size(kJunk)];
  }
  bytes += doc.bytes.substr(doc.xref);
  // The first page's link to its parent no longer resolves.
  bytes.replace(bytes.find(kParentLink), kParentLink.size(), "/Parent 0 0 R");
  return bytes;
}

TEST(DamagedObjectsRepair, EveryPageComesBackInAValidDocument) {
  TempDir dir;
  const std::filesystem::path source = dir / "source.pdf";
  WriteFile(source, DamagedSample());
  Recorder recorder;
  RepairOptionsStruct options{0, 1033, 4};
  EXPECT_EQ(CallRunRepair(ToUtf16(source.string()), &options, &recorder), 1);
  EXPECT_TRUE(recorder.Texts(CB_ERROR).empty());
  const std::vector<std::string> outputs = recorder.Texts(CB_OUTPUT_FILE);
  ASSERT_EQ(outputs.size(), 1u);
  const std::filesystem::path output = outputs[0];

  const QpdfVerdict verdict = QpdfCheck(output);
  EXPECT_EQ(verdict.exitCode, 0) << verdict.report;
  EXPECT_EQ(PdfInfoPages(output), kSamplePages);
  const std::string written = ReadFile(output);
  for (int page = 1; page <= kSamplePages; ++page)
    EXPECT_NE(written.find("(Page " + std::to_string(page) + ") Tj"), std::string::npos) << "page " << page;
  std::filesystem::remove(output);
}

}  // namespace
}  // namespace quillon::testing
