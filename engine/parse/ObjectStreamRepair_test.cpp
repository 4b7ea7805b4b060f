// Whole repairs of a document that keeps its catalog, page tree and pages in
// an object stream, through libQuillon.so, checked with qpdf, pdfinfo and
// pdftotext.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ObjectStreamTestSupport.h"
#include "PdfTools.h"
#include "Process.h"
#include "RepairCall.h"

namespace quillon::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kPages = 3;
constexpr uint32_t kObjectStream = 10;

std::string Page(int nContents) {
  return "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Resources << /Font << /F1 3 0 R >> >> "
         "/Contents " +
         std::to_string(nContents) + " 0 R >>";
}

std::string ContentObject(int nNum, const std::string& text) {
  const std::string content = "BT /F1 24 Tf 40 100 Td (" + text + ") Tj ET";
  return std::to_string(nNum) + " 0 obj\n<< /Length " + std::to_string(content.size()) + " >>\nstream\n" +
         content + "\nendstream\nendobj\n";
}

// Page 2 again, top level, showing "Updated" from content object 12.
std::string UpdatedPage() { return "5 0 obj\n" + Page(12) + "\nendobj\n" + ContentObject(12, "Updated"); }

// Catalog 1, page tree 2, font 3 and pages 4 to 6 are members of object
// stream 10; the contents of the pages (7 to 9) stand at top level and a
// cross-reference stream (11) ends the document.
struct Document {
  std::string bytes;
  size_t objectStreamEnd;
};

Document MakeDocument(bool bCatalog = true, bool bPageTree = true, const std::string& before = "") {
  std::vector<TestMember> members;
  if (bCatalog) members.push_back({1, "<< /Type /Catalog /Pages 2 0 R >>"});
  if (bPageTree) members.push_back({2, "<< /Type /Pages /Kids [4 0 R 5 0 R 6 0 R] /Count 3 >>"});
  members.push_back({3, "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"});
  for (int i = 0; i < kPages; ++i) members.push_back({static_cast<uint32_t>(4 + i), Page(7 + i)});

  std::string bytes = "%PDF-1.5\n%\xE2\xE3\xCF\xD3\n" + before;
  std::vector<size_t> offsets(12, 0);
  for (int i = 0; i < kPages; ++i) {
    offsets[7 + i] = bytes.size();
    bytes += ContentObject(7 + i, "Page " + std::to_string(i + 1));
  }
  offsets[kObjectStream] = bytes.size();
  bytes += MakeObjectStreamObject(kObjectStream, members);
  const size_t objectStreamEnd = bytes.size();

  // Entries of 1 + 4 + 2 bytes: the kind (0 free, 1 at an offset, 2 in the
  // object stream), the offset or the object stream, the generation or index.
  std::string entries;
  auto add = [&](int nKind, uint32_t nField, uint16_t nSecond) {
    entries += static_cast<char>(nKind);
    for (int shift = 24; shift >= 0; shift -= 8) entries += static_cast<char>(nField >> shift);
    entries += static_cast<char>(nSecond >> 8);
    entries += static_cast<char>(nSecond);
  };
  add(0, 0, 65535);
  for (uint32_t nNum = 1; nNum <= 6; ++nNum) {
    uint16_t nIndex = 0;
    while (nIndex < members.size() && members[nIndex].num != nNum) ++nIndex;
    if (nIndex < members.size()) {
      add(2, kObjectStream, nIndex);
    } else {
      add(0, 0, 0);
    }
  }
  offsets[11] = bytes.size();
  for (uint32_t nNum = 7; nNum <= 11; ++nNum) add(1, static_cast<uint32_t>(offsets[nNum]), 0);
  bytes += "11 0 obj\n<< /Type /XRef /Size 12 /W [1 4 2] /Root 1 0 R /Length " +
           std::to_string(entries.size()) + " >>\nstream\n" + entries + "\nendstream\nendobj\nstartxref\n" +
           std::to_string(offsets[11]) + "\n%%EOF\n";
  return {bytes, objectStreamEnd};
}

