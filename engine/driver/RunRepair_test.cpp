// The entry point through the real shared library: the record, the message
// sequences that need no parsed object, and the output file's name.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RepairCall.h"
#include "quillon/RepairApi.h"

namespace {

namespace fs = std::filesystem;
using quillon::testing::CallRunRepair;
using quillon::testing::Recorder;
using quillon::testing::ScopedTmpDir;
using quillon::testing::TempDir;
using quillon::testing::ToUtf16;

// Each test gets a temporary folder of its own for the engine's output.
class RunRepairTest : public ::testing::Test {
 protected:
  fs::path Source(const std::string& bytes) {
    fs::path p = m_files / "a.pdf";
    quillon::testing::WriteFile(p, bytes);
    return p;
  }
  int32_t Repair(const fs::path& source, Recorder* recorder, uint16_t langId = 1033) {
    RepairOptionsStruct options{0, langId, 4};
    return CallRunRepair(ToUtf16(source.string()), &options, recorder);
  }
  // The number n of the QLNn.pdf the engine names next, found by a repair
  // of an empty source whose output is then removed.
  int NextOutputNumber() {
    Recorder r;
    Repair(Source(""), &r);
    auto files = r.Texts(CB_OUTPUT_FILE);
    EXPECT_EQ(files.size(), 1u);
    std::smatch m;
    std::regex re(".*/QLN([0-9]+)\\.pdf");
    EXPECT_TRUE(std::regex_match(files.at(0), m, re)) << files.at(0);
    fs::remove(files.at(0));
    return std::stoi(m[1]);
  }
  fs::path OutputName(int n) { return m_tmp / ("QLN" + std::to_string(n) + ".pdf"); }
  // The engine's files in the temporary folder (the test's own folder of
  // files lies there too).
  std::vector<std::string> OutputFiles() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_tmp.path()))
      if (entry.path() != m_files.path()) names.push_back(entry.path().filename().string());
    return names;
  }

  ScopedTmpDir m_tmp;
  TempDir m_files;
};

TEST(RecordLayout, MatchesTheInterface) {
  EXPECT_EQ(sizeof(RepairOptionsStruct), 10u);
  EXPECT_EQ(offsetof(RepairOptionsStruct, versionIndex), 6u);
  EXPECT_EQ(sizeof(RepairArgs), 6 * sizeof(void*));
}

TEST(RecordMasking, AnUnmaskedRecordIsNotUnderstood) {
  // All-zero fields sent unmasked reach the engine as pointers made of mask
  // bytes; only a caller that masks gets its fields through.
  RepairArgs args{};
  EXPECT_DEATH(RunRepair(&args), "");
}

TEST_F(RunRepairTest, TheCallerMaskedCopyStaysUnchanged) {
  Recorder r;
  std::u16string source = ToUtf16(Source("").string());
  RepairArgs args{};
  args.sourcePath = source.c_str();
  args.callback = &Recorder::Callback;
  args.user = &r;
  unsigned char masked[sizeof args];
  std::memcpy(masked, &args, sizeof args);
  for (unsigned char& b : masked) b ^= ARGS_MASK;
  unsigned char copy[sizeof args];
  std::memcpy(copy, masked, sizeof copy);
  EXPECT_EQ(RunRepair(masked), 0);
  EXPECT_EQ(std::memcmp(copy, masked, sizeof copy), 0);
  EXPECT_FALSE(r.messages.empty()) << "the callback and user pointer came through the mask";
}

TEST_F(RunRepairTest, UnopenableSource) {
  Recorder r;
  fs::path missing = m_files / "missing.pdf";
  EXPECT_EQ(Repair(missing, &r), 0);
  EXPECT_EQ(r.Codes(/*skipPolling=*/false),
            (std::vector<int32_t>{CB_PROGRESS, CB_STARTED, CB_ERROR, CB_ALERT, CB_PROGRESS}));
  EXPECT_EQ(r.Percentages(), (std::vector<int>{0, 100}));
  EXPECT_EQ(r.Texts(CB_STARTED).at(0), missing.string());
  const std::string expected =
      "Error 1: Cannot open the file to be repaired. " + missing.string() + " was not found.";
  EXPECT_EQ(r.Texts(CB_ERROR), std::vector<std::string>{expected});
  EXPECT_EQ(r.Texts(CB_ALERT), std::vector<std::string>{expected});
}

TEST_F(RunRepairTest, UnopenableSourceInGermanKeepsTheEnglishDescription) {
  Recorder r;
  fs::path missing = m_files / "missing.pdf";
  EXPECT_EQ(Repair(missing, &r, /*langId=*/1031), 0);
  std::string text = r.Texts(CB_ERROR).at(0);
  EXPECT_EQ(text.find("Error 1: Cannot open"), std::string::npos) << text;
  EXPECT_NE(text.find(missing.string() + " was not found."), std::string::npos) << text;
}

