#include "output/Writer.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <string>

#include "MemoryFile.h"
#include "TestSupport.h"
#include "io/Exceptions.h"
#include "io/Messages.h"
#include "io/RepairChannel.h"
#include "io/Text.h"
#include "model/PDFFile.h"
#include "model/PDFObject.h"
#include "output/Catalog.h"
#include "output/RepairClock.h"
#include "output/testsupport/TestDocument.h"

namespace quillon {
namespace {

using testing::CMemoryFile;
using testing::CTestDocument;
using testing::FixedTime;
using testing::Recorder;

constexpr char kProducer[] = "(" QUILLON_PRODUCT_NAME " at " QUILLON_PRODUCT_URL ")";
constexpr char16_t kOutputPath[] = u"/tmp/repaired/out.pdf";

// An object whose Write fails the way raise says.
class CFailingObject : public CPDFObject {
 public:
  explicit CFailingObject(std::function<void()> raise) : CPDFObject(PDF_NULL), m_raise(std::move(raise)) {}
  void Write(CFile&) const override { m_raise(); }

 private:
  std::function<void()> m_raise;
};

// An output that takes nCapacity bytes and then fails as a full disk does.
class CFullDisk : public CMemoryFile {
 public:
  explicit CFullDisk(size_t nCapacity) : m_nCapacity(nCapacity) {}
  void Write(const void* pBuffer, size_t nCount) override {
    const size_t nFits = std::min(nCount, m_nCapacity - m_bytes.size());
    CMemoryFile::Write(pBuffer, nFits);
    if (nFits < nCount) throw CFileException(CFileException::diskFull, kOutputPath, ENOSPC);
  }

 private:
  size_t m_nCapacity;
};

class WriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_nObjectSerial = 1;
    SetLocalTimeSource(&FixedTime);
  }
  void TearDown() override { SetLocalTimeSource(nullptr); }

  // Reconstructs and writes the document as a repair does.
  int32_t RepairAndWrite(CFile& out) {
    m_pCatalog = FindOrCreateCatalog(m_doc.m_file, m_channel);
    m_pInfo = CreateInfoDict(m_doc.m_file);
    return WriteDocument(m_doc.m_file, u"1.4", m_pCatalog, m_pInfo, out, m_channel);
  }

  Recorder m_recorder;
  CRepairChannel m_channel{&Recorder::Callback, &m_recorder};
  CTestDocument m_doc;
  CPDFDict* m_pCatalog = nullptr;
  CPDFDict* m_pInfo = nullptr;
};

constexpr char kHeader[] = "%PDF-1.4\r\n%\xE2\xE3\xCF\xD3\r\n";

TEST_F(WriterTest, OneParsedPageAndTheThreeCreatedObjects) {
  m_doc.AddDict(3, "/Page");
  CMemoryFile out;
  ASSERT_EQ(RepairAndWrite(out), 1);

  const std::string info = std::string("4 0 obj\r\n<<\r\n/CreationDate\t(D:20240307090503)\r\n/Creator\t") +
                           kProducer + "\r\n/ModDate\t(D:20240307090503)\r\n/Producer\t" + kProducer +
                           "\r\n>>\r\nendobj\r\n";
  const std::string expected =
      std::string(kHeader) +
      "1 0 obj\r\n<<\r\n/Type\t/Page\r\n/Parent\t3 0 R\r\n>>\r\nendobj\r\n"
      "2 0 obj\r\n<<\r\n/Pages\t3 0 R\r\n/Type\t/Catalog\r\n>>\r\nendobj\r\n"
      "3 0 obj\r\n<<\r\n/Type\t/Pages\r\n/Kids\t[\r\n1 0 R\r\n]\r\n/Count\t1\r\n>>\r\nendobj\r\n" +
      info +
      "xref\r\n"
      "0 5\r\n"
      "0000000000 65535 f\r\n"
      "0000000017 00000 n\r\n"
      "0000000070 00000 n\r\n"
      "0000000125 00000 n\r\n"
      "0000000193 00000 n\r\n"
      "trailer\r\n<<\r\n/Info\t4 0 R\r\n/Root\t2 0 R\r\n/Size\t5\r\n>>\r\n"
      "startxref\r\n" +
      std::to_string(193 + info.size()) + "\r\n%%EOF";
  EXPECT_EQ(out.m_bytes, expected);
  EXPECT_EQ(out.m_bytes.back(), 'F');
  EXPECT_EQ(m_recorder.Texts(CB_LOG),
            (std::vector<std::string>{"Repair the source file.", "Output the fixed file."}));
  EXPECT_EQ(m_recorder.Percentages(), (std::vector<int>{85, 90, 95, 100}));
}

