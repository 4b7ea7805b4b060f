#include "io/FileEx.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestSupport.h"

namespace quillon {
namespace {

using testing::TempDir;

// A source whose chosen sectors cannot be read, with a sector size of the
// test's choosing; it counts the system reads it serves.
class CDamagedFile : public CFileEx {
 public:
  explicit CDamagedFile(uint32_t nReportedSectorSize = 512) : m_nReportedSectorSize(nReportedSectorSize) {}

  std::set<uint64_t> m_badSectors;  // indexes in units of the reported size
  std::vector<std::pair<uint64_t, size_t>> m_reads;

 protected:
  ssize_t SystemRead(void* pBuffer, size_t nCount, uint64_t nOffset) override {
    m_reads.emplace_back(nOffset, nCount);
    for (uint64_t s : m_badSectors) {
      uint64_t nStart = s * m_nReportedSectorSize;
      if (nStart < nOffset + nCount && nOffset < nStart + m_nReportedSectorSize) {
        errno = EIO;
        return -1;
      }
    }
    return CFileEx::SystemRead(pBuffer, nCount, nOffset);
  }
  uint32_t QuerySectorSize() const override { return m_nReportedSectorSize; }

 private:
  uint32_t m_nReportedSectorSize;
};

std::string Pattern(size_t n) {
  std::string s(n, '\0');
  for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>('a' + (i * 7 + i / 251) % 26);
  return s;
}

class FileExTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_bytes = Pattern(10000);
    testing::WriteFile(m_dir / "src.pdf", m_bytes);
  }
  void OpenSource(CFileEx& f) {
    CFileException error;
    ASSERT_TRUE(f.Open(testing::ToUtf16((m_dir / "src.pdf").string()),
                       CFile::modeRead | CFile::shareDenyWrite, &error));
  }
  TempDir m_dir;
  std::string m_bytes;
};

TEST_F(FileExTest, ReadsLargeRequestsUntilTheEnd) {
  CDamagedFile f;
  OpenSource(f);
  std::string buf(8192, '\0');
  EXPECT_EQ(f.Read(buf.data(), 8192), 8192u);
  EXPECT_EQ(buf, m_bytes.substr(0, 8192));
  EXPECT_EQ(f.Read(buf.data(), 8192), 1808u);
  EXPECT_EQ(buf.substr(0, 1808), m_bytes.substr(8192));
  EXPECT_EQ(f.Read(buf.data(), 8192), 0u);
  EXPECT_EQ(f.GetPosition(), 10000u);
}

TEST_F(FileExTest, UnreadableSectorBecomesZerosAndLaterBytesKeepTheirPlace) {
  CDamagedFile f;
  f.m_badSectors = {2};
  OpenSource(f);
  std::string got;
  std::string buf(8192, '\0');
  for (size_t n; (n = f.Read(buf.data(), buf.size())) > 0;) got.append(buf, 0, n);
  std::string expected = m_bytes;
  expected.replace(1024, 512, std::string(512, '\0'));
  EXPECT_EQ(got, expected);
  // The first request failed as a whole and was read again sector by sector;
  // the second, sound, took one read.
  ASSERT_GE(f.m_reads.size(), 2u);
  EXPECT_EQ(f.m_reads[0], (std::pair<uint64_t, size_t>{0, 8192}));
  EXPECT_EQ(f.m_reads[1], (std::pair<uint64_t, size_t>{0, 512}));
}

