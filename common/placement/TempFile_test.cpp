#include "placement/TempFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "FolderEntries.h"
#include "TestSupport.h"
#include "placement/Placement.h"

namespace quillon::placement {
namespace {

namespace fs = std::filesystem;
using quillon::testing::Entries;
using quillon::testing::ReadFile;
using quillon::testing::TempDir;
using quillon::testing::WriteFile;

TEST(TempFile, IsReadableByItsOpenNameAndGoneWhenDropped) {
  TempDir dir;
  {
    std::string error;
    std::optional<TempFile> temp = TempFile::Create(dir.path(), error);
    ASSERT_TRUE(temp) << error;
    ASSERT_EQ(::write(temp->Descriptor(), "abc", 3), 3);
    EXPECT_EQ(ReadFile(temp->OpenName()), "abc");
    if (!temp->HiddenName().empty()) {
      EXPECT_EQ(temp->HiddenName().filename().string().rfind(".quillon-", 0), 0u);
    }
  }
  EXPECT_TRUE(fs::is_empty(dir.path()));

  std::string error;
  EXPECT_FALSE(TempFile::Create(dir / "missing", error));
  EXPECT_EQ(error, "cannot create a temporary file in '" + (dir / "missing").string() +
                       "': No such file or directory");
}

TEST(TempFile, LinkCreatesOrReplacesAName) {
  TempDir dir;
  WriteFile(dir / "old.pdf", "old");
  for (const char* name : {"new.pdf", "old.pdf"}) {
    std::string error;
    std::optional<TempFile> temp = TempFile::Create(dir.path(), error);
    ASSERT_TRUE(temp) << error;
    ASSERT_EQ(::write(temp->Descriptor(), "made", 4), 4);
    EXPECT_EQ(temp->Link(dir / name), "");
  }
  EXPECT_EQ(ReadFile(dir / "new.pdf"), "made");
  EXPECT_EQ(ReadFile(dir / "old.pdf"), "made");
  EXPECT_EQ(Entries(dir.path()), (std::vector<std::string>{"new.pdf", "old.pdf"}));
}

// A SIGKILL in the middle of a copy: the file without a name goes with the
// process. Only where the file system gives such files; elsewhere the hidden
// name stays, which is why it is short and plainly the program's own.
TEST(TempFile, AKillDuringPlacementLeavesNothingBehind) {
  TempDir dir, engine;
  {
    std::string error;
    std::optional<TempFile> probe = TempFile::Create(dir.path(), error);
    ASSERT_TRUE(probe) << error;
    if (!probe->HiddenName().empty()) GTEST_SKIP() << "no O_TMPFILE on this file system";
  }
  const fs::path fifo = engine / "QLN1.pdf";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  WriteFile(dir / "out.pdf", "the previous result");

  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::string error;
    std::optional<Placement> placement = Placement::Prepare(dir / "out.pdf", error);
    if (placement) placement->Commit(fifo);  // blocks on the FIFO until killed
    ::_exit(1);
  }
  int writer = ::open(fifo.c_str(), O_WRONLY);
  ASSERT_GE(writer, 0);
  // More than a pipe holds: once written, most of it sits in the new file.
  const std::string chunk(1 << 20, 'x');
  ASSERT_EQ(::write(writer, chunk.data(), chunk.size()), static_cast<ssize_t>(chunk.size()));
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(writer);
  EXPECT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(ReadFile(dir / "out.pdf"), "the previous result");
  EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"out.pdf"});
}

}  // namespace
}  // namespace quillon::placement
