// The quillon program as a user runs it: exit status, where the repaired
// document lands, what is refused, and that the engine's file never stays.
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PdfTools.h"
#include "Process.h"
#include "SampleDocument.h"
#include "TestSupport.h"

namespace quillon::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kLargeDocumentFillers = 200000;  // objects enough for a repair that lasts a while
constexpr std::string_view kReadingLog = "Read and analyze the source file...";

int Occurrences(const std::string& text, std::string_view part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class QuillonCommand : public ::testing::Test {
 protected:
  std::vector<std::string> Command(std::vector<std::string> args) {
    args.insert(args.begin(), QUILLON_COMMAND);
    return args;
  }
  // The test's own temporary folder, and messages in the given locale.
  std::vector<std::string> Environment(const std::string& locale = "C") {
    return {"TMPDIR=" + m_tmp.path().string(), "LC_ALL=" + locale};
  }
  // Runs quillon in the documents folder.
  ProcessResult Quillon(const std::vector<std::string>& args, const std::string& locale = "C") {
    return RunProcess(Command(args), Environment(locale), m_docs.path());
  }
  fs::path Sample(const std::string& name = "a.pdf") {
    WriteFile(m_docs / name, MakeSampleDocument().bytes);
    return m_docs / name;
  }
  // Every run ends with the engine's temporary folder as empty as it began.
  void TearDown() override {
    EXPECT_TRUE(fs::is_empty(m_tmp.path())) << "the engine's file was left in " << m_tmp.path();
  }

  TempDir m_docs;
  TempDir m_tmp;
};

TEST_F(QuillonCommand, RepairsToTheProposedName) {
  fs::path source = Sample();
  const std::string original = ReadFile(source);
  ProcessResult r = Quillon({"a.pdf"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, std::string(kReadingLog) +
                       "\nRepair the source file.\nOutput the fixed file.\n"
                       "Repaired document written to 'a_fixed.pdf'.\n");
  EXPECT_EQ(r.err, "") << "no progress bar when standard error is not a terminal";
  EXPECT_EQ(QpdfCheck(m_docs / "a_fixed.pdf").exitCode, 0);
  EXPECT_EQ(PdfInfoPages(m_docs / "a_fixed.pdf"), kSamplePages);
  EXPECT_EQ(ReadFile(source), original);
}

TEST_F(QuillonCommand, OutputOptionReplacesAnExistingFileQuietly) {
  Sample();
  fs::create_directory(m_docs / "out");
  WriteFile(m_docs / "out" / "b.pdf", "an older document");
  ProcessResult r = Quillon({"--quiet", "a.pdf", "-o", "out/b.pdf"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out + r.err, "");
  EXPECT_EQ(PdfInfoPages(m_docs / "out" / "b.pdf"), kSamplePages);
  EXPECT_EQ(ReadFile(m_docs / "out" / "b.pdf").substr(0, 5), "%PDF-");

  // A folder as destination receives the proposed name.
  r = Quillon({"-q", "a.pdf", "-o", "out"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(PdfInfoPages(m_docs / "out" / "a_fixed.pdf"), kSamplePages);
}

TEST_F(QuillonCommand, AFailedRepairLeavesTheDestinationUntouched) {
  WriteFile(m_docs / "empty.pdf", "");
  WriteFile(m_docs / "empty_fixed.pdf", "the previous result");
  ProcessResult r = Quillon({"empty.pdf"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("the repair of 'empty.pdf' did not complete; 'empty_fixed.pdf' was not written"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(ReadFile(m_docs / "empty_fixed.pdf"), "the previous result");
}

TEST_F(QuillonCommand, AMissingSourceIsReportedOnce) {
  ProcessResult r = Quillon({"missing.pdf"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(Occurrences(r.err, "Error 1: Cannot open the file to be repaired. missing.pdf was not found."), 1)
      << r.err;
  EXPECT_FALSE(fs::exists(m_docs / "missing_fixed.pdf"));

  // The locale chooses the language of the engine's messages.
  r = Quillon({"missing.pdf"}, "de_DE.UTF-8");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err.find("Error 1: Cannot open"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("missing.pdf was not found."), std::string::npos) << r.err;
}

TEST_F(QuillonCommand, RefusesTheSourceAsDestination) {
  fs::path source = Sample();
  const std::string original = ReadFile(source);
  fs::create_directory(m_docs / "dir");
  fs::create_symlink(source, m_docs / "link.pdf");
  for (const std::string& destination :
       std::vector<std::string>{"a.pdf", "dir/../a.pdf", (m_docs / "a.pdf").string(), "link.pdf"}) {
    SCOPED_TRACE(destination);
    ProcessResult r = Quillon({"a.pdf", "-o", destination});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("is the source file itself"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "") << "refused before the engine ran";
    EXPECT_EQ(ReadFile(source), original);
  }
  EXPECT_TRUE(fs::is_symlink(m_docs / "link.pdf"));
}

TEST_F(QuillonCommand, WrongUsageExitsWithTwo) {
  Sample();
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{},
                                             {"--bogus", "a.pdf"},
                                             {"a.pdf", "b.pdf"},
                                             {"a.pdf", "--pdf-version", "1.9"},
                                             {"a.pdf", "-o"}}) {
    ProcessResult r = Quillon(args);
    SCOPED_TRACE(r.err);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("Try 'quillon --help' for more information."), std::string::npos);
    EXPECT_EQ(r.out, "");
  }
  EXPECT_FALSE(fs::exists(m_docs / "a_fixed.pdf"));
}

TEST_F(QuillonCommand, HelpAndVersion) {
  ProcessResult help = Quillon({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.out.rfind("Usage: quillon SOURCE [-o DEST] [--pdf-version 1.N] [--quiet]\n", 0), 0u);
  ProcessResult version = Quillon({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_NE(version.out.find(" " QUILLON_VERSION "\n"), std::string::npos) << version.out;
}

TEST_F(QuillonCommand, PdfVersionAppliesToASourceWithoutHeader) {
  WriteFile(m_docs / "bare.pdf", MakeSampleDocument("").bytes);
  WriteFile(m_docs / "headed.pdf", MakeSampleDocument("%PDF-1.6").bytes);
  EXPECT_EQ(Quillon({"-q", "--pdf-version=1.2", "bare.pdf"}).exitCode, 0);
  EXPECT_EQ(Quillon({"-q", "--pdf-version", "1.2", "headed.pdf"}).exitCode, 0);
  EXPECT_EQ(ReadFile(m_docs / "bare_fixed.pdf").substr(0, 10), "%PDF-1.2\r\n");
  EXPECT_EQ(ReadFile(m_docs / "headed_fixed.pdf").substr(0, 10), "%PDF-1.6\r\n");
}

TEST_F(QuillonCommand, CtrlCStopsTheRepairAndCleansUp) {
  WriteFile(m_docs / "large.pdf", MakeLargeDocument(kLargeDocumentFillers));
  WriteFile(m_docs / "large_fixed.pdf", "the previous result");
  Process quillon(Command({"large.pdf"}), Environment(), m_docs.path());
  ASSERT_TRUE(quillon.WaitForOutput(kReadingLog));
  quillon.Signal(SIGINT);
  ProcessResult r = quillon.Finish();
  EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
  EXPECT_NE(r.err.find("stopped; 'large_fixed.pdf' was not written"), std::string::npos) << r.err;
  EXPECT_EQ(ReadFile(m_docs / "large_fixed.pdf"), "the previous result");
}

// A document that only the user password "Kq7-sesame" or the owner
// password "o" opens, written by qpdf.
constexpr std::string_view kSecret = "Kq7-sesame";

class QuillonEncrypted : public QuillonCommand {
 protected:
  void SetUpLocked() {
    Sample("plain.pdf");
    const ProcessResult r = RunProcess({"qpdf", "--encrypt", std::string(kSecret), "o", "256", "--",
                                        (m_docs / "plain.pdf").string(), (m_docs / "locked.pdf").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
  }
  // What qpdf says of the encryption of a file in the documents folder.
  std::string Encryption(const std::string& name) {
    return RunProcess(
               {"qpdf", "--show-encryption", "--password=" + std::string(kSecret), (m_docs / name).string()})
        .out;
  }
};

TEST_F(QuillonEncrypted, ThePasswordComesFromTheOptionAFileOrStandardInput) {
  SetUpLocked();
  WriteFile(m_docs / "password.txt", std::string(kSecret) + "\n");
  const std::vector<std::vector<std::string>> ways{
      {"--password=" + std::string(kSecret), "locked.pdf", "-o", "option.pdf"},
      {"--password-file=password.txt", "locked.pdf", "-o", "file.pdf"},
      {"sh", "-c", "printf '%s\\n' \"$1\" | \"$0\" --password-file=- locked.pdf -o input.pdf",
       QUILLON_COMMAND, std::string(kSecret)},
  };
  for (const std::vector<std::string>& args : ways) {
    SCOPED_TRACE(args.back());
    const ProcessResult r = args[0] == "sh" ? RunProcess(args, Environment(), m_docs.path()) : Quillon(args);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ((r.out + r.err).find(kSecret), std::string::npos);
  }
  for (const char* name : {"option.pdf", "file.pdf", "input.pdf"}) {
    SCOPED_TRACE(name);
    EXPECT_NE(Encryption(name).find("R = 6"), std::string::npos) << Encryption(name);
    EXPECT_EQ(QpdfCheck(m_docs / name, std::string(kSecret)).exitCode, 0);
  }
}

TEST_F(QuillonEncrypted, DecryptWritesTheDocumentWithoutEncryption) {
  SetUpLocked();
  const ProcessResult r = Quillon({"--decrypt", "--password=" + std::string(kSecret), "-q", "locked.pdf"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(Encryption("locked_fixed.pdf").find("File is not encrypted"), std::string::npos);
  EXPECT_EQ(PdfInfoPages(m_docs / "locked_fixed.pdf"), kSamplePages);
}

// Without a terminal to ask at, a missing or wrong password ends in a report,
// and nothing is placed.
TEST_F(QuillonEncrypted, AMissingOrWrongPasswordIsReported) {
  SetUpLocked();
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"locked.pdf"}, {"--password=wrong", "locked.pdf"}}) {
    SCOPED_TRACE(args.front());
    const ProcessResult r = Quillon(args);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find("The document is encrypted and could not be decrypted"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("did not complete"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(m_docs / "locked_fixed.pdf"));
  }
  const ProcessResult missing = Quillon({"--password-file=missing.txt", "locked.pdf"});
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_NE(missing.err.find("cannot read the password file 'missing.txt'"), std::string::npos)
      << missing.err;
}

// What a terminal showed while quillon ran with it as standard input, output
// and error, the first password prompt answered with typed.
struct TerminalRun {
  std::string screen;
  int exitCode = -1;
};

TerminalRun RunAtTerminal(const std::vector<std::string>& args, const fs::path& folder,
                          const std::vector<std::string>& environment, const std::string& typed) {
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  int terminal = -1;
  const pid_t pid = ::forkpty(&terminal, nullptr, nullptr, nullptr);
  if (pid == 0) {
    if (::chdir(folder.c_str()) != 0) ::_exit(127);
    for (const std::string& entry : environment) ::putenv(const_cast<char*>(entry.c_str()));
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  TerminalRun run;
  bool answered = false;
  for (;;) {
    pollfd ready{terminal, POLLIN, 0};
    if (::poll(&ready, 1, 30000) <= 0) break;
    char buffer[4096];
    const ssize_t got = ::read(terminal, buffer, sizeof buffer);
    if (got <= 0) break;  // EIO once the program has ended
    run.screen.append(buffer, static_cast<size_t>(got));
    if (!answered && run.screen.find("Password for") != std::string::npos) {
      const std::string line = typed + "\n";
      answered = ::write(terminal, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    }
  }
  ::close(terminal);
  int status = 0;
  ::waitpid(pid, &status, 0);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// On a terminal the password is asked for, and what is typed is not shown.
TEST_F(QuillonEncrypted, ATerminalIsAskedWithoutEcho) {
  SetUpLocked();
  const TerminalRun run =
      RunAtTerminal(Command({"locked.pdf"}), m_docs.path(), Environment(), std::string(kSecret));
  EXPECT_EQ(run.exitCode, 0) << run.screen;
  EXPECT_NE(run.screen.find("Password for 'locked.pdf': "), std::string::npos) << run.screen;
  EXPECT_EQ(run.screen.find(kSecret), std::string::npos) << run.screen;
  EXPECT_NE(Encryption("locked_fixed.pdf").find("R = 6"), std::string::npos);
}

// Other processes read a program's command line: the password is gone from
// it by the time the repair runs.
TEST_F(QuillonEncrypted, ThePasswordLeavesTheCommandLine) {
  WriteFile(m_docs / "large.pdf", MakeLargeDocument(kLargeDocumentFillers));
  Process quillon(Command({"--password=" + std::string(kSecret), "large.pdf"}), Environment(), m_docs.path());
  ASSERT_TRUE(quillon.WaitForOutput(kReadingLog));
  const std::string commandLine = ReadFile("/proc/" + std::to_string(quillon.Pid()) + "/cmdline");
  quillon.Signal(SIGINT);
  quillon.Finish();
  EXPECT_NE(commandLine.find("large.pdf"), std::string::npos);
  EXPECT_NE(commandLine.find("--password="), std::string::npos);
  EXPECT_EQ(commandLine.find(kSecret), std::string::npos);
}

}  // namespace
}  // namespace quillon::testing
