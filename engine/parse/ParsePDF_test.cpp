#include "parse/ParsePDF.h"

#include <algorithm>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "io/Exceptions.h"
#include "io/Limits.h"
#include "io/RepairChannel.h"
#include "model/PDFFile.h"
#include "parse/testsupport/ParseTestSupport.h"

namespace quillon {
namespace {

using testing::CTestSource;
using testing::DescribeFiledObjects;
using testing::Recorder;

// Two objects, the second one beyond the first read of 8192 bytes.
std::string TwoObjectsApart() { return "1 0 obj 1 endobj " + std::string(10000, ' ') + "2 0 obj 2 endobj"; }

class ParsePDFTest : public ::testing::Test {
 protected:
  template <class File>
  int32_t Parse(CTestSource<File>& source, CBufferAllocator& allocator = SystemBufferAllocator()) {
    return ParsePDF(source.file(), m_file, m_channel, allocator);
  }
  int32_t Parse(std::string_view bytes, CBufferAllocator& allocator = SystemBufferAllocator()) {
    CTestSource<> source(bytes);
    return Parse(source, allocator);
  }

  Recorder m_recorder;
  CRepairChannel m_channel{&Recorder::Callback, &m_recorder};
  CPDFFile m_file;
};

TEST_F(ParsePDFTest, SendsTheStageLineAndReturnsTheCountOfAFreshMap) {
  ASSERT_EQ(Parse("1 0 obj 1 endobj 1 0 obj 2 endobj"), 2);
  m_recorder.messages.clear();
  // Reading starts over from the first byte; nothing of the last run stays.
  CTestSource<> source("3 0 obj 3 endobj");
  source.file().Seek(5, CFile::begin);
  EXPECT_EQ(Parse(source), 1);
  EXPECT_EQ(DescribeFiledObjects(m_file), "3 0: 3");
  EXPECT_EQ(m_recorder.Codes(), std::vector<int32_t>{CB_LOG});
  EXPECT_EQ(m_recorder.Texts(CB_LOG), std::vector<std::string>{"Read and analyze the source file..."});
}

TEST_F(ParsePDFTest, StopRequestKeepsWhatWasFiled) {
  m_recorder.stopAfterQueries = 4;  // the first object's three tokens and the next header
  EXPECT_EQ(Parse("1 0 obj 1 endobj 2 0 obj 2 endobj"), 1);
  EXPECT_EQ(DescribeFiledObjects(m_file), "1 0: 1");
  EXPECT_TRUE(m_recorder.Texts(CB_ERROR).empty());
}

TEST_F(ParsePDFTest, StringAndStreamOpenersBetweenObjectsAreNoTokens) {
  // Each token costs a stop query. Between objects - before the first, after
  // one with and one without "endobj" - "(", "<" and "stream" are skipped;
  // only the "(" read as the lookahead of objects 2 and 3 is a token.
  EXPECT_EQ(Parse("( < stream 1 0 obj 1 endobj ( < stream 2 0 obj 2 ( < stream 3 0 obj << 1 >> ( < stream"),
            3);
  const std::vector<int32_t> codes = m_recorder.Codes(/*skipPolling=*/false);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), CB_QUERY_STOP), 12);
}

TEST_F(ParsePDFTest, WorksWithoutACallback) {
  CPDFFile file;
  CTestSource<> source(TwoObjectsApart());
  EXPECT_EQ(ParsePDF(source.file(), file, CRepairChannel()), 2);
  testing::CLimitedBufferAllocator limited(limits::kInputInitialCapacity + limits::kInputEndMarkBytes);
  CTestSource<> big("1 0 obj 1 endobj /" + std::string(20000, 'A'));
  EXPECT_EQ(ParsePDF(big.file(), file, CRepairChannel(), limited), 1);
}

TEST_F(ParsePDFTest, BufferThatCannotGrowEndsReadingWithOutOfMemory) {
  testing::CLimitedBufferAllocator limited(limits::kInputInitialCapacity + limits::kInputEndMarkBytes);
  // The name needs a larger buffer; the object before it stays filed.
  EXPECT_EQ(Parse("1 0 obj 1 endobj 2 0 obj [/" + std::string(20000, 'A') + "] endobj", limited), 1);
  EXPECT_EQ(DescribeFiledObjects(m_file), "1 0: 1");
  EXPECT_EQ(m_recorder.Texts(CB_ERROR), std::vector<std::string>{"Error 2: General error. Out of memory."});
}

// A source whose second read fails with the exception of the test's choosing.
class CFailingSource : public CFileEx {
 public:
  size_t Read(void* pBuffer, size_t nCount) override {
    if (++m_nReads == 2) m_fail();
    return CFileEx::Read(pBuffer, nCount);
  }
  std::function<void()> m_fail;
  int m_nReads = 0;
};

struct FailureCase {
  const char* name;
  std::function<void()> fail;
  const char* error;
};

std::ostream& operator<<(std::ostream& os, const FailureCase& c) { return os << c.name; }

class ParsePDFFailures : public ParsePDFTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ParsePDFFailures, AreReportedOnceAndKeepWhatWasFiled) {
  // The failing read comes while object 2 is still unread, or while it is
  // complete but waits for the token after it: either way it is not filed.
  for (const std::string& bytes :
       {TwoObjectsApart(), "1 0 obj 1 endobj 2 0 obj /N" + std::string(10000, ' ') + "endobj"}) {
    SCOPED_TRACE(bytes.substr(0, 26));
    m_recorder.messages.clear();
    CTestSource<CFailingSource> source(bytes);
    source.file().m_fail = GetParam().fail;
    EXPECT_EQ(Parse(source), 1);
    EXPECT_EQ(DescribeFiledObjects(m_file), "1 0: 1");
    EXPECT_EQ(m_recorder.Codes(), (std::vector<int32_t>{CB_LOG, CB_ERROR}));
    EXPECT_EQ(m_recorder.Texts(CB_ERROR), std::vector<std::string>{GetParam().error});
  }
}

const FailureCase kFailureCases[] = {
    {"FileException", [] { throw CFileException(CFileException::hardIO, u"/x/a.pdf"); },
     "Error 2: General error. Encountered a hardware I/O error while accessing /x/a.pdf."},
    {"MemoryException", [] { throw CMemoryException(); }, "Error 2: General error. Out of memory."},
    {"BadAlloc", [] { throw std::bad_alloc(); }, "Error 2: General error. Out of memory."},
    {"OtherException", [] { throw std::runtime_error("x"); }, "Error 3: Unknown error."},
};

INSTANTIATE_TEST_SUITE_P(Cases, ParsePDFFailures, ::testing::ValuesIn(kFailureCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace quillon
