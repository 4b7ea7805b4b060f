// Whole repairs through libQuillon.so's entry point: damaged copies of a
// small valid document come out as documents that qpdf and pdfinfo accept,
// with the messages, the stop request and the version choice of the
// interface.
#include <filesystem>
#include <iterator>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "PdfTools.h"
#include "Process.h"
#include "RepairCall.h"
#include "SampleDocument.h"

namespace quillon::testing {
namespace {

namespace fs = std::filesystem;

// Each test has folders of its own for the sources and for the engine's
// output (TMPDIR), restored afterwards.
class RepairEndToEnd : public ::testing::Test {
 protected:
  // Repairs `bytes` and returns the result; the engine's file is in `output`.
  int32_t Repair(const std::string& bytes, Recorder& recorder, int32_t versionIndex = 4) {
    fs::path source = m_sources / "source.pdf";
    WriteFile(source, bytes);
    RepairOptionsStruct options{0, 1033, versionIndex};
    int32_t result = CallRunRepair(ToUtf16(source.string()), &options, &recorder);
    std::vector<std::string> files = recorder.Texts(CB_OUTPUT_FILE);
    EXPECT_EQ(files.size(), 1u);
    if (!files.empty()) output = files[0];
    return result;
  }

  ScopedTmpDir m_tmp;
  TempDir m_sources;
  fs::path output;
};

TEST_F(RepairEndToEnd, TheUndamagedSampleIsValid) {
  // The checkers accept the fixture itself, so what they say about a repair
  // is about the repair.
  fs::path sample = m_sources / "sample.pdf";
  WriteFile(sample, MakeSampleDocument().bytes);
  QpdfVerdict verdict = QpdfCheck(sample);
  EXPECT_EQ(verdict.exitCode, 0) << verdict.report;
  EXPECT_EQ(PdfInfoPages(sample), kSamplePages);
}

// A repaired document must pass qpdf without warnings: the engine writes a
// fresh cross-reference table and trailer, every stream with its true
// length, and no page entry that names an object of the wrong kind.
TEST_F(RepairEndToEnd, DamagedSamplesComeOutValid) {
  for (const Damage& damage : DamagedSamples()) {
    SCOPED_TRACE(damage.name);
    Recorder r;
    EXPECT_EQ(Repair(damage.bytes, r), 1);
    EXPECT_TRUE(r.Texts(CB_ERROR).empty()) << r.Texts(CB_ERROR).at(0);
    QpdfVerdict verdict = QpdfCheck(output);
    EXPECT_EQ(verdict.exitCode, 0) << verdict.report;
    EXPECT_EQ(PdfInfoPages(output), damage.expectedPages);
    const std::string written = ReadFile(output);
    int contents = 0;
    for (int page = 1; page <= kSamplePages; ++page)
      contents += written.find("(Page " + std::to_string(page) + ") Tj") != std::string::npos;
    EXPECT_EQ(contents, damage.expectedContents);
  }
}

TEST_F(RepairEndToEnd, MessagesOfASuccessfulRepairInOrder) {
  Recorder r;
  ASSERT_EQ(Repair(MakeSampleDocument().bytes, r), 1);
  const std::vector<Message>& m = r.messages;
  ASSERT_GE(m.size(), 3u);
  EXPECT_EQ(m[0].code, CB_PROGRESS);
  EXPECT_EQ(m[0].percent, 0);
  EXPECT_EQ(m[1].code, CB_STARTED);
  EXPECT_EQ(m[1].text, (m_sources / "source.pdf").string());
  EXPECT_EQ(m[2].code, CB_LOG);
  EXPECT_EQ(m[2].text, "Read and analyze the source file...");

  // Reading: pairs of stop query and progress, rising to at most 80.
  size_t i = 3;
  int last = 0;
  for (; i + 1 < m.size() && m[i].code == CB_QUERY_STOP; i += 2) {
    ASSERT_EQ(m[i + 1].code, CB_PROGRESS) << "message " << i + 1;
    EXPECT_GE(m[i + 1].percent, last);
    last = m[i + 1].percent;
  }
  EXPECT_GT(i, 3u) << "reading asked whether to stop";
  EXPECT_EQ(last, 80);

  ASSERT_LT(i + 1, m.size());
  EXPECT_EQ(m[i].code, CB_LOG);
  EXPECT_EQ(m[i].text, "Repair the source file.");
  EXPECT_EQ(m[i + 1].code, CB_LOG);
  EXPECT_EQ(m[i + 1].text, "Output the fixed file.");

  // Writing: one query and one progress per object, ending at 100.
  size_t written = 0;
  for (i += 2; i + 1 < m.size() && m[i].code == CB_QUERY_STOP; i += 2, ++written) {
    ASSERT_EQ(m[i + 1].code, CB_PROGRESS);
    EXPECT_GE(m[i + 1].percent, last);
    last = m[i + 1].percent;
  }
  EXPECT_EQ(last, 100);
  // The sample's nine objects and the information dictionary made for it.
  EXPECT_EQ(written, 10u);

  ASSERT_EQ(m.size(), i + 2);
  EXPECT_EQ(m[i].code, CB_OUTPUT_FILE);
  EXPECT_EQ(fs::path(m[i].text).parent_path(), m_tmp.path());
  EXPECT_EQ(m[i + 1].code, CB_PROGRESS);
  EXPECT_EQ(m[i + 1].percent, 100);
}

TEST_F(RepairEndToEnd, AStopWhileWritingLeavesAnUnfinishedFile) {
  Recorder full;
  ASSERT_EQ(Repair(MakeSampleDocument().bytes, full), 1);
  // The queries asked before writing began.
  int reading = 0;
  for (const Message& m : full.messages) {
    if (m.code == CB_LOG && m.text == "Output the fixed file.") break;
    if (m.code == CB_QUERY_STOP) ++reading;
  }

  Recorder r;
  r.stopAfterQueries = reading;  // the query after the first written object asks to stop
  EXPECT_EQ(Repair(MakeSampleDocument().bytes, r), 0);
  std::string written = ReadFile(output);
  EXPECT_NE(written.find("1 0 obj"), std::string::npos);
  EXPECT_EQ(written.find("2 0 obj"), std::string::npos);
  EXPECT_EQ(written.find("xref"), std::string::npos);
  ASSERT_GE(r.messages.size(), 2u);
  EXPECT_EQ(r.messages[r.messages.size() - 2].code, CB_OUTPUT_FILE);
  EXPECT_EQ(r.messages.back().code, CB_PROGRESS);
  EXPECT_EQ(r.messages.back().percent, 100);
  EXPECT_TRUE(r.Texts(CB_ERROR).empty());
}

TEST_F(RepairEndToEnd, TheVersionIndexAppliesOnlyWithoutAHeader) {
  struct Case {
    std::string firstLine;
    int32_t versionIndex;
    std::string header;
  };
  const Case cases[] = {
      {"", 0, "%PDF-1.0\r\n"},           {"", 7, "%PDF-1.7\r\n"},         {"", 8, "%PDF-1.4\r\n"},
      {"", -1, "%PDF-1.4\r\n"},          {"%PDF-1.7", 2, "%PDF-1.7\r\n"}, {"%pdf-1.3", 6, "%PDF-1.3\r\n"},
      {"%!PS-Adobe", 5, "%PDF-1.5\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("first line '" + c.firstLine + "', index " + std::to_string(c.versionIndex));
    Recorder r;
    EXPECT_EQ(Repair(MakeSampleDocument(c.firstLine).bytes, r, c.versionIndex), 1);
    EXPECT_EQ(ReadFile(output).substr(0, c.header.size()), c.header);
    EXPECT_EQ(QpdfCheck(output).exitCode, 0);
  }
}

// A node listed a second time, or listed below itself, is written in its
// first place only: qpdf rejects a page tree that holds a node twice.
TEST_F(RepairEndToEnd, RepeatedKidsComeOutAsATree) {
  struct Case {
    const char* name;
    std::string objects;
    int pages;
  };
  const std::string page3 = "3 0 obj << /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] >> endobj\n";
  const std::string page4 = "4 0 obj << /Type /Page /Parent 3 0 R /MediaBox [0 0 200 200] >> endobj\n";
  const Case cases[] = {
      {"a page listed twice", "2 0 obj << /Type /Pages /Kids [3 0 R 3 0 R] /Count 2 >> endobj\n" + page3, 1},
      {"a pages node listed twice",
       "2 0 obj << /Type /Pages /Kids [3 0 R 3 0 R] /Count 2 >> endobj\n"
       "3 0 obj << /Type /Pages /Parent 2 0 R /Kids [4 0 R] /Count 1 >> endobj\n" +
           page4,
       1},
      {"the root listed below itself",
       "2 0 obj << /Type /Pages /Kids [3 0 R] /Count 1 >> endobj\n"
       "3 0 obj << /Type /Pages /Parent 2 0 R /Kids [2 0 R 4 0 R] /Count 1 >> endobj\n" +
           page4,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Recorder r;
    EXPECT_EQ(Repair("%PDF-1.4\n1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n" + c.objects, r), 1);
    const QpdfVerdict verdict = QpdfCheck(output);
    EXPECT_EQ(verdict.exitCode, 0) << verdict.report;
    EXPECT_EQ(PdfInfoPages(output), c.pages);
    EXPECT_NE(ReadFile(output).find("/Count\t" + std::to_string(c.pages)), std::string::npos);
  }
}

// Appends to the source when the writing stage begins, as another program
// writing the file at that moment would.
struct CSourceWriter {
  Recorder recorder;
  fs::path source;

  static int32_t Callback(int32_t code, const void* data, void* user) {
    auto* self = static_cast<CSourceWriter*>(user);
    const int32_t answer = Recorder::Callback(code, data, &self->recorder);
    if (code == CB_LOG && self->recorder.messages.back().text == "Output the fixed file.")
      WriteFile(self->source, ReadFile(self->source) + "%% later\n");
    return answer;
  }
};

TEST_F(RepairEndToEnd, ASourceChangedBeforeItsLongStreamsAreCopiedFailsTheRepair) {
  CSourceWriter writer;
  writer.source = m_sources / "source.pdf";
  const std::string image(300000, 'x');
  WriteFile(writer.source, MakeSampleDocument().bytes + "20 0 obj << /Length " +
                               std::to_string(image.size()) + " >> stream\n" + image +
                               "\nendstream endobj\n");
  RepairOptionsStruct options{0, 1033, 4};
  EXPECT_EQ(CallRunRepair(ToUtf16(writer.source.string()), &options, &CSourceWriter::Callback, &writer), 0);
  EXPECT_EQ(writer.recorder.Texts(CB_ERROR),
            std::vector<std::string>{"Error 2: General error. " + writer.source.string() +
                                     " changed while it was being repaired."});
  // The engine's file holds nothing of the changed source.
  const std::vector<std::string> files = writer.recorder.Texts(CB_OUTPUT_FILE);
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(ReadFile(files[0]).find("later"), std::string::npos);
}

// Streams whose "/Length" is wrong come out with their true length, so
// that readers need not recover it.
TEST_F(RepairEndToEnd, WrongStreamLengthsAreWrittenTrue) {
  std::string bytes = MakeSampleDocument().bytes;
  // The three content streams: one length too long, one too short, one
  // through a reference to a wrong number; the right ones are their size.
  const std::regex length("/Length ([0-9]+) >>");
  std::string damaged;
  int n = 0;
  for (std::sregex_iterator it(bytes.begin(), bytes.end(), length), end; it != end; ++it, ++n) {
    const int stated = std::stoi((*it)[1]);
    const std::string replacement = n == 0   ? std::to_string(stated + 40)
                                    : n == 1 ? std::to_string(stated / 2)
                                             : "99 0 R";
    damaged += it->prefix().str() + "/Length " + replacement + " >>";
    if (std::next(it) == end) damaged += it->suffix().str();
  }
  ASSERT_EQ(n, 3);
  Recorder r;
  ASSERT_EQ(Repair(damaged + "99 0 obj 7 endobj\n", r), 1);
  const QpdfVerdict verdict = QpdfCheck(output);
  EXPECT_EQ(verdict.exitCode, 0) << verdict.report;
  EXPECT_EQ(verdict.report.find("stream length"), std::string::npos) << verdict.report;
  EXPECT_EQ(PdfInfoPages(output), kSamplePages);
}

// A text-mode transfer turns every LF that does not follow a CR into CR LF.
std::string ConvertLineEnds(const std::string& bytes) {
  std::string converted;
  for (size_t n = 0; n < bytes.size(); ++n) {
    if (bytes[n] == '\n' && (n == 0 || bytes[n - 1] != '\r')) converted += '\r';
    converted += bytes[n];
  }
  return converted;
}

// The sample, written by qpdf with its streams compressed - the pages' too,
// and the pages inside object streams - or left uncompressed.
std::string Rewritten(const fs::path& folder, bool bCompressed) {
  const fs::path sample = folder / "sample.pdf";
  const fs::path rewritten = folder / "rewritten.pdf";
  WriteFile(sample, MakeSampleDocument().bytes);
  const ProcessResult r = RunProcess(
      {"qpdf", bCompressed ? "--object-streams=generate" : "--object-streams=disable",
       bCompressed ? "--compress-streams=y" : "--compress-streams=n", sample.string(), rewritten.string()});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  return ReadFile(rewritten);
}

TEST_F(RepairEndToEnd, ALineEndConvertedFileGetsItsStreamsBack) {
  for (bool bCompressed : {true, false}) {
    SCOPED_TRACE(bCompressed ? "compressed" : "uncompressed");
    const std::string original = Rewritten(m_sources.path(), bCompressed);
    const std::string converted = ConvertLineEnds(original);
    ASSERT_NE(converted, original);
    Recorder r;
    ASSERT_EQ(Repair(converted, r), 1);
    const QpdfVerdict verdict = QpdfCheck(output);
    EXPECT_EQ(verdict.exitCode, 0) << verdict.report;
    EXPECT_EQ(PdfInfoPages(output), kSamplePages);
    const ProcessResult text = RunProcess({"pdftotext", output.string(), "-"});
    for (int nPage = 1; nPage <= kSamplePages; ++nPage)
      EXPECT_NE(text.out.find("Page " + std::to_string(nPage)), std::string::npos) << text.out;
  }
}

TEST_F(RepairEndToEnd, GenuineCarriageReturnsInABinaryStreamStay) {
  // A stream that holds CR LF as data, in a file whose other lines end in LF
  // alone: not converted, so its bytes and stated length stand.
  const std::string binary = "\x01\r\n\x02\r\n";
  const std::string bytes = MakeSampleDocument().bytes + "20 0 obj << /Length " +
                            std::to_string(binary.size()) + " >>\nstream\n" + binary +
                            "\nendstream\nendobj\n";
  Recorder r;
  ASSERT_EQ(Repair(bytes, r), 1);
  const std::string written = ReadFile(output);
  EXPECT_NE(written.find("/Length\t6\r\n>>\r\nstream\n" + binary + "\nendstream"), std::string::npos);
}

}  // namespace
}  // namespace quillon::testing