TEST_F(RunRepairTest, SourceHeldByAWriterIsAShareViolation) {
  fs::path source = Source("%PDF-1.4\n");
  quillon::testing::WriteLockHolder writer(source);

  Recorder r;
  EXPECT_EQ(Repair(source, &r), 0);
  EXPECT_EQ(r.Codes(), (std::vector<int32_t>{CB_PROGRESS, CB_STARTED, CB_ERROR, CB_ALERT, CB_PROGRESS}));
  EXPECT_EQ(
      r.Texts(CB_ERROR).at(0),
      "Error 5: Share violation when opening the source file 'a.pdf'.\r\n"
      "Please close any other applications accessing the file and try again.\r\n"
      "If this still cannot work, then please make a copy of the source file, then repair the copy instead.");
  EXPECT_EQ(r.Texts(CB_ALERT), r.Texts(CB_ERROR));
}

TEST_F(RunRepairTest, EmptySourceGivesAnEmptyOutputAndResultZero) {
  Recorder r;
  fs::path source = Source("");
  EXPECT_EQ(Repair(source, &r), 0);
  EXPECT_EQ(r.Codes(), (std::vector<int32_t>{CB_PROGRESS, CB_STARTED, CB_LOG, CB_OUTPUT_FILE, CB_PROGRESS}));
  EXPECT_EQ(r.Texts(CB_LOG), std::vector<std::string>{"Read and analyze the source file..."});
  EXPECT_EQ(r.Percentages(), (std::vector<int>{0, 100})) << "no reading percentage for a 0-byte source";
  fs::path output = r.Texts(CB_OUTPUT_FILE).at(0);
  EXPECT_EQ(output.parent_path(), m_tmp.path());
  ASSERT_TRUE(fs::exists(output));
  EXPECT_EQ(fs::file_size(output), 0u);
  EXPECT_EQ(fs::status(output).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(RunRepairTest, NullCallbackRunsSilently) {
  RepairOptionsStruct options{0, 1033, 4};
  EXPECT_EQ(CallRunRepair(ToUtf16((m_files / "missing.pdf").string()), &options, nullptr), 0);
  EXPECT_EQ(CallRunRepair(ToUtf16(Source("").string()), nullptr, nullptr), 0);
}

TEST_F(RunRepairTest, StopAtTheFirstQueryEndsReadingWithNothingFiled) {
  Recorder r;
  r.stopAfterQueries = 0;
  EXPECT_EQ(Repair(Source("%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\n"), &r), 0);
  EXPECT_EQ(r.Codes(), (std::vector<int32_t>{CB_PROGRESS, CB_STARTED, CB_LOG, CB_OUTPUT_FILE, CB_PROGRESS}));
  EXPECT_EQ(r.queries, 1);
  EXPECT_EQ(fs::file_size(r.Texts(CB_OUTPUT_FILE).at(0)), 0u);
}

TEST_F(RunRepairTest, ATakenNameMovesTheCounterOn) {
  int n = NextOutputNumber();
  quillon::testing::WriteFile(OutputName(n), "someone else's");
  fs::create_symlink(m_files / "victim", OutputName(n + 1));

  Recorder r;
  Repair(Source(""), &r);
  EXPECT_EQ(r.Texts(CB_OUTPUT_FILE).at(0), OutputName(n + 2).string());
  EXPECT_EQ(quillon::testing::ReadFile(OutputName(n)), "someone else's");
  EXPECT_FALSE(fs::exists(m_files / "victim")) << "a link at an output name is never followed";

  // Taking a name does not advance the counter: once the output is gone the
  // same name comes again.
  fs::remove(OutputName(n + 2));
  Recorder again;
  Repair(Source(""), &again);
  EXPECT_EQ(again.Texts(CB_OUTPUT_FILE).at(0), OutputName(n + 2).string());
}

TEST_F(RunRepairTest, ADirectoryAtTheOutputNameIsPassedOver) {
  // Anyone may make a directory of that name in a shared temporary folder.
  int n = NextOutputNumber();
  fs::create_directory(OutputName(n));
  Recorder r;
  EXPECT_EQ(Repair(Source("1 0 obj << /Type /Catalog >> endobj"), &r), 1);
  EXPECT_TRUE(r.Texts(CB_ERROR).empty());
  EXPECT_EQ(r.Texts(CB_OUTPUT_FILE).at(0), OutputName(n + 1).string());
  EXPECT_TRUE(fs::is_directory(OutputName(n)));
}

TEST_F(RunRepairTest, TenThousandTakenNamesFillTheFolder) {
  const int n = NextOutputNumber();
  for (int i = 0; i < 10000; ++i) quillon::testing::WriteFile(OutputName(n + i), "");
  Recorder r;
  EXPECT_EQ(Repair(Source("1 0 obj 5 endobj"), &r), 0);
  EXPECT_EQ(r.Codes(),
            (std::vector<int32_t>{CB_PROGRESS, CB_STARTED, CB_ERROR, CB_OUTPUT_FILE, CB_PROGRESS}));
  EXPECT_EQ(r.Texts(CB_ERROR).at(0), "Error 4: Cannot create file. Could not create " +
                                         OutputName(n + 9999).string() + " because the directory is full.");
  // The next repair goes on from the first number not tried.
  fs::remove(OutputName(n));
  EXPECT_EQ(NextOutputNumber(), n + 10000);
}

TEST_F(RunRepairTest, FortyRepairsAtOnceEachCreateTheirOwnFile) {
  constexpr int kRepairs = 40;
  const fs::path source = Source("%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\n");
  // The children wait on the pipe until the parent closes it, then all start.
  int start[2];
  ASSERT_EQ(::pipe(start), 0);
  std::vector<pid_t> children;
  for (int i = 0; i < kRepairs; ++i) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(start[1]);
      char c;
      (void)!::read(start[0], &c, 1);
      Recorder r;
      const bool bRepaired = Repair(source, &r) == 1 && r.Texts(CB_ERROR).empty();
      const auto files = r.Texts(CB_OUTPUT_FILE);
      // As the caller does, once the file has been used.
      const bool bRemoved = files.size() == 1 && fs::remove(files[0]);
      ::_exit(bRepaired && bRemoved ? 0 : 1);
    }
    children.push_back(pid);
  }
  ::close(start[0]);
  ::close(start[1]);
  int nSucceeded = 0;
  for (pid_t pid : children) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) ++nSucceeded;
  }
  EXPECT_EQ(nSucceeded, kRepairs);
  EXPECT_EQ(OutputFiles(), std::vector<std::string>{});
}

