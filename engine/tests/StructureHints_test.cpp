// What survives of a file's own cross-reference data, used as hints in whole
// repairs through libQuillon.so: objects a later revision deleted stay
// deleted, and object-stream members that a cross-reference stream numbers
// otherwise are not filed. Checked with qpdf, pdfinfo and pdftotext.
#include <cstdio>
#include <filesystem>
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

std::string Offset(size_t n) {
  char text[11];
  std::snprintf(text, sizeof text, "%010zu", n);
  return text;
}

int Occurrences(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The sample with two incremental updates: the first rewrites page 1
// (object 4) at the end of the file, the second takes page 3 (object 6) out
// of the tree and marks it free with generation 1.
struct Revisions {
  std::string bytes;
  size_t lastXRef = 0;     // the second update's "xref"
  size_t lastTrailer = 0;  // and its "trailer"
};

Revisions MakeRevisions() {
  const SampleDocument doc = MakeSampleDocument();
  Revisions r{doc.bytes};
  const ObjectSpan page1 = doc.objects.at(4);
  const size_t nPage1 = r.bytes.size();
  r.bytes += doc.bytes.substr(page1.begin, page1.end - page1.begin);
  const size_t nXRef1 = r.bytes.size();
  r.bytes += "xref\n0 1\n0000000000 65535 f \n4 1\n" + Offset(nPage1) +
             " 00000 n \ntrailer\n<< /Size 10 /Root 1 0 R /Prev " + std::to_string(doc.xref) +
             " >>\nstartxref\n" + std::to_string(nXRef1) + "\n%%EOF\n";
  const size_t nTree = r.bytes.size();
  r.bytes += "2 0 obj\n<< /Type /Pages /Kids [4 0 R 5 0 R] /Count 2 >>\nendobj\n";
  r.lastXRef = r.bytes.size();
  r.bytes +=
      "xref\n0 1\n0000000006 65535 f \n2 1\n" + Offset(nTree) + " 00000 n \n6 1\n0000000000 00001 f \n";
  r.lastTrailer = r.bytes.size();
  r.bytes += "trailer\n<< /Size 10 /Root 1 0 R /Prev " + std::to_string(nXRef1) + " >>\nstartxref\n" +
             std::to_string(r.lastXRef) + "\n%%EOF\n";
  return r;
}

class StructureHints : public ::testing::Test {
 protected:
  // The written file of a repair of bytes, and its report in m_report.
  fs::path Repair(const std::string& bytes) {
    Recorder recorder;
    EXPECT_EQ(RepairBytes(bytes, m_sources.path(), recorder), 1);
    m_report = recorder.reports.empty() ? std::string() : recorder.reports[0];
    const std::vector<std::string> files = recorder.Texts(CB_OUTPUT_FILE);
    return files.empty() ? fs::path() : fs::path(files[0]);
  }
  std::string Field(const std::string& name) const {
    std::smatch m;
    std::regex_search(m_report, m, std::regex("\"" + name + "\":(\"[^\"]*\"|[0-9-]+)"));
    return m.empty() ? std::string() : m[1].str();
  }

  ScopedTmpDir m_tmp;
  TempDir m_sources;
  std::string m_report;
};

TEST_F(StructureHints, APageALaterRevisionDeletedStaysDeletedWhileItsSectionIsWellFormed) {
  const Revisions r = MakeRevisions();
  std::string zeroed = r.bytes;
  zeroed.replace(r.lastXRef, r.lastTrailer - r.lastXRef, r.lastTrailer - r.lastXRef, '\0');
  std::string damaged = r.bytes;
  // One entry of the last section a digit short: the section is ignored whole.
  damaged.replace(damaged.find("0000000006 65535 f"), 10, "000000006");
  const struct {
    const char* name;
    std::string bytes;
    int pages;
    const char* deleted;
  } cases[] = {
      {"intact", r.bytes, 2, "1"},
      {"last section zeroed", zeroed, 3, "0"},
      {"last section damaged", damaged, 3, "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path output = Repair(c.bytes);
    const QpdfVerdict verdict = QpdfCheck(output);
    EXPECT_EQ(verdict.exitCode, 0) << verdict.report;
    EXPECT_EQ(PdfInfoPages(output), c.pages);
    EXPECT_EQ(Field("deleted"), c.deleted) << m_report;
    const std::string text = RunProcess({"pdftotext", output.string(), "-"}).out;
    EXPECT_EQ(text.find("Page 3") != std::string::npos, c.pages == 3) << text;
    if (c.pages == 2) {
      // The old tree's reference to the deleted page is written as null but
      // is no damage.
      EXPECT_EQ(Field("verdict"), "\"intact\"") << m_report;
      EXPECT_LT(text.find("Page 1"), text.find("Page 2")) << text;
    }
  }
}

TEST_F(StructureHints, MembersThatTheCrossReferenceStreamNumbersOtherwiseAreNotFiled) {
  const SampleDocument doc = MakeSampleDocument();
  // Object stream 20 holds 10, 11 and 12 at indexes 0 to 2. The surviving
  // cross-reference stream puts 10 at index 0, 14 at index 1 and nothing at 2.
  const std::string members = "(kept member) (misnumbered member) (unlisted member)";
  const std::string header = "10 0 11 14 12 35 ";
  const std::string objectStream = "20 0 obj\n<< /Type /ObjStm /N 3 /First " + std::to_string(header.size()) +
                                   " /Length " + std::to_string(header.size() + members.size()) +
                                   " >>\nstream\n" + header + members + "\nendstream\nendobj\n";
  const std::string rows("\x02\x00\x14\x00\x02\x00\x14\x01", 8);
  const std::string xrefStream =
      "21 0 obj\n<< /Type /XRef /W [1 2 1] /Index [10 1 14 1] /Size 22 /Length 8 "
      ">>\nstream\n" +
      rows + "\nendstream\nendobj\n";
  const std::string bytes =
      doc.bytes.substr(0, doc.xref) + objectStream + xrefStream + doc.bytes.substr(doc.xref);
  const fs::path output = Repair(bytes);
  const QpdfVerdict verdict = QpdfCheck(output);
  EXPECT_EQ(verdict.exitCode, 0) << verdict.report;
  // The object stream is written as it is; beside it, the members that are filed.
  const std::string written = ReadFile(output);
  EXPECT_EQ(Occurrences(written, "(kept member)"), 2);
  EXPECT_EQ(Occurrences(written, "(unlisted member)"), 2);
  EXPECT_EQ(Occurrences(written, "(misnumbered member)"), 1);
  EXPECT_EQ(Field("membersRefused"), "1") << m_report;
  EXPECT_EQ(Field("verdict"), "\"repaired\"") << m_report;
}

}  // namespace
}  // namespace quillon::testing
