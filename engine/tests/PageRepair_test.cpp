// Pages that viewers would drop or draw without text come out mended:
// through libQuillon.so, checked with qpdf, pdfinfo, pdftotext and pdftoppm.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "PdfTools.h"
#include "Process.h"
#include "RepairCall.h"
#include "SampleDocument.h"

namespace quillon::testing {
namespace {

namespace fs = std::filesystem;

class PageRepair : public ::testing::Test {
 protected:
  fs::path Repair(const std::string& bytes) {
    const fs::path source = m_sources / "source.pdf";
    WriteFile(source, bytes);
    RepairOptionsStruct options{0, 1033, 4};
    Recorder recorder;
    EXPECT_EQ(CallRunRepair(ToUtf16(source.string()), &options, &recorder), 1);
    const std::vector<std::string> files = recorder.Texts(CB_OUTPUT_FILE);
    return files.empty() ? fs::path() : fs::path(files[0]);
  }
  static std::string Text(const fs::path& pdf) { return RunProcess({"pdftotext", pdf.string(), "-"}).out; }

  ScopedTmpDir m_tmp;
  TempDir m_sources;
};

TEST_F(PageRepair, FontsCutWithTheTailGetASubstituteAndTheTextComesBack) {
  // The shared font (object 3) moved to the end of the file and cut off.
  const SampleDocument doc = MakeSampleDocument();
  const ObjectSpan font = doc.objects.at(3);
  std::string bytes = doc.bytes.substr(0, doc.xref);
  bytes.erase(font.begin, font.end - font.begin);
  const fs::path output = Repair(bytes);
  const QpdfVerdict verdict = QpdfCheck(output);
  EXPECT_EQ(verdict.exitCode, 0) << verdict.report;
  const std::string text = Text(output);
  for (int nPage = 1; nPage <= kSamplePages; ++nPage)
    EXPECT_NE(text.find("Page " + std::to_string(nPage)), std::string::npos) << text;
  EXPECT_NE(ReadFile(output).find("/BaseFont\t/Helvetica"), std::string::npos);
}

TEST_F(PageRepair, EntriesOfTheWrongKindAreRemovedAndThePageStays) {
  const SampleDocument doc = MakeSampleDocument();
  std::string bytes = doc.bytes;
  // Page 1 (object 4): /Annots a real, /MediaBox of three numbers, an
  // unknown /Resources and /Contents an integer.
  const ObjectSpan page = doc.objects.at(4);
  const std::string broken =
      "4 0 obj\n<< /Type /Page /Parent 2 0 R /Annots 5.3 /MediaBox [0 0 612] /Resources (x) /Contents 7 "
      ">>\nendobj\n";
  bytes.replace(page.begin, page.end - page.begin, broken);
  const fs::path output = Repair(bytes);
  const QpdfVerdict verdict = QpdfCheck(output);
  EXPECT_EQ(verdict.exitCode, 0) << verdict.report;
  EXPECT_EQ(PdfInfoPages(output), kSamplePages);
  const std::string written = ReadFile(output);
  EXPECT_EQ(written.find("/Annots"), std::string::npos);
  EXPECT_NE(written.find("/MediaBox\t[\r\n0\r\n0\r\n612\r\n792\r\n]"), std::string::npos);
  // Every page renders.
  const ProcessResult render =
      RunProcess({"pdftoppm", "-r", "10", "-gray", output.string(), (m_sources / "p").string()});
  EXPECT_EQ(render.exitCode, 0) << render.err;
  for (int nPage = 1; nPage <= kSamplePages; ++nPage)
    EXPECT_TRUE(fs::exists(m_sources / ("p-" + std::to_string(nPage) + ".pgm"))) << nPage;
}

}  // namespace
}  // namespace quillon::testing
