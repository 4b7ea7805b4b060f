#include "placement/Placement.h"

#include <sys/stat.h>
#include <sys/xattr.h>

#include <gtest/gtest.h>

#include "FolderEntries.h"
#include "TestSupport.h"

namespace quillon::placement {
namespace {

namespace fs = std::filesystem;
using quillon::testing::Entries;
using quillon::testing::ReadFile;
using quillon::testing::TempDir;
using quillon::testing::WriteFile;

ino_t Inode(const fs::path& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0);
  return st.st_ino;
}

mode_t Mode(const fs::path& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0);
  return st.st_mode & 07777;
}

class PlacementTest : public ::testing::Test {
 protected:
  // Prepares and commits in one go; the first failure's reason, else empty.
  std::string Place(const fs::path& from, const fs::path& to) {
    std::string error;
    std::optional<Placement> placement = Placement::Prepare(to, error);
    return placement ? placement->Commit(from) : error;
  }
  fs::path EngineFile(std::string_view contents) {
    WriteFile(m_engine / "QLN1.pdf", contents);
    return m_engine / "QLN1.pdf";
  }

  TempDir m_engine;  // where the engine's file lies
  TempDir m_out;     // the destination folder
};

TEST_F(PlacementTest, CopiesIntoANewFileWithTheUmaskApplied) {
  mode_t old = ::umask(022);
  std::string error = Place(EngineFile("%PDF-1.4 repaired"), m_out / "a_fixed.pdf");
  ::umask(old);
  EXPECT_EQ(error, "");
  EXPECT_EQ(ReadFile(m_out / "a_fixed.pdf"), "%PDF-1.4 repaired");
  EXPECT_EQ(Mode(m_out / "a_fixed.pdf"), 0644u);
  EXPECT_EQ(Entries(m_out.path()), std::vector<std::string>{"a_fixed.pdf"});
  EXPECT_TRUE(fs::exists(m_engine / "QLN1.pdf")) << "deleting the engine's file is the caller's call";
}

TEST_F(PlacementTest, TakesTheEngineFileItselfUnlessSomethingTellsThemApart) {
  // On one file system the engine's file becomes the target, no copy made.
  const fs::path taken = EngineFile("%PDF-1.4 taken");
  if (::listxattr(taken.c_str(), nullptr, 0) != 0) GTEST_SKIP() << "new files here carry extended attributes";
  mode_t old = ::umask(027);
  EXPECT_EQ(Place(taken, m_out / "a.pdf"), "");
  ::umask(old);
  EXPECT_EQ(Inode(m_out / "a.pdf"), Inode(taken));
  EXPECT_EQ(Mode(m_out / "a.pdf"), 0640u);
  EXPECT_EQ(ReadFile(m_out / "a.pdf"), "%PDF-1.4 taken");
  RemoveEngineFile(taken);
  EXPECT_EQ(ReadFile(m_out / "a.pdf"), "%PDF-1.4 taken");

  // A file of two names, or with extended attributes, is copied.
  const fs::path twoNames = m_engine / "QLN2.pdf";
  WriteFile(twoNames, "two names");
  fs::create_hard_link(twoNames, m_engine / "other.pdf");
  EXPECT_EQ(Place(twoNames, m_out / "b.pdf"), "");
  EXPECT_NE(Inode(m_out / "b.pdf"), Inode(twoNames));
  EXPECT_EQ(ReadFile(m_out / "b.pdf"), "two names");

  const fs::path marked = EngineFile("marked");
  if (::setxattr(marked.c_str(), "user.quillon-test", "1", 1, 0) != 0)
    GTEST_SKIP() << "no user attributes here";
  EXPECT_EQ(Place(marked, m_out / "a.pdf"), "");
  EXPECT_NE(Inode(m_out / "a.pdf"), Inode(marked));
  EXPECT_EQ(ReadFile(m_out / "a.pdf"), "marked");
}

TEST_F(PlacementTest, ReplacesAFileWholeAndKeepsOnlyItsPermissionBits) {
  const std::pair<mode_t, mode_t> cases[] = {
      {0640, 0640},
      {04755, 0755},  // set-user-id
      {02750, 0750},  // set-group-id
      {01777, 0777},  // sticky
  };
  for (const auto& [before, after] : cases) {
    SCOPED_TRACE(before);
    WriteFile(m_out / "b.pdf", "an older and longer document");
    ASSERT_EQ(::chmod((m_out / "b.pdf").c_str(), before), 0);
    EXPECT_EQ(Place(EngineFile("new"), m_out / "b.pdf"), "");
    EXPECT_EQ(ReadFile(m_out / "b.pdf"), "new");
    EXPECT_EQ(Mode(m_out / "b.pdf"), after);
    EXPECT_EQ(Entries(m_out.path()), std::vector<std::string>{"b.pdf"});
  }
}

TEST_F(PlacementTest, ANameOfTheLongestLengthFits) {
  // 250 bytes leave no room for a temporary name built from the destination's.
  for (size_t length : {250u, 255u}) {
    const std::string name = std::string(length - 4, 'n') + ".pdf";
    EXPECT_EQ(Place(EngineFile("new"), m_out / name), "") << length;
    EXPECT_EQ(Place(EngineFile("newer"), m_out / name), "") << "replacing it, " << length;
    EXPECT_EQ(ReadFile(m_out / name), "newer");
  }
  EXPECT_EQ(Entries(m_out.path()).size(), 2u);
}

