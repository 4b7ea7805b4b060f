#include "parse/Inflate.h"

#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "ObjectStreamTestSupport.h"

namespace quillon {
namespace {

using testing::Compress;
using testing::CompressParts;

std::string InflateText(const std::string& bytes, size_t nMaxOutput = std::numeric_limits<size_t>::max()) {
  std::vector<uint8_t> out =
      Inflate(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), nMaxOutput);
  return std::string(out.begin(), out.end());
}

// Text that compresses poorly, so that its compressed form is long.
std::string Varied(size_t n) {
  std::string s(n, ' ');
  uint32_t x = 12345;
  for (char& c : s) c = static_cast<char>('a' + (x = x * 1103515245 + 12345) % 26);
  return s;
}

TEST(Inflate, KeepsWhatCameOutBeforeTheDataEndsOrGoesWrong) {
  const std::string first = Varied(3000), second = Varied(5000);
  const testing::TestCompressed parts = CompressParts({first, second});
  const size_t nFlush = parts.flushPoints.at(0);
  // A block type that does not exist, right behind the first part.
  std::string damaged = parts.bytes;
  damaged[nFlush] = '\x07';

  EXPECT_EQ(InflateText(parts.bytes), first + second);
  EXPECT_EQ(InflateText(parts.bytes + "\r\nendstream junk"), first + second) << "bytes after the end";
  EXPECT_EQ(InflateText(parts.bytes.substr(0, nFlush)), first) << "truncated at a flush point";
  const std::string cut = InflateText(parts.bytes.substr(0, nFlush + 1000));
  EXPECT_GT(cut.size(), first.size()) << "truncated inside the second part";
  EXPECT_EQ(cut, (first + second).substr(0, cut.size()));
  EXPECT_EQ(InflateText(damaged), first);
  EXPECT_EQ(InflateText(parts.bytes, 100), first.substr(0, 100)) << "cut at the maximum";
  EXPECT_EQ(InflateText(parts.bytes, 0), "");
  EXPECT_EQ(InflateText("not zlib data"), "");
  EXPECT_EQ(InflateText(""), "");
  EXPECT_EQ(InflateText(CompressParts({"abc"}, "dictionary").bytes), "") << "asks for a preset dictionary";
  EXPECT_EQ(InflateText(Compress("")), "");
}

}  // namespace
}  // namespace quillon
