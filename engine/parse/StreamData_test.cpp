#include "parse/StreamData.h"

#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "MemoryFile.h"
#include "TestSupport.h"
#include "io/Exceptions.h"
#include "io/Limits.h"
#include "io/RepairChannel.h"
#include "model/PDFFile.h"
#include "model/PDFObject.h"
#include "parse/ParsePDF.h"
#include "parse/testsupport/ParseTestSupport.h"

namespace quillon {
namespace {

using testing::CTestSource;
using testing::Recorder;

// Bytes that look like stream syntax: parts of "endstream", line breaks,
// NUL and high bytes, so that runs end and resume in awkward places.
std::string StreamBytes(size_t nLength) {
  static const std::string kPieces[] = {"endstrea",           "\r\n",     "end",   "e",
                                        std::string(1, '\0'), "\xFF\xFE", "stream"};
  std::string bytes;
  for (size_t i = 0; bytes.size() < nLength; ++i) bytes += kPieces[i % 7] + std::to_string(i);
  bytes.resize(nLength);
  return bytes;
}

std::string StreamObject(uint32_t nNum, const std::string& dict, const std::string& data) {
  return std::to_string(nNum) + " 0 obj " + dict + " stream\r\n" + data + "\r\nendstream endobj\n";
}

const CPDFStream* FiledStream(const CPDFFile& file, uint32_t nNum) {
  const CPDFObjectArray* pCopies = file.m_objects.Lookup(nNum, 0);
  return pCopies != nullptr ? pCopies->GetLast()->AsStream() : nullptr;
}

std::string Written(const CPDFObject& object) {
  testing::CMemoryFile out;
  object.Write(out);
  return out.m_bytes;
}

// A source whose reads of the byte at m_nBadByte fail as a damaged sector's
// do, and which counts the bytes its reads bring.
class CBadSectorSource : public CFileEx {
 public:
  uint64_t m_nBadByte = UINT64_MAX;
  uint64_t m_nBytesRead = 0;