TEST_F(PlacementTest, LinksLeadToTheirFinalTargetAndStay) {
  fs::create_directory(m_out / "elsewhere");
  WriteFile(m_out / "elsewhere" / "t.pdf", "old");
  ::chmod((m_out / "elsewhere" / "t.pdf").c_str(), 0600);
  fs::create_symlink("elsewhere/t.pdf", m_out / "link.pdf");
  fs::create_symlink("link.pdf", m_out / "link2.pdf");
  fs::create_symlink(m_out / "elsewhere" / "new.pdf", m_out / "dangling.pdf");

  std::string error;
  std::optional<Placement> placement = Placement::Prepare(m_out / "link2.pdf", error);
  ASSERT_TRUE(placement) << error;
  EXPECT_EQ(placement->Target(), m_out / "elsewhere/t.pdf");
  EXPECT_EQ(placement->Commit(EngineFile("new")), "");
  EXPECT_EQ(ReadFile(m_out / "elsewhere" / "t.pdf"), "new");
  EXPECT_EQ(Mode(m_out / "elsewhere" / "t.pdf"), 0600u);
  EXPECT_EQ(Place(EngineFile("made"), m_out / "dangling.pdf"), "");
  EXPECT_EQ(ReadFile(m_out / "elsewhere" / "new.pdf"), "made");
  for (const char* link : {"link.pdf", "link2.pdf", "dangling.pdf"})
    EXPECT_TRUE(fs::is_symlink(m_out / link));
  EXPECT_EQ(Entries(m_out / "elsewhere"), (std::vector<std::string>{"new.pdf", "t.pdf"}));

  fs::create_symlink("loop1", m_out / "loop2");
  fs::create_symlink("loop2", m_out / "loop1");
  EXPECT_NE(Place(EngineFile("x"), m_out / "loop1").find("Too many levels of symbolic links"),
            std::string::npos);
}

TEST_F(PlacementTest, RefusesWhatIsNotARegularFileBeforeTouchingAnything) {
  ASSERT_EQ(::mkfifo((m_out / "fifo").c_str(), 0600), 0);
  fs::create_symlink("/dev/null", m_out / "null.pdf");
  fs::create_directory(m_out / "dir");
  const std::pair<fs::path, std::string> cases[] = {
      {"/dev/null", "'/dev/null' is not a regular file; only a regular file is replaced"},
      {m_out / "fifo", "'" + (m_out / "fifo").string() + "' is not a regular file"},
      {m_out / "null.pdf",
       "'" + (m_out / "null.pdf").string() + "' (a link to '/dev/null') is not a regular file"},
      {m_out / "dir", "'" + (m_out / "dir").string() + "' is a folder"},
      {m_out / "missing" / "a.pdf",
       "cannot create a temporary file in '" + (m_out / "missing").string() + "': No such file or directory"},
      {m_out / "fifo" / "a.pdf",
       "cannot create a temporary file in '" + (m_out / "fifo").string() + "': Not a directory"},
  };
  for (const auto& [to, reason] : cases) {
    std::string error;
    EXPECT_FALSE(Placement::Prepare(to, error)) << to;
    EXPECT_NE(error.find(reason), std::string::npos) << error;
  }
  EXPECT_EQ(Entries(m_out.path()), (std::vector<std::string>{"dir", "fifo", "null.pdf"}));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST_F(PlacementTest, AFailedCopyLeavesTheDestinationUntouched) {
  WriteFile(m_out / "b.pdf", "keep me");
  // A folder opens for reading but fails the first read: the copy breaks off
  // after its temporary file was created.
  fs::create_directory(m_engine / "QLN1.pdf");
  std::string error = Place(m_engine / "QLN1.pdf", m_out / "b.pdf");
  EXPECT_NE(error.find("cannot read '" + (m_engine / "QLN1.pdf").string() + "': Is a directory"),
            std::string::npos)
      << error;
  EXPECT_EQ(ReadFile(m_out / "b.pdf"), "keep me");
  EXPECT_EQ(Entries(m_out.path()), std::vector<std::string>{"b.pdf"}) << "no temporary file left";

  error = Place(m_engine / "missing.pdf", m_out / "b.pdf");
  EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
  EXPECT_EQ(ReadFile(m_out / "b.pdf"), "keep me");
  EXPECT_EQ(Entries(m_out.path()), std::vector<std::string>{"b.pdf"});
}

TEST_F(PlacementTest, ATargetThatTurnedIntoAFifoDuringTheRepairIsLeftAlone) {
  std::string error;
  std::optional<Placement> placement = Placement::Prepare(m_out / "b.pdf", error);
  ASSERT_TRUE(placement) << error;
  ASSERT_EQ(::mkfifo((m_out / "b.pdf").c_str(), 0600), 0);
  EXPECT_NE(placement->Commit(EngineFile("new")).find("is not a regular file"), std::string::npos);
  placement.reset();
  EXPECT_EQ(Entries(m_out.path()), std::vector<std::string>{"b.pdf"});
  EXPECT_TRUE(fs::is_fifo(m_out / "b.pdf"));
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
