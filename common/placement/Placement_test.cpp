#include "placement/Placement.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "TestSupport.h"

namespace quillon::placement {
namespace {

namespace fs = std::filesystem;
using quillon::testing::ReadFile;
using quillon::testing::TempDir;
using quillon::testing::WriteFile;

// The names in a folder, for spotting a temporary file left behind.
std::vector<std::string> Entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

mode_t Permissions(const fs::path& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0);
  return st.st_mode & 07777;
}

class PlacementTest : public ::testing::Test {
 protected:
  TempDir m_engine;  // where the engine's file lies
  TempDir m_out;     // the destination folder
};

TEST_F(PlacementTest, CopiesIntoANewFileWithTheUmaskApplied) {
  WriteFile(m_engine / "QLN1.pdf", "%PDF-1.4 repaired");
  mode_t old = ::umask(022);
  std::string error = PlaceDocument(m_engine / "QLN1.pdf", m_out / "a_fixed.pdf");
  ::umask(old);
  EXPECT_EQ(error, "");
  EXPECT_EQ(ReadFile(m_out / "a_fixed.pdf"), "%PDF-1.4 repaired");
  EXPECT_EQ(Permissions(m_out / "a_fixed.pdf"), 0644u);
  EXPECT_EQ(Entries(m_out.path()), std::vector<std::string>{"a_fixed.pdf"});
  EXPECT_TRUE(fs::exists(m_engine / "QLN1.pdf")) << "deleting the engine's file is the caller's call";
}

TEST_F(PlacementTest, ReplacesAnExistingFileWholeAndKeepsItsPermissions) {
  WriteFile(m_engine / "QLN1.pdf", "new");
  WriteFile(m_out / "b.pdf", "an older and longer document");
  ::chmod((m_out / "b.pdf").c_str(), 0640);
  EXPECT_EQ(PlaceDocument(m_engine / "QLN1.pdf", m_out / "b.pdf"), "");
  EXPECT_EQ(ReadFile(m_out / "b.pdf"), "new");
  EXPECT_EQ(Permissions(m_out / "b.pdf"), 0640u);
  EXPECT_EQ(Entries(m_out.path()), std::vector<std::string>{"b.pdf"});
}

TEST_F(PlacementTest, AFailedCopyLeavesTheDestinationUntouched) {
  WriteFile(m_out / "b.pdf", "keep me");
  // A folder opens for reading but fails the first read: the copy breaks off
  // after its temporary file was created.
  fs::create_directory(m_engine / "QLN1.pdf");
  std::string error = PlaceDocument(m_engine / "QLN1.pdf", m_out / "b.pdf");
  EXPECT_NE(error.find("cannot read '" + (m_engine / "QLN1.pdf").string() + "': Is a directory"),
            std::string::npos)
      << error;
  EXPECT_EQ(ReadFile(m_out / "b.pdf"), "keep me");
  EXPECT_EQ(Entries(m_out.path()), std::vector<std::string>{"b.pdf"}) << "no temporary file left";

  error = PlaceDocument(m_engine / "missing.pdf", m_out / "b.pdf");
  EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
  EXPECT_EQ(ReadFile(m_out / "b.pdf"), "keep me");

  WriteFile(m_engine / "QLN2.pdf", "new");
  error = PlaceDocument(m_engine / "QLN2.pdf", m_out / "gone" / "b.pdf");
  EXPECT_NE(error.find("cannot create a temporary file in '" + (m_out / "gone").string() + "'"),
            std::string::npos)
      << error;
}

TEST_F(PlacementTest, SameFileWhateverTheSpelling) {
  fs::create_directory(m_out / "dir");
  WriteFile(m_out / "a.pdf", "source");
  fs::create_symlink(m_out / "a.pdf", m_out / "link.pdf");
  fs::create_hard_link(m_out / "a.pdf", m_out / "hard.pdf");
  WriteFile(m_out / "other.pdf", "other");

  EXPECT_TRUE(IsSameFile(m_out / "a.pdf", m_out / "link.pdf"));
  EXPECT_TRUE(IsSameFile(m_out / "a.pdf", m_out / "dir" / ".." / "a.pdf"));
  EXPECT_TRUE(IsSameFile(m_out / "a.pdf", m_out / "hard.pdf"));
  EXPECT_FALSE(IsSameFile(m_out / "a.pdf", m_out / "other.pdf"));
  EXPECT_FALSE(IsSameFile(m_out / "a.pdf", m_out / "a_fixed.pdf"));
  // A missing source is compared by its canonical name.
  EXPECT_TRUE(IsSameFile(m_out / "missing.pdf", m_out / "dir" / ".." / "missing.pdf"));
  EXPECT_FALSE(IsSameFile(m_out / "missing.pdf", m_out / "missing_fixed.pdf"));
}

TEST_F(PlacementTest, RemoveEngineFileDeletesOnlyARegularFile) {
  WriteFile(m_engine / "QLN1.pdf", "x");
  fs::create_directory(m_engine / "QLN2.pdf");
  WriteFile(m_out / "victim", "y");
  fs::create_symlink(m_out / "victim", m_engine / "QLN3.pdf");
  for (const char* name : {"QLN1.pdf", "QLN2.pdf", "QLN3.pdf", "QLN4.pdf"}) RemoveEngineFile(m_engine / name);
  EXPECT_EQ(Entries(m_engine.path()), (std::vector<std::string>{"QLN2.pdf", "QLN3.pdf"}));
  EXPECT_EQ(ReadFile(m_out / "victim"), "y");
}

}  // namespace
}  // namespace quillon::placement