// An incremental update: a section of its own with a cross-reference table
// that points back to the stream before it.
std::string WithUpdate(const std::string& bytes) {
  const size_t nPrev = std::stoul(bytes.substr(bytes.rfind("startxref\n") + 10));
  std::string out = bytes;
  const size_t nPage = out.size();
  out += UpdatedPage();
  const size_t nContent = out.find("12 0 obj", nPage);
  const size_t nXref = out.size();
  char entry[2][21];
  std::snprintf(entry[0], sizeof entry[0], "%010zu 00000 n \n", nPage);
  std::snprintf(entry[1], sizeof entry[1], "%010zu 00000 n \n", nContent);
  out += "xref\n5 1\n" + std::string(entry[0]) + "12 1\n" + entry[1] +
         "trailer\n<< /Size 13 /Root 1 0 R /Prev " + std::to_string(nPrev) + " >>\nstartxref\n" +
         std::to_string(nXref) + "\n%%EOF\n";
  return out;
}

std::string PageText(const fs::path& pdf, int nPage) {
  const std::string page = std::to_string(nPage);
  return RunProcess({"pdftotext", "-f", page, "-l", page, pdf.string(), "-"}).out;
}

// Each test has folders of its own for the sources and for the engine's
// output (TMPDIR), restored afterwards.
class ObjectStreamRepair : public ::testing::Test {
 protected:
  // Repairs the bytes and checks the result with qpdf and pdfinfo; returns
  // the text of each page.
  std::vector<std::string> RepairAndCheck(const std::string& bytes) {
    const fs::path source = m_sources / "source.pdf";
    WriteFile(source, bytes);
    RepairOptionsStruct options{0, 1033, 4};
    Recorder recorder;
    EXPECT_EQ(CallRunRepair(ToUtf16(source.string()), &options, &recorder), 1);
    EXPECT_TRUE(recorder.Texts(CB_ERROR).empty());
    const std::vector<std::string> files = recorder.Texts(CB_OUTPUT_FILE);
    if (files.size() != 1) {
      ADD_FAILURE() << "no output file";
      return {};
    }
    const QpdfVerdict verdict = QpdfCheck(files[0]);
    EXPECT_EQ(verdict.exitCode, 0) << verdict.report;
    EXPECT_EQ(PdfInfoPages(files[0]), kPages);
    std::vector<std::string> texts;
    for (int page = 1; page <= kPages; ++page) texts.push_back(PageText(files[0], page));
    fs::remove(files[0]);
    return texts;
  }

  static std::string Expected(int nPage) { return "Page " + std::to_string(nPage); }

  ScopedTmpDir m_tmp;
  TempDir m_sources;
};

TEST_F(ObjectStreamRepair, TheUndamagedDocumentIsValid) {
  const fs::path pdf = m_sources / "intact.pdf";
  WriteFile(pdf, MakeDocument().bytes);
  const QpdfVerdict verdict = QpdfCheck(pdf);
  EXPECT_EQ(verdict.exitCode, 0) << verdict.report;
  EXPECT_EQ(PdfInfoPages(pdf), kPages);
}

TEST_F(ObjectStreamRepair, DamagedCopiesKeepEveryPageInOrder) {
  const Document intact = MakeDocument();
  const size_t nXRef = intact.bytes.find("11 0 obj");
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"Intact", intact.bytes},
      {"CrossReferenceStreamRemoved",
       intact.bytes.substr(0, nXRef) + intact.bytes.substr(intact.bytes.find("startxref"))},
      // Cut a little behind the object stream, inside the cross-reference stream.
      {"TruncatedAfterTheObjectStream", intact.bytes.substr(0, intact.objectStreamEnd + 40)},
      {"CatalogRemoved", MakeDocument(false).bytes},
      // The pages then keep the order in which the object stream holds them.
      {"PageTreeRemoved", MakeDocument(true, false).bytes},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> texts = RepairAndCheck(c.bytes);
    for (size_t i = 0; i < texts.size(); ++i)
      EXPECT_NE(texts[i].find(Expected(static_cast<int>(i) + 1)), std::string::npos) << texts[i];
  }
}

TEST_F(ObjectStreamRepair, AnUpdateAfterTheObjectStreamWinsAndOneBeforeItLoses) {
  std::vector<std::string> texts = RepairAndCheck(WithUpdate(MakeDocument().bytes));
  ASSERT_EQ(texts.size(), size_t{kPages});
  EXPECT_NE(texts[1].find("Updated"), std::string::npos) << texts[1];

  texts = RepairAndCheck(MakeDocument(true, true, UpdatedPage()).bytes);
  ASSERT_EQ(texts.size(), size_t{kPages});
  EXPECT_NE(texts[1].find(Expected(2)), std::string::npos) << texts[1];
}

}  // namespace
}  // namespace quillon::testing
