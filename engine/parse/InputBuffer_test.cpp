#include "parse/InputBuffer.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "io/Exceptions.h"
#include "parse/InputSource.h"
#include "parse/testsupport/ParseTestSupport.h"

namespace quillon {
namespace {

using testing::CTestSource;

// A source that remembers how many bytes each read asked for.
class CCountingSource : public CFileEx {
 public:
  size_t Read(void* pBuffer, size_t nCount) override {
    m_requests.push_back(nCount);
    return CFileEx::Read(pBuffer, nCount);
  }
  std::vector<size_t> m_requests;
};

std::string Pattern(size_t n) {
  std::string s(n, '\0');
  for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>(i * 31 / 7);
  return s;
}

std::string TokenBytes(const CInputBuffer& input) {
  return std::string(reinterpret_cast<const char*>(input.m_pToken), input.m_pLimit - input.m_pToken);
}

TEST(InputBuffer, TokenThatStartsTheBufferStaysAndTheBufferDoubles) {
  const std::string bytes = Pattern(40000);
  CTestSource<CCountingSource> source(bytes);
  CFileInput file(source.file());
  CInputBuffer input(file);
  while (input.Fill()) input.m_pCursor = input.m_pLimit;
  // Never more than 8192 bytes, never more than the free space minus one;
  // the buffer doubles when one byte is left.
  EXPECT_EQ(source.file().m_requests, (std::vector<size_t>{8192, 8191, 8192, 8192, 8192, 8192}));
  EXPECT_EQ(input.GetCapacity(), 65536u);
  EXPECT_EQ(input.GetTokenOffset(), 0u);
  EXPECT_TRUE(TokenBytes(input) == bytes);
  // The end of the source is final.
  EXPECT_FALSE(input.Fill());
  EXPECT_EQ(source.file().m_requests.size(), 6u);
}

TEST(InputBuffer, UnfinishedTokenMovesToTheStartOnce) {
  const std::string bytes = Pattern(30000);
  CTestSource<CCountingSource> source(bytes);
  CFileInput file(source.file());
  CInputBuffer input(file);
  ASSERT_TRUE(input.Fill());
  input.m_pCursor += 100;
  input.StartToken();
  input.m_pMarker = input.m_pToken + 50;
  input.m_pCursor = input.m_pLimit;
  ASSERT_TRUE(input.Fill());  // moves the token: 8092 bytes kept, 8192 read behind them
  uint8_t* pStart = input.m_pToken;
  input.m_pCursor = input.m_pLimit;
  ASSERT_TRUE(input.Fill());  // stays: 100 free bytes, 99 asked
  EXPECT_EQ(input.m_pToken, pStart);
  input.m_pCursor = input.m_pLimit;
  ASSERT_TRUE(input.Fill());  // grows
  EXPECT_EQ(source.file().m_requests, (std::vector<size_t>{8192, 8192, 99, 8192}));
  EXPECT_EQ(input.GetTokenOffset(), 100u);
  EXPECT_EQ(input.m_pMarker - input.m_pToken, 50);
  EXPECT_EQ(input.m_pCursor, input.m_pToken + 16383);
  EXPECT_EQ(*input.m_pLimit, 0);
  EXPECT_TRUE(TokenBytes(input) == bytes.substr(100, 16383 + 8192));
}

TEST(InputBuffer, ExhaustedMemoryIsTheEnginesMemoryException) {
  CTestSource<> source(Pattern(40000));
  CFileInput file(source.file());
  testing::CLimitedBufferAllocator tiny(1000);
  EXPECT_THROW((CInputBuffer{file, tiny}), CMemoryException);
  testing::CLimitedBufferAllocator limited(limits::kInputInitialCapacity + limits::kInputEndMarkBytes);
  CInputBuffer input(file, limited);
  ASSERT_TRUE(input.Fill());
  input.m_pCursor = input.m_pLimit;
  ASSERT_TRUE(input.Fill());
  input.m_pCursor = input.m_pLimit;
  EXPECT_THROW(input.Fill(), CMemoryException);
  EXPECT_EQ(input.GetCapacity(), limits::kInputInitialCapacity);
}

}  // namespace
}  // namespace quillon
