// The quillon program as a user runs it: exit status, where the repaired
// document lands, what is refused, and that the engine's file never stays.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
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
constexpr int kSampleFont = 3;  // the sample's object numbers
constexpr int kSampleThirdPage = 6;
constexpr int kSecondPageContent = 8;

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
                       "3 pages recovered \u2014 intact\n"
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
  for (size_t at = 0, end; (end = help.out.find('\n', at)) != std::string::npos; at = end + 1)
    EXPECT_LE(end - at, 80u) << help.out.substr(at, end - at);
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

// The sample cut before its third page object: two pages of the three its
// tree promises, and none of the content streams after them.
std::string CutBeforeTheThirdPage() {
  const SampleDocument doc = MakeSampleDocument();
  return doc.bytes.substr(0, doc.objects.at(kSampleThirdPage).begin);
}

// Seven bytes of noise after the font object, at kJunkStart.
std::string JunkBetweenObjects() {
  const SampleDocument doc = MakeSampleDocument();
  std::string bytes = doc.bytes;
  return bytes.insert(doc.objects.at(kSampleFont).end, "#junk!#");
}
size_t JunkStart() { return MakeSampleDocument().objects.at(kSampleFont).end; }

// The second page's content stream blanked out: the page stays, its content
// is lost.
std::string ContentObjectGone() {
  const SampleDocument doc = MakeSampleDocument();
  const ObjectSpan content = doc.objects.at(kSecondPageContent);
  std::string bytes = doc.bytes;
  return bytes.replace(content.begin, content.end - content.begin,
                       std::string(content.end - content.begin, ' '));
}

// Objects, but not one page among them.
constexpr std::string_view kNoPage = "%PDF-1.4\n1 0 obj\n<< /Type /Font /Subtype /Type1 >>\nendobj\n";

