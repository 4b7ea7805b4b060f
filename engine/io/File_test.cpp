#include "io/File.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "TestSupport.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::TempDir;
using testing::ToUtf16;
using testing::WriteFile;

TEST(CFileRemove, RemovesOnlyTheFileItOpened) {
  TempDir dir;
  const fs::path path = dir / "out.pdf";
  CFile created;
  ASSERT_TRUE(created.Open(ToUtf16(path.string()), CFile::modeCreate | CFile::modeWrite, nullptr));
  created.Remove();
  EXPECT_FALSE(fs::exists(path));

  // A file put in its place since it was opened is someone else's.
  CFile replaced;
  ASSERT_TRUE(replaced.Open(ToUtf16(path.string()), CFile::modeCreate | CFile::modeWrite, nullptr));
  WriteFile(dir / "other.pdf", "other");
  fs::rename(dir / "other.pdf", path);
  replaced.Remove();
  EXPECT_EQ(ReadFile(path), "other");

  // A file never opened removes nothing.
  CFile never;
  never.Remove();
  EXPECT_TRUE(fs::exists(path));
}

}  // namespace
}  // namespace quillon
