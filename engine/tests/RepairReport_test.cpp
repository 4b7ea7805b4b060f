// The repair report (CB_REPORT) of whole repairs through libQuillon.so: its
// verdicts, counts and offsets, its keys, and the unchanged messages of a
// caller that ignores it.
#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "RepairCall.h"
#include "SampleDocument.h"

namespace quillon::testing {
namespace {

namespace fs = std::filesystem;

class RepairReport : public ::testing::Test {
 protected:
  // The report of a repair of bytes; the repair's messages in m_recorder.
  std::string Report(const std::string& bytes) {
    RepairBytes(bytes, m_sources.path(), m_recorder);
    EXPECT_EQ(m_recorder.reports.size(), 1u);
    return m_recorder.reports.empty() ? std::string() : m_recorder.reports[0];
  }
  static std::string Field(const std::string& report, const std::string& name) {
    std::smatch m;
    std::regex_search(report, m, std::regex("\"" + name + "\":(\"[^\"]*\"|[0-9-]+|true|false)"));
    return m.empty() ? std::string() : m[1].str();
  }

  ScopedTmpDir m_tmp;
  TempDir m_sources;
  Recorder m_recorder;
};

TEST_F(RepairReport, AnIntactDocumentIsIntactAndComesRightBeforeTheOutputFile) {
  const std::string report = Report(MakeSampleDocument().bytes);
  EXPECT_EQ(Field(report, "verdict"), "\"intact\"") << report;
  EXPECT_EQ(Field(report, "written"), "3");
  EXPECT_EQ(Field(report, "promised"), "3");
  EXPECT_EQ(Field(report, "count"), "0");  // the first list: no unreadable sector
  EXPECT_NE(report.find("\"decryption\":{\"encrypted\":false,\"decrypted\":false}"), std::string::npos)
      << report;
  // Between the stage lines and the output file; the other messages are
  // those of a caller that does not know the report.
  const std::vector<int32_t> codes = m_recorder.Codes(/*skipPolling=*/false);
  ASSERT_EQ(m_recorder.reportsBefore.size(), 1u);
  ASSERT_LT(m_recorder.reportsBefore[0], m_recorder.messages.size());
  EXPECT_EQ(m_recorder.messages[m_recorder.reportsBefore[0]].code, CB_OUTPUT_FILE);
}

TEST_F(RepairReport, VerdictsOfDamage) {
  const SampleDocument doc = MakeSampleDocument();
  // The second page's content stream without its data: the page is there,
  // its content is not.
  std::string dangling = doc.bytes;
  const ObjectSpan content = doc.objects.at(8);
  dangling.replace(content.begin, content.end - content.begin, std::string(content.end - content.begin, ' '));
  const struct {
    const char* name;
    std::string bytes;
    const char* verdict;
    const char* written;
  } cases[] = {
      // Cut in the last content stream, whose page then has no content.
      {"truncated", doc.bytes.substr(0, doc.bytes.size() * 7 / 10), "\"partial\"", "3"},
      {"content lost", dangling, "\"partial\"", "3"},
      {"catalog removed", DamagedSamples()[2].bytes, "\"repaired\"", "3"},
      {"nothing parseable", "not a PDF at all", "\"failed\"", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m_recorder = Recorder();
    const std::string report = Report(c.bytes);
    EXPECT_EQ(Field(report, "verdict"), c.verdict) << report;
    EXPECT_EQ(Field(report, "written"), c.written) << report;
  }
  m_recorder = Recorder();
  const std::string lost = Report(dangling);
  EXPECT_NE(lost.find("{\"page\":2,\"content\":false,\"fonts\":true}"), std::string::npos) << lost;
  // The dangling "/Contents" is removed, so that viewers keep the page.
  EXPECT_EQ(Field(lost, "pageEntries"), "1") << lost;
}

TEST_F(RepairReport, JunkBetweenObjectsIsARegionWithItsOffsets) {
  const SampleDocument doc = MakeSampleDocument();
  const ObjectSpan font = doc.objects.at(3);
  std::string bytes = doc.bytes;
  bytes.insert(font.end, "#junk!#");
  const std::string report = Report(bytes);
  EXPECT_EQ(Field(report, "verdict"), "\"repaired\"") << report;
  EXPECT_NE(report.find("\"skipped\":{\"count\":1,\"items\":[{\"kind\":\"junk\",\"start\":" +
                        std::to_string(font.end) + ",\"end\":" + std::to_string(font.end + 7) + "}]}"),
            std::string::npos)
      << report;
}

TEST_F(RepairReport, WhiteSpaceWhereAReadOfTheSourceBeginsIsNoJunk) {
  // A comment between two objects pads the document so that the line break
  // after it stands at the first byte of the scanner's second read.
  const SampleDocument doc = MakeSampleDocument();
  const size_t nAt = doc.objects.at(3).end;
  constexpr size_t kSecondRead = 8192;
  ASSERT_LT(nAt + 2, kSecondRead);
  std::string bytes = doc.bytes;
  bytes.insert(nAt, "%" + std::string(kSecondRead - nAt - 2, 'x') + "\n\n");
  ASSERT_EQ(bytes[kSecondRead], '\n');
  const std::string report = Report(bytes);
  EXPECT_EQ(Field(report, "verdict"), "\"intact\"") << report;
}

TEST_F(RepairReport, TheKeysAreTheDocumentedOnes) {
  const std::string report = Report(DamagedSamples()[0].bytes);
  std::set<std::string> keys;
  const std::regex key("\"([A-Za-z]+)\":");
  for (std::sregex_iterator it(report.begin(), report.end(), key), end; it != end; ++it)
    keys.insert((*it)[1]);
  const std::set<std::string> documented = {"version",
                                            "source",
                                            "verdict",
                                            "failure",
                                            "bytesRead",
                                            "unreadableSectors",
                                            "count",
                                            "items",
                                            "offset",
                                            "length",
                                            "objects",
                                            "filed",
                                            "superseded",
                                            "fromObjectStreams",
                                            "damagedObjectStreams",
                                            "deleted",
                                            "membersRefused",
                                            "skipped",
                                            "kind",
                                            "start",
                                            "end",
                                            "object",
                                            "unresolvedReferences",
                                            "generation",
                                            "structure",
                                            "rebuilt",
                                            "catalogFound",
                                            "pageTreeFound",
                                            "pages",
                                            "written",
                                            "promised",
                                            "reattached",
                                            "withoutContent",
                                            "withoutFonts",
                                            "damaged",
                                            "page",
                                            "content",
                                            "fonts",
                                            "corrections",
                                            "streamLengths",
                                            "lineEndConversions",
                                            "fontsSubstituted",
                                            "pageEntries",
                                            "decryption",
                                            "encrypted",
                                            "decrypted",
                                            "method",
                                            "revision"};
  for (const std::string& k : keys) EXPECT_TRUE(documented.count(k)) << k << " in " << report;
}

}  // namespace
}  // namespace quillon::testing