TEST_F(FileExTest, SmallReadsAreServedFromTwoWindows) {
  CDamagedFile f;
  OpenSource(f);
  char c = 0;
  ASSERT_EQ(f.Read(&c, 1), 1u);
  size_t nAfterFirst = f.m_reads.size();
  EXPECT_EQ(f.m_reads.front().first, 0u);
  for (int i = 1; i < 4096; ++i) {
    ASSERT_EQ(f.Read(&c, 1), 1u);
    ASSERT_EQ(c, m_bytes[i]);
  }
  EXPECT_EQ(f.m_reads.size(), nAfterFirst) << "bytes 0-4095 come from the first window";

  f.Seek(6000, CFile::begin);
  ASSERT_EQ(f.Read(&c, 1), 1u);
  EXPECT_EQ(c, m_bytes[6000]);
  ASSERT_GT(f.m_reads.size(), nAfterFirst);
  EXPECT_EQ(f.m_reads[nAfterFirst].first, 6000u) << "the second window starts at the position";

  size_t nBefore = f.m_reads.size();
  f.Seek(100, CFile::begin);
  ASSERT_EQ(f.Read(&c, 1), 1u);
  EXPECT_EQ(c, m_bytes[100]);
  EXPECT_EQ(f.m_reads.size(), nBefore) << "position 100 is still in the first window";
}

TEST_F(FileExTest, MediumRequestReadsWholeHalvesDirectlyAndTheRestThroughAWindow) {
  CDamagedFile f;
  OpenSource(f);
  std::string buf(5000, '\0');
  ASSERT_EQ(f.Read(buf.data(), 5000), 5000u);
  EXPECT_EQ(buf, m_bytes.substr(0, 5000));
  // 4096 bytes in one read, then one window from 4096 on.
  ASSERT_EQ(f.m_reads.size(), 2u);
  EXPECT_EQ(f.m_reads[0], (std::pair<uint64_t, size_t>{0, 4096}));
  EXPECT_EQ(f.m_reads[1], (std::pair<uint64_t, size_t>{4096, 4096}));
  size_t nBefore = f.m_reads.size();
  ASSERT_EQ(f.Read(buf.data(), 1000), 1000u);
  EXPECT_EQ(buf.substr(0, 1000), m_bytes.substr(5000, 1000));
  EXPECT_EQ(f.m_reads.size(), nBefore);
}

TEST_F(FileExTest, SeekBeyondTheEndReadsNothing) {
  CDamagedFile f;
  OpenSource(f);
  EXPECT_EQ(f.Seek(20000, CFile::begin), 20000u);
  char c;
  EXPECT_EQ(f.Read(&c, 1), 0u);
  EXPECT_EQ(f.Seek(-10, CFile::end), 9990u);
  EXPECT_EQ(f.Seek(5, CFile::current), 9995u);
}

TEST_F(FileExTest, UnknownSectorSizeMeans512) {
  CDamagedFile f(/*nReportedSectorSize=*/0);
  OpenSource(f);
  EXPECT_EQ(f.GetSectorSize(), 512u);
}

TEST_F(FileExTest, RefusesOperationsThatMakeNoSenseForASource) {
  CFileEx f;
  OpenSource(f);
  EXPECT_THROW(f.Duplicate(), CNotSupportedException);
  EXPECT_THROW(f.LockRange(0, 1), CNotSupportedException);
  EXPECT_THROW(f.UnlockRange(0, 1), CNotSupportedException);
}

TEST_F(FileExTest, OpenReportsCauseAndPath) {
  CFileEx f;
  CFileException error;
  std::u16string strMissing = testing::ToUtf16((m_dir / "missing.pdf").string());
  EXPECT_FALSE(f.Open(strMissing, CFile::modeRead | CFile::shareDenyWrite, &error));
  EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
  EXPECT_EQ(error.m_strFileName, strMissing);
}

TEST_F(FileExTest, AWriterElsewhereIsASharingViolation) {
  testing::WriteLockHolder writer((m_dir / "src.pdf"));

  CFileEx f;
  CFileException error;
  EXPECT_FALSE(f.Open(testing::ToUtf16((m_dir / "src.pdf").string()), CFile::modeRead | CFile::shareDenyWrite,
                      &error));
  EXPECT_EQ(error.m_cause, CFileException::sharingViolation);
}

}  // namespace
}  // namespace quillon