TEST_F(RunRepairTest, ASpentMemoryBudgetEndsTheRepairAndRemovesTheOutput) {
  std::string bytes = "%PDF-1.4\n";
  for (int n = 1; n <= 200000; ++n) bytes += std::to_string(n) + " 0 obj [1 2 3 (text)] endobj\n";
  const fs::path source = Source(bytes);
  ::setenv("QUILLON_MEMORY_BUDGET_MB", "1", 1);
  Recorder r;
  const int32_t nResult = Repair(source, &r);
  ::unsetenv("QUILLON_MEMORY_BUDGET_MB");
  EXPECT_EQ(nResult, 0);
  EXPECT_EQ(r.Texts(CB_ERROR), std::vector<std::string>{"Error 2: General error. Out of memory."});
  EXPECT_TRUE(r.Texts(CB_OUTPUT_FILE).empty());
  EXPECT_EQ(OutputFiles(), std::vector<std::string>{}) << "the engine removes the output it could not finish";
  // Without the setting the budget grows with the source, and the same file
  // repairs. (The budget counts all the process's growth: this repair goes
  // without the recorder, which keeps every stop query and progress message.)
  RepairOptionsStruct options{0, 1033, 4};
  EXPECT_EQ(CallRunRepair(ToUtf16(source.string()), &options, nullptr), 1);
}

TEST_F(RunRepairTest, ASourceThatIsNoRegularFileFailsAtOnce) {
  const fs::path fifo = m_files / "pipe.pdf";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // A pipe without a writer, a folder and a device that never ends.
  for (const fs::path& source : {fifo, m_files.path(), fs::path("/dev/zero")}) {
    SCOPED_TRACE(source.string());
    Recorder r;
    EXPECT_EQ(Repair(source, &r), 0);
    EXPECT_EQ(r.Codes(), (std::vector<int32_t>{CB_PROGRESS, CB_STARTED, CB_ERROR, CB_ALERT, CB_PROGRESS}));
    EXPECT_EQ(r.Texts(CB_ERROR),
              std::vector<std::string>{"'" + source.string() + "' is not a regular file."});
    EXPECT_EQ(r.Texts(CB_ALERT), r.Texts(CB_ERROR));
  }
  EXPECT_EQ(OutputFiles(), std::vector<std::string>{});
}

TEST_F(RunRepairTest, AMissingTemporaryFolderCannotTakeTheOutput) {
  ::setenv("TMPDIR", (m_tmp / "gone").c_str(), 1);
  Recorder r;
  EXPECT_EQ(Repair(Source(""), &r), 0);
  EXPECT_EQ(r.Codes(),
            (std::vector<int32_t>{CB_PROGRESS, CB_STARTED, CB_ERROR, CB_OUTPUT_FILE, CB_PROGRESS}));
  const std::string output = r.Texts(CB_OUTPUT_FILE).at(0);
  EXPECT_EQ(fs::path(output).parent_path(), m_tmp / "gone");
  EXPECT_EQ(r.Texts(CB_ERROR).at(0), "Error 4: Cannot create file. " + output + " was not found.");
}

TEST_F(RunRepairTest, SourceIsNeverWritten) {
  const std::string bytes = "%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\ntrailer << /Root 1 0 R >>\n";
  fs::path source = Source(bytes);
  ::chmod(source.c_str(), 0444);
  Recorder r;
  Repair(source, &r);
  EXPECT_EQ(quillon::testing::ReadFile(source), bytes);
}

}  // namespace