 protected:
  ssize_t SystemRead(void* pBuffer, size_t nCount, uint64_t nOffset) override {
    if (nOffset <= m_nBadByte && m_nBadByte < nOffset + nCount) {
      errno = EIO;
      return -1;
    }
    const ssize_t nRead = CFileEx::SystemRead(pBuffer, nCount, nOffset);
    if (nRead > 0) m_nBytesRead += static_cast<uint64_t>(nRead);
    return nRead;
  }
  uint32_t QuerySectorSize() const override { return 512; }
};

TEST(StreamData, LongDataStaysInTheSourceAndIsCopiedWhenWritten) {
  const std::string longData = StreamBytes(3 * limits::kMaxStreamDataInMemory);
  const std::string shortData = StreamBytes(1000);
  CTestSource<> source(StreamObject(1, "<< /Length 5 >>", longData) + StreamObject(2, "<< >>", shortData) +
                       StreamObject(3, "<< /Type /ObjStm >>", longData));
  CPDFFile file;
  ASSERT_EQ(ParsePDF(source.file(), file, CRepairChannel()), 3);

  const CPDFStream* pLong = FiledStream(file, 1);
  ASSERT_NE(pLong, nullptr);
  EXPECT_EQ(pLong->m_pData, nullptr);
  EXPECT_EQ(pLong->GetDataLength(), longData.size() + 4);
  EXPECT_EQ(Written(*pLong), "<<\r\n/Length\t5\r\n>>\r\nstream\r\n" + longData + "\r\nendstream\r\n");

  // Short data, and the data of an object stream, which is expanded at once,
  // stay in memory.
  for (uint32_t nNum : {2u, 3u}) {
    const CPDFStream* pStream = FiledStream(file, nNum);
    ASSERT_NE(pStream, nullptr);
    ASSERT_NE(pStream->m_pData, nullptr);
    const std::string& data = nNum == 2 ? shortData : longData;
    EXPECT_TRUE(std::string(pStream->m_pData->begin(), pStream->m_pData->end()) == "\r\n" + data + "\r\n");
  }
}

TEST(StreamData, AnUnreadableSectorGivesZerosAgainWhenCopied) {
  const std::string data = StreamBytes(4 * limits::kMaxStreamDataInMemory);
  const std::string bytes = StreamObject(1, "<< >>", data);
  CTestSource<CBadSectorSource> source(bytes);
  const size_t nBad = bytes.find("stream\r\n") + 8 + data.size() / 2;
  source.file().m_nBadByte = nBad;
  CPDFFile file;
  ASSERT_EQ(ParsePDF(source.file(), file, CRepairChannel()), 1);
  const CPDFStream* pStream = FiledStream(file, 1);
  ASSERT_NE(pStream, nullptr);
  ASSERT_EQ(pStream->m_pData, nullptr);

  std::string expected = bytes.substr(bytes.find("stream\r\n") + 6, data.size() + 4);
  const size_t nSector = nBad / 512 * 512;
  const size_t nDataStart = bytes.find("stream\r\n") + 6;
  expected.replace(nSector - nDataStart, 512, std::string(512, '\0'));
  EXPECT_TRUE(Written(*pStream) == "<<\r\n>>\r\nstream" + expected + "endstream\r\n");
}

TEST(StreamData, LongDataThatItsLengthBoundsIsReadOnlyWhenWritten) {
  // The data holds "endstream"; its length still tells where it ends.
  std::string data = StreamBytes(8 * limits::kMaxStreamDataInMemory);
  data.insert(data.size() / 3, "\r\nendstream endobj 9 0 obj");
  const std::string stream =
      StreamObject(1, "<< /Length " + std::to_string(data.size()) + " >>", data) + "2 0 obj (after) endobj";
  const std::string expected =
      "<<\r\n/Length\t" + std::to_string(data.size()) + "\r\n>>\r\nstream\r\n" + data + "\r\nendstream\r\n";
  // After a bare line feed the data is passed over. Where every line feed
  // so far follows a carriage return, it is read: its line feeds may still
  // tell that the file went through a text-mode transfer.
  for (const std::string& head : {std::string("%PDF-1.4\n"), std::string("%PDF-1.4\r\n")}) {
    SCOPED_TRACE(head.size());
    std::string bytes = head + stream;
    if (head.size() == 10) bytes.replace(bytes.find("endobj\n"), 7, "endobj\r\n");
    CTestSource<CBadSectorSource> source(bytes);
    CPDFFile file;
    ASSERT_EQ(ParsePDF(source.file(), file, CRepairChannel()), 2);
    const CPDFStream* pStream = FiledStream(file, 1);
    ASSERT_NE(pStream, nullptr);
    EXPECT_EQ(pStream->m_pData, nullptr);
    if (head.size() == 9)
      EXPECT_LT(source.file().m_nBytesRead, 64 * 1024u);
    else
      EXPECT_GT(source.file().m_nBytesRead, data.size());
    EXPECT_TRUE(Written(*pStream) == expected);
    EXPECT_NE(file.m_objects.Lookup(2, 0), nullptr);
  }
}

TEST(StreamData, AnUnreadableSectorInDataPassedOverIsZerosAndReportedOnce) {
  const std::string data = StreamBytes(4 * limits::kMaxStreamDataInMemory);
  const std::string bytes =
      "%PDF-1.4\n" + StreamObject(1, "<< /Length " + std::to_string(data.size()) + " >>", data);
  CTestSource<CBadSectorSource> source(bytes);
  const size_t nDataStart = bytes.find("stream\r\n") + 8;
  source.file().m_nBadByte = nDataStart + data.size() / 2;
  CPDFFile file;
  ASSERT_EQ(ParsePDF(source.file(), file, CRepairChannel()), 1);
  const CPDFStream* pStream = FiledStream(file, 1);
  ASSERT_NE(pStream, nullptr);
  EXPECT_EQ(source.file().GetUnreadable().GetCount(), 0u) << "the data was not read";

  std::string expected = data;
  const size_t nSector = source.file().m_nBadByte / 512 * 512;
  expected.replace(nSector - nDataStart, 512, std::string(512, '\0'));
  const std::string written = Written(*pStream);
  EXPECT_TRUE(written.substr(written.find("stream\r\n") + 8, data.size()) == expected);
  Written(*pStream);
  EXPECT_EQ(source.file().GetUnreadable().GetCount(), 1u);
}

TEST(StreamData, ASourceThatChangedAfterReadingIsNotCopied) {
  const std::string data = StreamBytes(2 * limits::kMaxStreamDataInMemory);
  CTestSource<> source(StreamObject(1, "<< >>", data));
  CPDFFile file;
  ASSERT_EQ(ParsePDF(source.file(), file, CRepairChannel()), 1);
  const CPDFStream* pStream = FiledStream(file, 1);
  ASSERT_NE(pStream, nullptr);

  std::ofstream(testing::ToUtf8(source.file().GetFilePath().c_str()), std::ios::app) << "%% appended";
  testing::CMemoryFile out;
  try {
    pStream->Write(out);
    FAIL() << "the copy went ahead";
  } catch (const CSourceChangedException& e) {
    std::u16string strMessage;
    ASSERT_TRUE(e.GetErrorMessage(strMessage));
    EXPECT_EQ(testing::ToUtf8(strMessage.c_str()),
              testing::ToUtf8(source.file().GetFilePath().c_str()) + " changed while it was being repaired.");
  }
  EXPECT_EQ(out.m_bytes.find("%% appended"), std::string::npos);
}

TEST(StreamData, StringsAcrossReadsKeepEveryByte) {
  // Escapes, nested parentheses and line ends fall on both sides of the
  // scanner's reads.
  std::string literal = "(";
  for (int i = 0; literal.size() < 40000; ++i)
    literal += "text " + std::to_string(i) + (i % 3 == 0 ? "\\)" : "") + (i % 5 == 0 ? "(in)" : "") +
               (i % 7 == 0 ? "\r\n" : "") + (i % 11 == 0 ? "\\\r\n" : "");
  literal += ")";
  std::string hex = "<";
  for (int i = 0; hex.size() < 30000; ++i) hex += (i % 9 == 0 ? "\n" : "") + std::string("0aF9 ");
  hex += ">";
  CTestSource<> source("1 0 obj [" + literal + " " + hex + "] endobj");
  CPDFFile file;
  ASSERT_EQ(ParsePDF(source.file(), file, CRepairChannel()), 1);
  const CPDFArray* pArray = file.m_objects.Lookup(1, 0)->GetLast()->AsArray();
  ASSERT_NE(pArray, nullptr);
  ASSERT_EQ(pArray->m_elements.GetCount(), 2u);
  const CPooledBytes& gotLiteral = pArray->m_elements.GetAt(0)->AsBasic()->m_data;
  const CPooledBytes& gotHex = pArray->m_elements.GetAt(1)->AsBasic()->m_data;
  EXPECT_TRUE(std::string(gotLiteral.begin(), gotLiteral.end()) == literal);
  EXPECT_TRUE(std::string(gotHex.begin(), gotHex.end()) == hex);
}

TEST(StreamData, AStopDuringALongStreamComesAtTheNextRun) {
  const std::string data = StreamBytes(2 << 20);
  CTestSource<> source("1 0 obj 1 endobj " + StreamObject(2, "<< >>", data));
  Recorder recorder;
  recorder.stopAfterQueries = 20;  // 8 tokens reach the data; the rest are runs of it
  CPDFFile file;
  EXPECT_EQ(ParsePDF(source.file(), file, CRepairChannel(&Recorder::Callback, &recorder)), 1);
  EXPECT_EQ(recorder.queries, 21);
  EXPECT_LT(source.file().GetPosition(), 200000u) << "reading ended soon after the stop";
}

TEST(StreamData, LongBlankRunsAndCommentsAreStoppable) {
  for (const std::string& blank : {std::string(1 << 20, '\0'), "%" + std::string(1 << 20, 'c') + "\n"}) {
    SCOPED_TRACE(blank.substr(0, 1));
    CTestSource<> source(blank + "1 0 obj 1 endobj");
    Recorder recorder;
    CPDFFile file;
    EXPECT_EQ(ParsePDF(source.file(), file, CRepairChannel(&Recorder::Callback, &recorder)), 1);
    // A poll every 64 KiB of the run besides one before each of the 4 tokens
    // and the end; the percentage moves through the run.
    EXPECT_GE(recorder.queries, static_cast<int>(blank.size() / limits::kPollInterval));
    EXPECT_LE(recorder.queries, static_cast<int>(blank.size() / limits::kPollInterval) + 6);
    const std::vector<int> percentages = recorder.Percentages();
    EXPECT_GT(std::count_if(percentages.begin(), percentages.end(), [](int n) { return n > 0 && n < 79; }),
              5);

    Recorder stopper;
    stopper.stopAfterQueries = 3;
    CPDFFile stopped;
    EXPECT_EQ(ParsePDF(source.file(), stopped, CRepairChannel(&Recorder::Callback, &stopper)), 0);
    EXPECT_EQ(stopper.queries, 4);
    EXPECT_LT(source.file().GetPosition(), 4 * limits::kPollInterval);
  }
}

}  // namespace
}  // namespace quillon