// What the summary says of each kind of damage, the exit status it gives, and
// that a repair without a page places nothing.
TEST_F(QuillonCommand, TheSummaryAndTheExitStatusFollowTheVerdict) {
  const struct {
    std::string name;
    std::string bytes;
    int exitCode;
    std::string summary;  // the line after the log lines
    int pages;            // pdfinfo's count of the placed document; 0: nothing placed
  } cases[] = {
      {"intact", MakeSampleDocument().bytes, 0, "3 pages recovered \u2014 intact", kSamplePages},
      {"truncated", CutBeforeTheThirdPage(), 3,
       "2 of 3 pages recovered; 2 pages without their content; 2 faulty page entries removed \u2014 partial",
       2},
      {"junk between objects", JunkBetweenObjects(), 0,
       "3 pages recovered; 1 damaged region skipped \u2014 repaired", kSamplePages},
      {"content object gone", ContentObjectGone(), 3,
       "3 pages recovered; 1 page without its content; 1 faulty page entry removed \u2014 partial",
       kSamplePages},
      {"nothing parseable", "not a PDF at all", 1,
       "no page recovered; no PDF object could be read; 1 damaged region skipped \u2014 failed", 0},
      {"no page", std::string(kNoPage), 1,
       "no page recovered; catalog rebuilt; page tree rebuilt \u2014 failed", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(m_docs / "s.pdf", c.bytes);
    WriteFile(m_docs / "s_fixed.pdf", "the previous result");
    ProcessResult r = Quillon({"s.pdf"});
    EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
    const std::string written = c.pages > 0 ? "Repaired document written to 's_fixed.pdf'.\n" : "";
    EXPECT_TRUE(r.out.starts_with(kReadingLog)) << r.out;
    EXPECT_TRUE(r.out.ends_with("\n" + c.summary + "\n" + written)) << r.out;
    if (c.pages > 0) {
      EXPECT_EQ(PdfInfoPages(m_docs / "s_fixed.pdf"), c.pages);
      EXPECT_EQ(QpdfCheck(m_docs / "s_fixed.pdf").exitCode, 0);
    } else {
      EXPECT_NE(r.err.find("'s_fixed.pdf' was not written"), std::string::npos) << r.err;
      EXPECT_EQ(ReadFile(m_docs / "s_fixed.pdf"), "the previous result");
    }
    EXPECT_EQ(Quillon({"-q", "s.pdf"}).out, "") << "--quiet drops the summary";
  }
  ProcessResult r = Quillon({"s.pdf"});
  EXPECT_NE(r.err.find("quillon: no page of 's.pdf' could be recovered; 's_fixed.pdf' was not written\n"),
            std::string::npos)
      << r.err;
}

TEST_F(QuillonCommand, VerboseListsTheRegionsAndThePages) {
  WriteFile(m_docs / "junk.pdf", JunkBetweenObjects());
  ProcessResult r = Quillon({"--verbose", "junk.pdf"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  const std::string start = std::to_string(JunkStart());
  EXPECT_NE(r.out.find("Output the fixed file.\n"
                       "Skipped regions (byte offsets in the source):\n"
                       "  " +
                       start + "-" + std::to_string(JunkStart() + 7) +
                       " (7 bytes): junk between objects\n"
                       "3 pages recovered; 1 damaged region skipped \u2014 repaired\n"),
            std::string::npos)
      << r.out;

  WriteFile(m_docs / "lost.pdf", ContentObjectGone());
  r = Quillon({"-v", "lost.pdf", "-o", "-"});
  EXPECT_EQ(r.exitCode, 3) << r.err;
  EXPECT_NE(r.err.find("Damaged pages:\n  page 2: content missing\n3 pages recovered; "), std::string::npos)
      << r.err;
  EXPECT_EQ(r.out.substr(0, 5), "%PDF-") << "the lines go to standard error";

  r = Quillon({"-v", "-q", "lost.pdf"});
  EXPECT_EQ(r.out + r.err, "") << "--quiet wins";
}

// The report's keys as jq, a reader of its own, lists them: every path to a
// value, array indices left out.
ProcessResult ReportKeys(const std::string& report) {
  return RunProcess({"/bin/bash", "-c",
                     "printf '%s' \"$1\" | jq -r '[paths | map(select(type == \"string\")) | join(\".\")] | "
                     "unique | .[]'",
                     "bash", report});
}

TEST_F(QuillonCommand, TheReportAsTheEngineWroteIt) {
  // Cut before the third page, with junk after the font and a catalog entry
  // that names nothing: a page list, a region list and a reference list.
  std::string bytes =
      JunkBetweenObjects().substr(0, MakeSampleDocument().objects.at(kSampleThirdPage).begin + 7);
  const std::string pages = "/Pages 2 0 R", outlines = " /Outlines 50 0 R";
  bytes.insert(bytes.find(pages) + pages.size(), outlines);
  WriteFile(m_docs / "cut.pdf", bytes);
  ProcessResult r = Quillon({"cut.pdf", "--report", "-"});
  EXPECT_EQ(r.exitCode, 3) << r.err;
  ASSERT_EQ(Occurrences(r.out, "\n"), 1) << "one line: " << r.out;
  ASSERT_EQ(r.out.back(), '\n');
  EXPECT_NE(r.err.find("2 of 3 pages recovered; 2 pages without their content; 1 damaged region skipped; "
                       "1 reference lost; 2 faulty page entries removed \u2014 partial\n"),
            std::string::npos)
      << "the lines go to standard error: " << r.err;
  // Every documented key but those of unreadable sectors and of a broken
  // object's number, which this damage does not bring.
  ProcessResult keys = ReportKeys(r.out);
  ASSERT_EQ(keys.exitCode, 0) << keys.err << r.out;
  EXPECT_EQ(
      keys.out,
      "bytesRead\ncorrections\ncorrections.fontsSubstituted\ncorrections.lineEndConversions\n"
      "corrections.pageEntries\ncorrections.streamLengths\ndecryption\ndecryption.decrypted\n"
      "decryption.encrypted\nfailure\nobjects\nobjects.damagedObjectStreams\nobjects.deleted\n"
      "objects.filed\nobjects.fromObjectStreams\nobjects.membersRefused\nobjects.superseded\npages\n"
      "pages.damaged\n"
      "pages.damaged.count\npages.damaged.items\npages.damaged.items.content\npages.damaged.items.fonts\n"
      "pages.damaged.items.page\npages.promised\npages.reattached\npages.withoutContent\n"
      "pages.withoutFonts\npages.written\nskipped\nskipped.count\nskipped.items\nskipped.items.end\n"
      "skipped.items.kind\nskipped.items.start\nsource\nstructure\nstructure.catalogFound\n"
      "structure.pageTreeFound\nstructure.rebuilt\nunreadableSectors\nunreadableSectors.count\n"
      "unreadableSectors.items\nunresolvedReferences\nunresolvedReferences.count\n"
      "unresolvedReferences.items\nunresolvedReferences.items.generation\n"
      "unresolvedReferences.items.object\nverdict\nversion\n");
  ProcessResult values = RunProcess({"/bin/bash", "-c",
                                     "printf '%s' \"$1\" | jq -r '[.version, .source, .verdict, .failure, "
                                     ".pages.written, .pages.promised, .pages.damaged.items[1].page, "
                                     ".skipped.items[0].start, .unresolvedReferences.items[0].object] | "
                                     "map(tostring) | join(\" \")'",
                                     "bash", r.out});
  EXPECT_EQ(values.out,
            "1 cut.pdf partial none 2 3 2 " + std::to_string(JunkStart() + outlines.size()) + " 50\n");
  const std::string report = r.out;

  // Into a file: the same bytes, also for a repair that places nothing.
  r = Quillon({"-q", "cut.pdf", "--report=cut.json"});
  EXPECT_EQ(r.exitCode, 3) << r.err;
  const std::string fromFile = ReadFile(m_docs / "cut.json");
  EXPECT_EQ(fromFile, report);
  WriteFile(m_docs / "none.pdf", "not a PDF at all");
  r = Quillon({"-q", "none.pdf", "--report=none.json"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(ReadFile(m_docs / "none.json").find("\"verdict\":\"failed\",\"failure\":\"noObjects\""),
            std::string::npos);
  EXPECT_FALSE(fs::exists(m_docs / "none_fixed.pdf"));
}

TEST_F(QuillonCommand, AReportThatCannotGoWhereAskedIsRefusedBeforeTheRepair) {
  Sample();
  const std::string original = ReadFile(m_docs / "a.pdf");
  fs::create_directory(m_docs / "folder");
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"a.pdf", "-o", "-", "--report", "-"}, "standard output takes the document or the report, not both"},
      {{"a.pdf", "--report", "a.pdf"}, "the report 'a.pdf' would replace 'a.pdf'"},
      {{"a.pdf", "-o", "b.pdf", "--report", "./b.pdf"}, "the report './b.pdf' would replace 'b.pdf'"},
      {{"a.pdf", "--report", "folder"}, "--report: 'folder' is a folder"},
      {{"a.pdf", "--report", "missing/r.json"}, "--report: cannot create a temporary file in 'missing'"},
      {{"a.pdf", "c.pdf", "-o", "folder", "--report", "folder/c_fixed.pdf"},
       "the report 'folder/c_fixed.pdf' would replace 'folder/c_fixed.pdf'"},
      {{"a.pdf", "--report="}, "the file given with --report is empty"},
  };
  for (const auto& [args, message] : cases) {
    SCOPED_TRACE(message);
    ProcessResult r = Quillon(args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "") << "refused before the engine ran";
  }
  EXPECT_EQ(ReadFile(m_docs / "a.pdf"), original);
  EXPECT_EQ(Entries(m_docs.path()), (std::vector<std::string>{"a.pdf", "folder"}));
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
  EXPECT_NE(r.out.find("'good.pdf': intact, 3 pages, "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(" s, written to 'out/good_fixed.pdf'\n"), std::string::npos) << r.out;
  EXPECT_NE(r.err.find("quillon: 'missing.pdf': failed after "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("Error 1: Cannot open the file to be repaired. missing.pdf was not found."),
            std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find("quillon: 'damaged.pdf': failed after "), std::string::npos) << r.err;
  EXPECT_EQ(r.out.substr(r.out.rfind('\n', r.out.size() - 2) + 1),
            "3 files: 1 repaired, 0 partial, 2 failed.\n");
  EXPECT_EQ(Entries(m_docs / "out"), std::vector<std::string>{"good_fixed.pdf"});
  EXPECT_EQ(QpdfCheck(m_docs / "out" / "good_fixed.pdf").exitCode, 0);
}

// Each file's line gives its verdict, the summary counts them, the exit
// status is the worst, and the reports go to one file, a line each.
TEST_F(QuillonCommand, SeveralSourcesWithTheirVerdicts) {
  Sample("good.pdf");
  WriteFile(m_docs / "cut.pdf", CutBeforeTheThirdPage());
  WriteFile(m_docs / "junk.pdf", JunkBetweenObjects());
  WriteFile(m_docs / "nopage.pdf", std::string(kNoPage));
  fs::create_directory(m_docs / "out");
  // One repair at a time: repairs started together may still race for the
  // engine's first temporary name, which this test is not about.
  ProcessResult r =
      Quillon({"-j", "1", "good.pdf", "cut.pdf", "junk.pdf", "-o", "out", "--report", "r.json"});
  EXPECT_EQ(r.exitCode, 3) << r.out << r.err;
  EXPECT_NE(r.out.find("'good.pdf': intact, 3 pages, "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("'cut.pdf': partial, 2 of 3 pages, "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("'junk.pdf': repaired, 3 pages, "), std::string::npos) << r.out;
  EXPECT_EQ(Occurrences(r.out, "\u2014"), 0) << "no summary lines without --verbose";
  EXPECT_EQ(r.out.substr(r.out.rfind('\n', r.out.size() - 2) + 1),
            "3 files: 2 repaired, 1 partial, 0 failed.\n");
  const std::string reports = ReadFile(m_docs / "r.json");
  EXPECT_EQ(Occurrences(reports, "\n"), 3) << reports;
  for (const char* source : {"\"source\":\"good.pdf\"", "\"source\":\"cut.pdf\"", "\"source\":\"junk.pdf\""})
    EXPECT_EQ(Occurrences(reports, source), 1) << source;

  r = Quillon({"-v", "-j", "1", "good.pdf", "cut.pdf", "nopage.pdf", "-o", "out", "--report", "-"});
  EXPECT_EQ(r.exitCode, 1) << "a failure outweighs a partial document";
  EXPECT_NE(r.err.find("'nopage.pdf': failed after "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find(": no page of 'nopage.pdf' could be recovered\n"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("\n  Damaged pages:\n    page 1: content missing\n"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("3 files: 1 repaired, 1 partial, 1 failed."), std::string::npos) << r.err;
  EXPECT_EQ(Occurrences(r.out, "\n"), 3) << "standard output holds the reports alone: " << r.out;
  EXPECT_FALSE(fs::exists(m_docs / "out" / "nopage_fixed.pdf"));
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
  EXPECT_NE(r.out.find("'caf\\xE9.pdf': intact"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("2 files: 2 repaired, 0 partial, 0 failed."), std::string::npos) << r.out;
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
      {{"a.pdf", "--output"}, "quillon: option '--output' requires an argument\n"},
      // A mistyped option's value, a password say, is not shown.
      {{"a.pdf", "--pass=s3cret"},
       "quillon: option '--pass' is ambiguous; possibilities: '--password' '--password-file'\n"},
      {{"a.pdf", "--passwrd=s3cret"}, "quillon: unrecognized option '--passwrd'\n"},
      {{"--quiet", "-xq", "a.pdf"}, "quillon: invalid option -- 'x'\n"},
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
  EXPECT_EQ(complete("quillon --re").out, "--report\n");
  EXPECT_EQ(complete("quillon --verb").out, "--verbose\n");
  EXPECT_EQ(complete("quillon a.pdf --report n").out, "notes.txt\n");
  EXPECT_EQ(complete("quillon ''").out, "a.pdf\nfolder\n");
  EXPECT_EQ(complete("quillon a.pdf -o n").out, "notes.txt\n");
  EXPECT_EQ(complete("quillon --pas").out, "--password\n--password-file\n");
  EXPECT_EQ(complete("quillon a.pdf --password-file n").out, "notes.txt\n");
  EXPECT_EQ(complete("quillon a.pdf --password ''").out, "\n");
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
  // Quiet, the error line alone says why.
  const ProcessResult quiet = Quillon({"-q", "locked.pdf"});
  EXPECT_EQ(quiet.exitCode, 1);
  EXPECT_EQ(quiet.out, "");
  EXPECT_NE(quiet.err.find("did not complete: the document is encrypted and could not be decrypted"),
            std::string::npos)
      << quiet.err;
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

// Several sources, each repaired in its own process: the password given
// applies to each of them, and none is asked at the terminal.
TEST_F(QuillonEncrypted, APasswordGivenAppliesToEverySourceOfAParallelRun) {
  SetUpLocked();
  fs::copy_file(m_docs / "locked.pdf", m_docs / "second.pdf");
  fs::create_directory(m_docs / "out");
  const ProcessResult r = Shell("printf '%s\\n' " + std::string(kSecret) +
                                " | \"$Q\" --password-file=- -j 2 locked.pdf second.pdf -o out");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ((r.out + r.err).find(kSecret), std::string::npos);
  for (const char* name : {"out/locked_fixed.pdf", "out/second_fixed.pdf"}) {
    SCOPED_TRACE(name);
    EXPECT_NE(Encryption(name).find("R = 6"), std::string::npos) << Encryption(name);
    EXPECT_EQ(QpdfCheck(m_docs / name, std::string(kSecret)).exitCode, 0);
  }

  fs::create_directory(m_docs / "asked");
  const TerminalRun run = RunAtTerminal(Command({"-j", "2", "locked.pdf", "second.pdf", "-o", "asked"}),
                                        m_docs.path(), Environment(), std::string(kSecret));
  EXPECT_EQ(run.exitCode, 1) << run.screen;
  EXPECT_EQ(run.screen.find("Password for"), std::string::npos) << run.screen;
  EXPECT_TRUE(fs::is_empty(m_docs / "asked"));
}

TEST_F(QuillonEncrypted, StandardInputGivesThePasswordOrTheSourcesNotBoth) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--password-file=-", "--from-list=-"}, {"--password-file=-", "-", "-o", "out.pdf"}}) {
    SCOPED_TRACE(args[1]);
    const ProcessResult r = Quillon(args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("standard input cannot give both the password and the sources"), std::string::npos)
        << r.err;
  }
}

}  // namespace
}  // namespace quillon::testing
