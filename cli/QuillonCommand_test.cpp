// The quillon program as a user runs it: exit status, where the repaired
// document lands, what is refused, and that the engine's file never stays.
#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "FolderEntries.h"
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
  // Runs a shell line in the documents folder; $Q is the program.
  ProcessResult Shell(const std::string& line, const std::string& locale = "C") {
    std::vector<std::string> env = Environment(locale);
    env.push_back(std::string("Q=") + QUILLON_COMMAND);
    return RunProcess({"/bin/bash", "-o", "pipefail", "-c", line}, env, m_docs.path());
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
                                             {"-", "-o", "a.pdf", "b.pdf"},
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
  EXPECT_EQ(help.out.rfind("Usage: quillon [OPTION]... SOURCE...\n", 0), 0u);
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

mode_t Mode(const fs::path& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 ? st.st_mode : 0;
}

// A socket bound to `path`, left there as a server's socket file is.
void MakeSocket(const fs::path& path) {
  int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << std::strerror(errno);
  ::close(fd);
}

// Every kind of destination: what lands where, the links still links, and
// the refused ones untouched and refused before the engine ran.
TEST_F(QuillonCommand, DestinationsOfEveryKind) {
  struct Case {
    std::string name;
    std::function<void(const fs::path& docs)> setUp;
    std::string destination;
    int exitCode;
    std::string written;  // where the repaired document is then; empty when refused
    std::string message;  // part of standard error for a refusal
  };
  const std::string longName = std::string(246, 'n') + ".pdf";  // 250 bytes
  const Case cases[] = {
      {"regular file", [](const fs::path& d) { WriteFile(d / "out.pdf", "old"); }, "out.pdf", 0, "out.pdf",
       ""},
      {"set-user-id file",
       [](const fs::path& d) {
         WriteFile(d / "out.pdf", "old");
         ::chmod((d / "out.pdf").c_str(), 06755);
       },
       "out.pdf", 0, "out.pdf", ""},
      {"250-byte name", [](const fs::path&) {}, longName, 0, longName, ""},
      {"link to a file",
       [](const fs::path& d) {
         WriteFile(d / "target.pdf", "old");
         fs::create_symlink("target.pdf", d / "link.pdf");
       },
       "link.pdf", 0, "target.pdf", ""},
      {"link to a link",
       [](const fs::path& d) {
         WriteFile(d / "target.pdf", "old");
         fs::create_symlink("target.pdf", d / "link1.pdf");
         fs::create_symlink("link1.pdf", d / "link.pdf");
       },
       "link.pdf", 0, "target.pdf", ""},
      {"dangling link", [](const fs::path& d) { fs::create_symlink("new.pdf", d / "link.pdf"); }, "link.pdf",
       0, "new.pdf", ""},
      {"link into another folder",
       [](const fs::path& d) {
         fs::create_directory(d / "other");
         WriteFile(d / "other" / "target.pdf", "old");
         fs::create_symlink(d / "other" / "target.pdf", d / "link.pdf");
       },
       "link.pdf", 0, "other/target.pdf", ""},
      {"folder", [](const fs::path& d) { fs::create_directory(d / "out"); }, "out", 0, "out/a_fixed.pdf", ""},
      {"device", [](const fs::path&) {}, "/dev/null", 2, "", "'/dev/null' is not a regular file"},
      {"link to a device", [](const fs::path& d) { fs::create_symlink("/dev/null", d / "null.pdf"); },
       "null.pdf", 2, "", "'null.pdf' (a link to '/dev/null') is not a regular file"},
      {"fifo", [](const fs::path& d) { ::mkfifo((d / "fifo.pdf").c_str(), 0600); }, "fifo.pdf", 2, "",
       "'fifo.pdf' is not a regular file"},
      {"socket", [](const fs::path& d) { MakeSocket(d / "socket.pdf"); }, "socket.pdf", 2, "",
       "'socket.pdf' is not a regular file"},
      {"missing folder", [](const fs::path&) {}, "missing/out.pdf", 2, "",
       "cannot create a temporary file in 'missing': No such file or directory"},
      {"missing folder with a slash", [](const fs::path&) {}, "missing/", 2, "",
       "cannot create a temporary file in 'missing': No such file or directory"},
      {"unwritable folder",
       [](const fs::path& d) {
         fs::create_directory(d / "locked");
         ::chmod((d / "locked").c_str(), 0555);
       },
       "locked/out.pdf", 2, "", "cannot create a temporary file in 'locked': Permission denied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir docs;
    WriteFile(docs / "a.pdf", MakeSampleDocument().bytes);
    c.setUp(docs.path());
    std::vector<std::string> before = Entries(docs.path());
    std::vector<std::string> args = Command({"a.pdf", "-o", c.destination});
    // Root writes into any folder; without the capability to override
    // permissions it is held to them like anyone.
    if (::geteuid() == 0)
      args.insert(args.begin(), {"setpriv", "--inh-caps=-dac_override,-dac_read_search",
                                 "--bounding-set=-dac_override,-dac_read_search"});
    ProcessResult r = RunProcess(args, Environment(), docs.path());
    EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
    if (c.written.empty()) {
      EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
      EXPECT_EQ(r.out, "") << "refused before the engine ran";
      EXPECT_EQ(Entries(docs.path()), before);
    } else {
      EXPECT_EQ(PdfInfoPages(docs / c.written), kSamplePages);
      EXPECT_EQ(Mode(docs / c.written) & 07777, c.name == "set-user-id file" ? 0755u : 0644u);
      if (c.destination != c.written && c.name != "folder") {
        EXPECT_TRUE(fs::is_symlink(docs / c.destination));
      }
      EXPECT_NE(r.out.find("Repaired document written to '" + c.destination), std::string::npos) << r.out;
    }
    for (const std::string& name : Entries(docs.path())) EXPECT_NE(name[0], '.') << "left behind: " << name;
    if (fs::exists(docs / "other")) {
      EXPECT_EQ(Entries(docs / "other"), std::vector<std::string>{"target.pdf"});
    }
  }
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST_F(QuillonCommand, StandardOutputCarriesOnlyTheDocument) {
  Sample();
  ProcessResult r = Quillon({"a.pdf", "-o", "-"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out.substr(0, 9), "%PDF-1.4\r");
  EXPECT_NE(r.err.find(kReadingLog), std::string::npos) << "log lines go to standard error";
  EXPECT_NE(r.err.find("Repaired document written to standard output."), std::string::npos) << r.err;
  WriteFile(m_docs / "piped.pdf", r.out);
  EXPECT_EQ(QpdfCheck(m_docs / "piped.pdf").exitCode, 0);
  EXPECT_EQ(PdfInfoPages(m_docs / "piped.pdf"), kSamplePages);
  EXPECT_FALSE(fs::exists(m_docs / "-"));

  // A reader that goes away early: a write error, and the engine's file is
  // still removed (the fixture checks).
  WriteFile(m_docs / "large.pdf", MakeLargeDocument(kLargeDocumentFillers));
  r = Shell("\"$Q\" -q large.pdf -o - | head -c 10 >/dev/null");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("cannot write to standard output: Broken pipe"), std::string::npos) << r.err;
}

TEST_F(QuillonCommand, SourceFromAPipe) {
  Sample();
  ProcessResult r = Shell("cat a.pdf | \"$Q\" - -o from-pipe.pdf");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(PdfInfoPages(m_docs / "from-pipe.pdf"), kSamplePages);
  EXPECT_NE(r.out.find("Repaired document written to 'from-pipe.pdf'."), std::string::npos) << r.out;

  r = Shell("cat a.pdf | \"$Q\" -q - -o - > both.pdf");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(QpdfCheck(m_docs / "both.pdf").exitCode, 0);

  r = Shell("\"$Q\" - < /dev/null");
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("a source read from standard input needs -o DEST"), std::string::npos) << r.err;
  r = Shell("\"$Q\" - -o empty.pdf < /dev/null");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("the repair of standard input did not complete"), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(m_docs / "empty.pdf"));
}

// Linux names are bytes: names that are not UTF-8 work as source, as
// destination and as the engine's temporary folder, and show readably.
TEST_F(QuillonCommand, NamesThatAreNotUtf8) {
  const std::string source = "caf\xE9.pdf";  // ISO-8859-1
  const std::string destination = "r\xE9sultat\xFF.pdf";
  Sample(source);
  const fs::path tmp = m_docs / "t\x80mp";
  fs::create_directory(tmp);
  std::vector<std::string> env = Environment();
  env.push_back("TMPDIR=" + tmp.string());
  ProcessResult r = RunProcess(Command({source, "-o", destination}), env, m_docs.path());
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(PdfInfoPages(m_docs / destination), kSamplePages);
  EXPECT_NE(r.out.find("Repaired document written to 'r\\xE9sultat\\xFF.pdf'."), std::string::npos) << r.out;
  EXPECT_TRUE(fs::is_empty(tmp));

  r = Quillon({source});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(PdfInfoPages(m_docs / "caf\xE9_fixed.pdf"), kSamplePages);

  r = Quillon({"gon\xE9.pdf"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("gon\\xE9.pdf was not found."), std::string::npos) << r.err;
}

TEST_F(QuillonCommand, SeveralSourcesInParallel) {
  Sample("good.pdf");
  WriteFile(m_docs / "damaged.pdf", "%PDF-1.4\nnothing of a document survives here\n");
  fs::create_directory(m_docs / "out");
  ProcessResult r = Quillon({"--jobs", "2", "good.pdf", "missing.pdf", "damaged.pdf", "-o", "out/"});
  EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
  EXPECT_NE(r.out.find("'good.pdf': repaired, 3 pages, "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(" s, written to 'out/good_fixed.pdf'\n"), std::string::npos) << r.out;
  EXPECT_NE(r.err.find("quillon: 'missing.pdf': failed after "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("Error 1: Cannot open the file to be repaired. missing.pdf was not found."),
            std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find("quillon: 'damaged.pdf': failed after "), std::string::npos) << r.err;
  EXPECT_EQ(r.out.substr(r.out.rfind('\n', r.out.size() - 2) + 1), "3 files: 1 repaired, 2 failed.\n");
  EXPECT_EQ(Entries(m_docs / "out"), std::vector<std::string>{"good_fixed.pdf"});
  EXPECT_EQ(QpdfCheck(m_docs / "out" / "good_fixed.pdf").exitCode, 0);
}

TEST_F(QuillonCommand, ParallelRepairsShareTheTemporaryFolder) {
  std::vector<std::string> args{"-q", "--jobs", "4"};
  for (int i = 0; i < 8; ++i) args.push_back(Sample("s" + std::to_string(i) + ".pdf").filename());
  ProcessResult r = Quillon(args);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out + r.err, "");
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(PdfInfoPages(m_docs / ("s" + std::to_string(i) + "_fixed.pdf")), kSamplePages);
}

TEST_F(QuillonCommand, SourcesFromAList) {
  Sample("with space.pdf");
  Sample("caf\xE9.pdf");
  WriteFile(m_docs / "list", "with space.pdf\n\ncaf\xE9.pdf\n");
  ProcessResult r = Quillon({"--from-list", "list"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("'caf\\xE9.pdf': repaired"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("2 files: 2 repaired, 0 failed."), std::string::npos) << r.out;
  EXPECT_EQ(PdfInfoPages(m_docs / "with space_fixed.pdf"), kSamplePages);
  EXPECT_EQ(PdfInfoPages(m_docs / "caf\xE9_fixed.pdf"), kSamplePages);

  r = Shell("printf 'with space.pdf\\n' | \"$Q\" -q --from-list - -o missing-folder");
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("with several sources, -o names an existing folder"), std::string::npos) << r.err;
  r = Quillon({"a/x.pdf", "b/x.pdf", "-o", "."});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("'a/x.pdf' and 'b/x.pdf' would both go to"), std::string::npos) << r.err;
  r = Quillon({"x.pdf", "y.pdf", "-o", "-"});
  EXPECT_EQ(r.exitCode, 2);
}

TEST_F(QuillonCommand, CtrlCStopsAParallelRun) {
  for (const char* name : {"l1.pdf", "l2.pdf", "l3.pdf"})
    WriteFile(m_docs / name, MakeLargeDocument(kLargeDocumentFillers));
  fs::create_directory(m_docs / "out");
  Process quillon(Command({"-j", "2", "l1.pdf", "l2.pdf", "l3.pdf", "-o", "out"}), Environment(),
                  m_docs.path());
  // The repairs are under way once the engine's files exist.
  for (int i = 0; i < 500 && fs::is_empty(m_tmp.path()); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_FALSE(fs::is_empty(m_tmp.path()));
  quillon.Signal(SIGINT);
  ProcessResult r = quillon.Finish();
  EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
  EXPECT_NE(r.err.find("stopped after"), std::string::npos) << r.err;
  EXPECT_NE(r.out.find("3 files: 0 repaired, "), std::string::npos) << r.out;
  EXPECT_TRUE(fs::is_empty(m_docs / "out")) << "no partial destination, no hidden file";
}

// Killed outright, the batch cannot pass the stop on; its repairs hear of it
// from the system and still clean up after themselves.
TEST_F(QuillonCommand, AKilledParallelRunStopsItsRepairs) {
  for (const char* name : {"l1.pdf", "l2.pdf"})
    WriteFile(m_docs / name, MakeLargeDocument(kLargeDocumentFillers));
  fs::create_directory(m_docs / "out");
  Process quillon(Command({"-j", "2", "l1.pdf", "l2.pdf", "-o", "out"}), Environment(), m_docs.path());
  for (int i = 0; i < 500 && fs::is_empty(m_tmp.path()); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_FALSE(fs::is_empty(m_tmp.path()));
  quillon.Signal(SIGKILL);
  quillon.Finish();
  for (int i = 0; i < 500 && !fs::is_empty(m_tmp.path()); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(fs::is_empty(m_docs / "out"));
}

// True once some process has a file open in `folder`: a file without a name
// shows in /proc as the folder's path followed by "(deleted)".
bool SomeoneHasAFileIn(const fs::path& folder) {
  std::error_code ec;
  for (const fs::directory_entry& process : fs::directory_iterator("/proc", ec)) {
    for (const fs::directory_entry& fd : fs::directory_iterator(process.path() / "fd", ec)) {
      if (fs::read_symlink(fd.path(), ec).string().starts_with(folder.string() + "/")) return true;
    }
  }
  return false;
}

TEST_F(QuillonCommand, CtrlCWhileWaitingForStandardInput) {
  TempDir pipes;
  const fs::path fifo = pipes / "input";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const int writer = ::open(fifo.c_str(), O_RDWR);  // a writer that never writes
  Process quillon({"/bin/bash", "-c", "exec \"$Q\" - -o out.pdf < \"$1\"", "bash", fifo.string()},
                  {"TMPDIR=" + m_tmp.path().string(), "LC_ALL=C", std::string("Q=") + QUILLON_COMMAND},
                  m_docs.path());
  // The program waits once its private copy of standard input is open.
  for (int i = 0; i < 500 && !SomeoneHasAFileIn(m_tmp.path()); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  quillon.Signal(SIGINT);
  ProcessResult r = quillon.Finish();
  ::close(writer);
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_NE(r.err.find("stopped while reading standard input; 'out.pdf' was not written"), std::string::npos)
      << r.err;
  EXPECT_EQ(Entries(m_docs.path()), std::vector<std::string>{});
}

TEST_F(QuillonCommand, BundledOptionsPrefixesAndTheMessagesOfGnuTools) {
  Sample();
  ProcessResult r = Quillon({"-qo", "b.pdf", "a.pdf"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out + r.err, "");
  r = Quillon({"a.pdf", "--out=c.pdf", "--qui", "--pdf-v", "1.3"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(PdfInfoPages(m_docs / "c.pdf"), kSamplePages);

  const std::pair<std::vector<std::string>, std::string> wrong[] = {
      {{"--bogus", "a.pdf"}, "quillon: unrecognized option '--bogus'\n"},
      {{"-x", "a.pdf"}, "quillon: invalid option -- 'x'\n"},
      {{"a.pdf", "-o"}, "quillon: option requires an argument -- 'o'\n"},
      {{"a.pdf", "--quiet=yes"}, "quillon: option '--quiet' doesn't allow an argument\n"},
  };
  for (const auto& [args, message] : wrong) {
    r = Quillon(args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, message + "Try 'quillon --help' for more information.\n");
  }
}

TEST_F(QuillonCommand, TheLocaleChoosesAmongAllLanguages) {
  ProcessResult r = RunProcess(
      Command({"missing.pdf"}),
      {"TMPDIR=" + m_tmp.path().string(), "LC_ALL=", "LC_MESSAGES=", "LANG=uk_UA.UTF-8"}, m_docs.path());
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("Помилка 1: не вдається відкрити файл для відновлення. missing.pdf"),
            std::string::npos)
      << r.err;
}

TEST_F(QuillonCommand, CompletionForBash) {
  Sample();
  WriteFile(m_docs / "notes.txt", "");
  fs::create_directory(m_docs / "folder");
  auto complete = [this](const std::string& words) {
    return Shell("source <(\"$Q\" --completion bash) && COMP_WORDS=(" + words +
                 ") && COMP_CWORD=$((${#COMP_WORDS[@]} - 1)) && _quillon 2>/dev/null; printf '%s\\n' "
                 "\"${COMPREPLY[@]}\" | sort");
  };
  EXPECT_EQ(complete("quillon --pdf-version 1.").out, "1.0\n1.1\n1.2\n1.3\n1.4\n1.5\n1.6\n1.7\n");
  EXPECT_EQ(complete("quillon --o").out, "--output\n");
  EXPECT_EQ(complete("quillon ''").out, "a.pdf\nfolder\n");
  EXPECT_EQ(complete("quillon a.pdf -o n").out, "notes.txt\n");
}

}  // namespace
}  // namespace quillon::testing
