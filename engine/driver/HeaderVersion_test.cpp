#include "driver/HeaderVersion.h"

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "io/FileEx.h"

namespace quillon {
namespace {

TEST(ReadHeaderVersion, TakesTheFirstLineOnlyWhenItIsAPlausibleHeader) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string expected;
  } cases[] = {
      {"plain", "%PDF-1.7\r\n1 0 obj", "1.7"},
      {"lower case and extra text", "%pdf-1.3 extra\n", "1.3 extra"},
      {"blanks around", " \t%PDF-1.5  \n", "1.5"},
      {"no line break", "%PDF-2.0", "2.0"},
      {"ends at NUL", std::string("%PDF-1.6\0xyz", 12), "1.6"},
      {"mark only", "%PDF-\n", ""},
      {"too short", "%PD", ""},
      {"not at the start", "x%PDF-1.4\n", ""},
      {"blank line first", "  \n%PDF-1.4\n", ""},
      {"empty file", "", ""},
      {"32 bytes kept", "%PDF-1." + std::string(30, '9') + "\n", "1." + std::string(30, '9')},
      {"33 bytes are damage", "%PDF-1." + std::string(31, '9') + "\n", ""},
      {"no version number", "%PDF-endobj\n", ""},
      {"digits without a point", "%PDF-17\n", ""},
      {"point without digits after it", "%PDF-1.x\n", ""},
      {"several digits each side", "%PDF-12.345\n", "12.345"},
      {"binary after the mark", "%PDF-1.4\xE2\xE3\n", ""},
      {"tab inside", "%PDF-1.4\t5\n", ""},
      {"trailing blanks do not count", "%PDF-1.4" + std::string(100, ' ') + "\n", "1.4"},
  };
  testing::TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::WriteFile(dir / "h.pdf", c.bytes);
    CFileEx source;
    CFileException error;
    ASSERT_TRUE(source.Open(testing::ToUtf16((dir / "h.pdf").string()), CFile::modeRead, &error));
    EXPECT_EQ(testing::ToUtf8(ReadHeaderVersion(source).c_str()), c.expected);
  }
}

}  // namespace
}  // namespace quillon
