#include "output/XRefTable.h"

#include <gtest/gtest.h>

#include <string>

#include "MemoryFile.h"

namespace quillon {
namespace {

TEST(XRefEntry, LineIsTwentyBytesOrLongerOnlyForHugeOffsets) {
  const struct {
    CXRefEntry entry;
    std::string line;
  } cases[] = {
      {{false, 0, 0, 65535}, "0000000000 65535 f\r\n"},
      {{true, 1234, 7, 0}, "0000001234 00000 n\r\n"},
      {{true, 12345678901, 8, 0}, "12345678901 00000 n\r\n"},
  };
  for (const auto& c : cases) {
    testing::CMemoryFile out;
    c.entry.Write(out);
    EXPECT_EQ(out.m_bytes, c.line);
  }
}

TEST(XRefSubsection, WrittenOnlyForAGapFreeRange) {
  CXRefEntryArray entries;
  entries.Add(CXRefEntry(false, 0, 0, 65535));
  entries.Add(CXRefEntry(true, 17, 1, 0));
  entries.Add(CXRefEntry(true, 40, 3, 0));
  const struct {
    size_t nFirst;
    size_t nLast;
    std::string expected;
  } cases[] = {
      {0, 1, "0 2\r\n0000000000 65535 f\r\n0000000017 00000 n\r\n"},
      {1, 1, "1 1\r\n0000000017 00000 n\r\n"},
      {0, 2, ""},  // numbers 0, 1, 3: a gap
      {1, 0, ""},
      {1, 3, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.nFirst) + ".." + std::to_string(c.nLast));
    testing::CMemoryFile out;
    WriteXRefSubsection(entries, c.nFirst, c.nLast, out);
    EXPECT_EQ(out.m_bytes, c.expected);
  }
}

}  // namespace
}  // namespace quillon
