// Written documents read back by independent PDF readers: qpdf checks the
// structure, pdfinfo counts the pages.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "TestSupport.h"
#include "io/File.h"
#include "io/RepairChannel.h"
#include "model/PDFFile.h"
#include "model/PDFObject.h"
#include "output/Catalog.h"
#include "output/Writer.h"
#include "output/testsupport/TestDocument.h"

namespace quillon {
namespace {

using testing::CTestDocument;
using testing::NewArray;
using testing::NewName;

constexpr uint32_t kPages = 3;
constexpr uint32_t kFirstPage = 3;
constexpr uint32_t kContents = 10;
constexpr size_t kContentRepeats = 20000;  // a content stream several times the writer's buffer

struct CToolResult {
  int nStatus;
  std::string output;
};

CToolResult RunTool(const std::string& command) {
  CToolResult result{-1, {}};
  FILE* pPipe = popen((command + " 2>&1").c_str(), "r");
  if (pPipe == nullptr) return result;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pPipe)) > 0;) result.output.append(buffer, n);
  const int nStatus = pclose(pPipe);
  result.nStatus = WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
  return result;
}

// The value of a "Name:   value" line of pdfinfo's report.
std::string Field(const std::string& report, const std::string& name) {
  const std::string lines = "\n" + report;
  const size_t nAt = lines.find("\n" + name + ":");
  if (nAt == std::string::npos) return {};
  const size_t nStart = lines.find_first_not_of(' ', nAt + name.size() + 2);
  return lines.substr(nStart, lines.find('\n', nStart) - nStart);
}

bool HaveTool(const char* pszName) { return RunTool(std::string("command -v ") + pszName).nStatus == 0; }

std::unique_ptr<CPDFArray> MediaBox() {
  using testing::NewInteger;
  return NewArray(NewInteger(0), NewInteger(0), NewInteger(612), NewInteger(792));
}

void AddContents(CTestDocument& doc) {
  std::string content;
  for (size_t i = 0; i < kContentRepeats; ++i) content += "0 0 m 100 100 l S\n";
  auto pDict = std::make_unique<CPDFDict>();
  pDict->SetNewFor<CPDFInteger>("/Length", static_cast<int32_t>(content.size()));
  // A stream's data keeps the line breaks around it, as the parser leaves them.
  content = "\r\n" + content + "\r\n";
  doc.Add(kContents, std::make_unique<CPDFStream>(
                         std::move(pDict), std::make_unique<CPDFByteArray>(content.begin(), content.end())));
}

void AddPages(CTestDocument& doc, bool bLinked) {
  for (uint32_t n = kFirstPage; n < kFirstPage + kPages; ++n) {
    CPDFDict* pPage = doc.AddDict(n, "/Page");
    pPage->SetEntry("/MediaBox", MediaBox());
    pPage->SetEntry("/Contents", doc.Ref(kContents));
    if (bLinked) pPage->SetEntry("/Parent", doc.Ref(2));
  }
}

void IntactTree(CTestDocument& doc) {
  doc.AddDict(1, "/Catalog")->SetEntry("/Pages", doc.Ref(2));
  CPDFDict* pRoot = doc.AddDict(2, "/Pages");
  pRoot->SetEntry("/Kids", doc.RefArray({3, 4, 5}));
  pRoot->SetNewFor<CPDFInteger>("/Count", kPages);
  AddPages(doc, /*bLinked=*/true);
  AddContents(doc);
}

// The catalog lost "/Pages", the pages their "/Parent", and no pages node is left.
void LinksLost(CTestDocument& doc) {
  doc.AddDict(1, "/Catalog");
  AddPages(doc, /*bLinked=*/false);
  AddContents(doc);
}

TEST(WrittenDocument, ReadersAcceptItAndCountThePages) {
  if (!HaveTool("qpdf") || !HaveTool("pdfinfo")) GTEST_SKIP() << "qpdf or pdfinfo is not installed";
  const struct {
    const char* name;
    std::function<void(CTestDocument&)> build;
  } cases[] = {
      {"intact tree", IntactTree},
      {"links lost", LinksLost},
  };
  testing::TempDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    g_nObjectSerial = 1;
    CTestDocument doc;
    c.build(doc);
    const std::string path = (dir / (std::string(c.name) + ".pdf")).string();
    {
      CFile out;
      CFileException error;
      ASSERT_TRUE(out.Open(testing::ToUtf16(path), CFile::modeCreate | CFile::modeWrite, &error));
      const CRepairChannel channel;
      CPDFDict* pCatalog = FindOrCreateCatalog(doc.m_file, channel);
      CPDFDict* pInfo = CreateInfoDict(doc.m_file);
      ASSERT_EQ(WriteDocument(doc.m_file, u"1.4", pCatalog, pInfo, out, channel), 1);
    }

    const CToolResult check = RunTool("qpdf --check '" + path + "'");
    EXPECT_EQ(check.nStatus, 0) << check.output;
    EXPECT_NE(check.output.find("No syntax or stream encoding errors found"), std::string::npos)
        << check.output;

    const CToolResult info = RunTool("pdfinfo '" + path + "'");
    EXPECT_EQ(info.nStatus, 0) << info.output;
    EXPECT_EQ(Field(info.output, "Pages"), "3") << info.output;
    EXPECT_EQ(Field(info.output, "Producer"), QUILLON_PRODUCT_NAME " at " QUILLON_PRODUCT_URL);
  }
}

}  // namespace
}  // namespace quillon