TEST_F(WriterTest, EveryCopyIsWrittenAndReferencesGoToTheLastOne) {
  CTestDocument doc;  // without a callback
  CPDFDict* pCatalog = doc.AddDict(1, "/Catalog");
  pCatalog->SetEntry("/A", doc.Ref(7));
  pCatalog->SetEntry("/B", doc.Ref(99));
  doc.Add(7, std::make_unique<CPDFInteger>(1));
  doc.Add(7, std::make_unique<CPDFInteger>(2));
  CMemoryFile out;
  ASSERT_EQ(WriteDocument(doc.m_file, u"1.3", pCatalog, nullptr, out, CRepairChannel()), 1);

  EXPECT_EQ(out.m_bytes,
            "%PDF-1.3\r\n%\xE2\xE3\xCF\xD3\r\n"
            "1 0 obj\r\n1\r\nendobj\r\n"
            "2 0 obj\r\n2\r\nendobj\r\n"
            "3 0 obj\r\n<<\r\n/A\t2 0 R\r\n/B\tnull\r\n/Type\t/Catalog\r\n>>\r\nendobj\r\n"
            "xref\r\n0 4\r\n"
            "0000000000 65535 f\r\n"
            "0000000017 00000 n\r\n"
            "0000000037 00000 n\r\n"
            "0000000057 00000 n\r\n"
            "trailer\r\n<<\r\n/Root\t3 0 R\r\n/Size\t4\r\n>>\r\n"
            "startxref\r\n117\r\n%%EOF");
}

class WriterProgressTest : public WriterTest {
 protected:
  int32_t WriteThreeIntegers(CFile& out) {
    for (uint32_t n = 1; n <= 3; ++n) m_doc.Add(n, std::make_unique<CPDFInteger>(static_cast<int32_t>(n)));
    return WriteDocument(m_doc.m_file, u"1.4", m_doc.m_file.m_objects.Lookup(1, 0)->GetLast(), nullptr, out,
                         m_channel);
  }
};

TEST_F(WriterProgressTest, AStopQueryAndAPercentageAfterEveryObject) {
  CMemoryFile out;
  ASSERT_EQ(WriteThreeIntegers(out), 1);
  EXPECT_EQ(m_recorder.Codes(/*skipPolling=*/false),
            (std::vector<int32_t>{CB_LOG, CB_QUERY_STOP, CB_PROGRESS, CB_QUERY_STOP, CB_PROGRESS,
                                  CB_QUERY_STOP, CB_PROGRESS}));
  EXPECT_EQ(m_recorder.Percentages(), (std::vector<int>{86, 93, 100}));
}

TEST_F(WriterProgressTest, AStopLeavesTheObjectsWrittenSoFar) {
  m_recorder.stopAfterQueries = 1;
  CMemoryFile out;
  EXPECT_EQ(WriteThreeIntegers(out), 0);
  EXPECT_EQ(out.m_bytes, std::string(kHeader) + "1 0 obj\r\n3\r\nendobj\r\n2 0 obj\r\n2\r\nendobj\r\n");
  EXPECT_EQ(m_recorder.Percentages(), (std::vector<int>{86}));
}

TEST_F(WriterTest, WithoutCatalogNothingIsWritten) {
  m_doc.Add(1, std::make_unique<CPDFInteger>(1));
  CMemoryFile out;
  EXPECT_EQ(WriteDocument(m_doc.m_file, u"1.4", nullptr, nullptr, out, m_channel), 0);
  EXPECT_EQ(out.m_bytes, "");
  EXPECT_EQ(m_recorder.Codes(/*skipPolling=*/false), (std::vector<int32_t>{CB_LOG}));
}

TEST_F(WriterTest, AFailureIsReportedAndLeavesWhatWasWritten) {
  const struct {
    const char* name;
    std::function<void()> raise;  // thrown by object 2; none: the disk fills
    size_t nDiskCapacity;
    std::string expectedError;
  } cases[] = {
      {"full disk", nullptr, 20, "Error 2: General error. Disk full while accessing /tmp/repaired/out.pdf."},
      {"out of memory", [] { throw std::bad_alloc(); }, SIZE_MAX, "Error 2: General error. Out of memory."},
      {"engine exception", [] { throw CInvalidArgException(); }, SIZE_MAX,
       "Error 2: General error. Encountered an improper argument."},
      {"anything else", [] { throw 42; }, SIZE_MAX, "Error 3: Unknown error."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Recorder recorder;
    const CRepairChannel channel(&Recorder::Callback, &recorder);
    CTestDocument doc;
    // Filed first, so visited after object 1 within the block.
    if (c.raise) doc.Add(2, std::make_unique<CFailingObject>(c.raise));
    auto* pFirst = doc.Add(1, std::make_unique<CPDFInteger>(5));
    CFullDisk out(c.nDiskCapacity);

    EXPECT_EQ(WriteDocument(doc.m_file, u"1.4", pFirst, nullptr, out, channel), 0);
    EXPECT_EQ(recorder.Texts(CB_ERROR), std::vector<std::string>{c.expectedError});
    const std::string written = std::string(kHeader) + "1 0 obj\r\n5\r\nendobj\r\n2 0 obj\r\n";
    EXPECT_EQ(out.m_bytes, written.substr(0, std::min(written.size(), c.nDiskCapacity)));
  }
}

// A document whose stream is larger than the writer's buffer.
class WriterLargeTest : public WriterTest {
 protected:
  void SetUp() override {
    WriterTest::SetUp();
    auto pDict = std::make_unique<CPDFDict>();
    pDict->SetNewFor<CPDFInteger>("/Length", kStreamLength);
    m_doc.Add(3, std::make_unique<CPDFStream>(std::move(pDict),
                                              std::make_unique<CPDFByteArray>(kStreamLength, 'x')));
    m_doc.AddDict(4, "/Page");
  }
  static constexpr int32_t kStreamLength = 300000;  // several chunks of the buffer
};

TEST_F(WriterLargeTest, OffsetsPointAtTheirObjects) {
  CMemoryFile out;
  ASSERT_EQ(RepairAndWrite(out), 1);
  const std::string& bytes = out.m_bytes;
  const size_t nStart = std::stoul(bytes.substr(bytes.rfind("startxref\r\n") + 11));
  ASSERT_EQ(bytes.compare(nStart, 11, "xref\r\n0 6\r\n"), 0);
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    const size_t nOffset = std::stoul(bytes.substr(nStart + 11 + 20 * static_cast<size_t>(n), 10));
    const std::string header = std::to_string(n) + " 0 obj\r\n";
    EXPECT_EQ(bytes.compare(nOffset, header.size(), header), 0);
  }
}

TEST_F(WriterLargeTest, AFullDiskKeepsWhatReachedIt) {
  CMemoryFile complete;
  ASSERT_EQ(RepairAndWrite(complete), 1);

  constexpr size_t kCapacity = 100000;
  CFullDisk out(kCapacity);
  EXPECT_EQ(WriteDocument(m_doc.m_file, u"1.4", m_pCatalog, m_pInfo, out, m_channel), 0);
  EXPECT_EQ(out.m_bytes, complete.m_bytes.substr(0, kCapacity));
  EXPECT_EQ(m_recorder.Texts(CB_ERROR).size(), 1u);
}

}  // namespace
}  // namespace quillon
