// Whole repairs of encrypted documents through libQuillon.so: fixtures
// encrypted by qpdf from the small sample document, with its catalog, page
// tree and pages in object streams or with classic cross-reference tables.
// The repaired file must keep the same encryption (checked with qpdf) and,
// decrypted by qpdf, show the original pages.
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PdfTools.h"
#include "Process.h"
#include "RepairCall.h"
#include "SampleDocument.h"

namespace quillon::testing {
namespace {

namespace fs = std::filesystem;

struct Method {
  const char* name;
  std::vector<std::string> qpdfArgs;  // the key length and its options
  int revision;
};

const Method kMethods[] = {
    {"Rc4_40", {"40"}, 2},
    {"Rc4_128", {"128", "--use-aes=n"}, 3},
    {"Aes128", {"128", "--use-aes=y"}, 4},
    {"Aes128ClearMetadata", {"128", "--use-aes=y", "--cleartext-metadata"}, 4},
    {"Aes256", {"256"}, 6},
    {"Aes256Revision5", {"256", "--force-R5"}, 5},
};

enum class Layout { kObjectStreams, kClassic, kLinearized };

constexpr char kUser[] = "u";
constexpr char kOwner[] = "o";
constexpr char kNotDecryptedText[] =
    "The document is encrypted and could not be decrypted; its encrypted contents are kept as they are.";

std::string PageText(const fs::path& pdf, int page) {
  const std::string number = std::to_string(page);
  return RunProcess({"pdftotext", "-f", number, "-l", number, pdf.string(), "-"}).out;
}

// "R = n" and "P = n" of qpdf's report, the method and the permissions.
std::string EncryptionSummary(const fs::path& pdf, const std::string& password) {
  const std::string report =
      RunProcess({"qpdf", "--show-encryption", "--password=" + password, pdf.string()}).out;
  std::string summary;
  std::smatch m;
  for (const char* key :
       {"R", "P", "stream encryption method", "string encryption method", "extract for any purpose"})
    if (std::regex_search(report, m, std::regex(std::string("(?:^|\n)") + key + " ?[:=] ?([^\n]*)")))
      summary += std::string(key) + "=" + m[1].str() + ";";
  return summary;
}

class EncryptedRepair : public ::testing::Test {
 protected:
  EncryptedRepair() { WriteFile(m_sources / "plain.pdf", MakeSampleDocument().bytes); }

  fs::path Encrypt(const Method& method, const std::string& user, Layout layout = Layout::kObjectStreams) {
    const fs::path out =
        m_sources / (std::string(method.name) + (user.empty() ? "-open" : "-locked") + ".pdf");
    std::vector<std::string> argv{
        "qpdf", "--allow-weak-crypto",
        layout == Layout::kClassic ? "--object-streams=disable" : "--object-streams=generate"};
    if (layout == Layout::kLinearized) argv.push_back("--linearize");
    argv.insert(argv.end(), {"--encrypt", user, kOwner});
    argv.insert(argv.end(), method.qpdfArgs.begin(), method.qpdfArgs.end());
    argv.insert(argv.end(), {"--extract=n", "--", (m_sources / "plain.pdf").string(), out.string()});
    const ProcessResult r = RunProcess(argv);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return out;
  }

  fs::path WriteSource(const std::string& bytes) {
    const fs::path source = m_sources / "damaged.pdf";
    WriteFile(source, bytes);
    return source;
  }

  // Repairs source; the engine's file, empty when it reported none.
  fs::path Repair(const fs::path& source, Recorder& recorder, uint32_t flags = 0) {
    RepairOptionsStruct options{};
    options.flags = flags;
    options.langId = 1033;
    options.versionIndex = 4;
    m_result = CallRunRepair(ToUtf16(source.string()), &options, &recorder);
    const std::vector<std::string> files = recorder.Texts(CB_OUTPUT_FILE);
    return files.size() == 1 ? fs::path(files[0]) : fs::path();
  }

  // The repaired file's pages through qpdf's decryption.
  std::vector<std::string> DecryptedTexts(const fs::path& repaired, const std::string& password) {
    const fs::path decrypted = m_sources / "decrypted.pdf";
    const ProcessResult r =
        RunProcess({"qpdf", "--decrypt", "--password=" + password, repaired.string(), decrypted.string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(PdfInfoPages(decrypted), kSamplePages);
    std::vector<std::string> texts;
    for (int page = 1; page <= kSamplePages; ++page) texts.push_back(PageText(decrypted, page));
    return texts;
  }

  static void ExpectPagesInOrder(const std::vector<std::string>& texts) {
    for (size_t i = 0; i < texts.size(); ++i)
      EXPECT_NE(texts[i].find("Page " + std::to_string(i + 1)), std::string::npos) << texts[i];
  }

  static bool SaysNotDecrypted(const Recorder& recorder) {
    for (const std::string& line : recorder.Texts(CB_LOG))
      if (line == kNotDecryptedText) return true;
    return false;
  }

  ScopedTmpDir m_tmp;
  TempDir m_sources;
  int32_t m_result = -1;
};

// Every method, with an empty user password and with "u": the repair keeps
// the method and the permissions, and qpdf decrypts the pages from it.
TEST_F(EncryptedRepair, EveryMethodComesOutUnderTheSameProtection) {
  for (const Method& method : kMethods) {
    for (const Layout layout : {Layout::kObjectStreams, Layout::kClassic}) {
      for (const std::string user : {"", kUser}) {
        SCOPED_TRACE(std::string(method.name) +
                     (layout == Layout::kClassic ? " classic" : " object streams") +
                     (user.empty() ? " open" : " locked"));
        const fs::path source = Encrypt(method, user, layout);
        Recorder recorder;
        recorder.passwords = {kUser};
        const fs::path repaired = Repair(source, recorder);
        EXPECT_EQ(m_result, 1);
        EXPECT_TRUE(recorder.Texts(CB_ERROR).empty());
        EXPECT_FALSE(SaysNotDecrypted(recorder));
        EXPECT_EQ(recorder.passwordQueries, user.empty() ? 0 : 1);
        const QpdfVerdict verdict = QpdfCheck(repaired, user);
        EXPECT_EQ(verdict.exitCode, 0) << verdict.report;
        EXPECT_EQ(EncryptionSummary(repaired, user), EncryptionSummary(source, user));
        EXPECT_NE(EncryptionSummary(repaired, user).find("R=" + std::to_string(method.revision) + ";"),
                  std::string::npos);
        ExpectPagesInOrder(DecryptedTexts(repaired, user));
      }
    }
  }
}

TEST_F(EncryptedRepair, TheOwnerPasswordOpensTheDocumentToo) {
  for (const Method& method : {kMethods[1], kMethods[4]}) {
    SCOPED_TRACE(method.name);
    Recorder recorder;
    recorder.passwords = {"wrong", kOwner};
    const fs::path repaired = Repair(Encrypt(method, kUser), recorder);
    EXPECT_EQ(m_result, 1);
    EXPECT_EQ(recorder.passwordQueries, 2);
    ExpectPagesInOrder(DecryptedTexts(repaired, kUser));
  }
}

TEST_F(EncryptedRepair, DecryptFlagWritesTheSamePagesWithoutEncryption) {
  Recorder recorder;
  recorder.passwords = {kUser};
  const fs::path repaired = Repair(Encrypt(kMethods[2], kUser), recorder, REPAIR_FLAG_DECRYPT);
  EXPECT_EQ(m_result, 1);
  const QpdfVerdict verdict = QpdfCheck(repaired);
  EXPECT_EQ(verdict.exitCode, 0) << verdict.report;
  EXPECT_NE(RunProcess({"qpdf", "--show-encryption", repaired.string()}).out.find("File is not encrypted"),
            std::string::npos);
  // Nothing names the encryption any more, so a later repair of the file
  // cannot take it for encrypted.
  EXPECT_EQ(ReadFile(repaired).find("/Encrypt"), std::string::npos);
  EXPECT_EQ(ReadFile(repaired).find("/Filter\t/Standard"), std::string::npos);
  EXPECT_EQ(PdfInfoPages(repaired), kSamplePages);
  for (int page = 1; page <= kSamplePages; ++page)
    EXPECT_NE(PageText(repaired, page).find("Page " + std::to_string(page)), std::string::npos);
}

// Three wrong answers: the document is written as it was read, the log says
// that it could not be decrypted, and the repair does not count as complete.
TEST_F(EncryptedRepair, AWrongPasswordThreeTimesIsReported) {
  const std::string secret = "Kq7-sesame";
  Recorder recorder;
  recorder.passwords = {secret, secret, secret, secret};
  const fs::path repaired = Repair(Encrypt(kMethods[4], kUser), recorder);
  EXPECT_EQ(recorder.passwordQueries, 3);
  EXPECT_EQ(m_result, 0);
  EXPECT_TRUE(SaysNotDecrypted(recorder));
  ASSERT_FALSE(repaired.empty());
  EXPECT_TRUE(fs::exists(repaired));
  // The password appears nowhere: not in a message, not in the file.
  for (const Message& message : recorder.messages) EXPECT_EQ(message.text.find(secret), std::string::npos);
  EXPECT_EQ(ReadFile(repaired).find(secret), std::string::npos);
}

TEST_F(EncryptedRepair, ThePasswordIsNowhereInTheOutputOrTheMessages) {
  const std::string secret = "Kq7-sesame";
  const fs::path source = m_sources / "secret.pdf";
  const ProcessResult r = RunProcess({"qpdf", "--encrypt", secret, kOwner, "256", "--",
                                      (m_sources / "plain.pdf").string(), source.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  Recorder recorder;
  recorder.passwords = {secret};
  const fs::path repaired = Repair(source, recorder);
  EXPECT_EQ(m_result, 1);
  for (const Message& message : recorder.messages) EXPECT_EQ(message.text.find(secret), std::string::npos);
  EXPECT_EQ(ReadFile(repaired).find(secret), std::string::npos);
  ExpectPagesInOrder(DecryptedTexts(repaired, secret));
}

// A caller that does not answer the question keeps working: the document is
// reported as not decrypted.
TEST_F(EncryptedRepair, ACallerThatGivesNoPasswordIsAskedOnce) {
  Recorder recorder;
  Repair(Encrypt(kMethods[2], kUser), recorder);
  EXPECT_EQ(recorder.passwordQueries, 1);
  EXPECT_EQ(m_result, 0);
  EXPECT_TRUE(SaysNotDecrypted(recorder));
}

// The repair report names the method and the revision; a document that
// could not be decrypted is partial at most, and failed when its pages stood
// in its encrypted object streams.
TEST_F(EncryptedRepair, TheReportTellsWhatWasDecrypted) {
  const struct {
    const Method& method;
    const char* user;
    Layout layout;
    const char* decryption;
    const char* verdict;
  } cases[] = {
      {kMethods[0], "", Layout::kClassic,
       R"("encrypted":true,"decrypted":true,"method":"RC4-40","revision":2)", "intact"},
      {kMethods[1], kUser, Layout::kObjectStreams,
       R"("encrypted":true,"decrypted":true,"method":"RC4-128","revision":3)", "intact"},
      {kMethods[3], "", Layout::kObjectStreams,
       R"("encrypted":true,"decrypted":true,"method":"AES-128","revision":4)", "intact"},
      {kMethods[5], kUser, Layout::kClassic,
       R"("encrypted":true,"decrypted":true,"method":"AES-256","revision":5)", "intact"},
      {kMethods[2], kUser, Layout::kClassic,
       R"("encrypted":true,"decrypted":false,"method":"AES-128","revision":4)", "partial"},
      {kMethods[2], kUser, Layout::kObjectStreams,
       R"("encrypted":true,"decrypted":false,"method":"AES-128","revision":4)", "failed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.method.name) + " " + c.verdict);
    Recorder recorder;
    if (std::string(c.verdict) == "intact") recorder.passwords = {kUser};
    Repair(Encrypt(c.method, c.user, c.layout), recorder);
    ASSERT_EQ(recorder.reports.size(), 1u);
    const std::string& report = recorder.reports[0];
    EXPECT_NE(report.find(std::string("\"decryption\":{") + c.decryption + "}"), std::string::npos) << report;
    EXPECT_NE(report.find(std::string("\"verdict\":\"") + c.verdict + "\""), std::string::npos) << report;
  }
}

// A text-mode transfer turned every LF into CR LF, inside the encrypted data
// too: the conversion is undone before the data is decrypted. qpdf's fixed
// identifier and initialisation vectors make the encrypted bytes the same on
// every run.
TEST_F(EncryptedRepair, ALineEndConversionIsUndoneBeforeDecrypting) {
  for (const Method& method : {kMethods[1], kMethods[2]}) {
    SCOPED_TRACE(method.name);
    const fs::path encrypted = m_sources / "fixed.pdf";
    std::vector<std::string> argv{"qpdf",
                                  "--allow-weak-crypto",
                                  "--static-id",
                                  "--static-aes-iv",
                                  "--object-streams=disable",
                                  "--compress-streams=n",
                                  "--encrypt",
                                  "",
                                  kOwner};
    argv.insert(argv.end(), method.qpdfArgs.begin(), method.qpdfArgs.end());
    argv.insert(argv.end(), {"--", (m_sources / "plain.pdf").string(), encrypted.string()});
    const ProcessResult r = RunProcess(argv);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string converted = std::regex_replace(ReadFile(encrypted), std::regex("\n"), "\r\n");
    Recorder recorder;
    const fs::path repaired = Repair(WriteSource(converted), recorder);
    EXPECT_EQ(m_result, 1);
    ASSERT_EQ(recorder.reports.size(), 1u);
    EXPECT_EQ(recorder.reports[0].find("\"lineEndConversions\":0"), std::string::npos) << recorder.reports[0];
    ExpectPagesInOrder(DecryptedTexts(repaired, ""));
  }
}

std::string Without(const std::string& bytes, const std::regex& part) {
  return std::regex_replace(bytes, part, "");
}

// Damage takes the file identifier with the cross-reference data: revision 6
// does not need it, revisions 2 to 4 do.
TEST_F(EncryptedRepair, DamageThatTakesTheFileIdentifierLeavesOnlyRevisionSixReadable) {
  const std::regex xrefStream("[0-9]+ 0 obj\n<< /Type /XRef[^]*?endobj\n");
  const std::regex trailer("trailer *\n?<<[^]*?>>\n");
  for (const Method& method : {kMethods[2], kMethods[4]}) {
    for (const bool classic : {false, true}) {
      SCOPED_TRACE(std::string(method.name) +
                   (classic ? " trailer removed" : " cross-reference stream removed"));
      const std::string intact =
          ReadFile(Encrypt(method, "", classic ? Layout::kClassic : Layout::kObjectStreams));
      const std::string damaged = Without(intact, classic ? trailer : xrefStream);
      ASSERT_NE(damaged, intact);
      Recorder recorder;
      const fs::path repaired = Repair(WriteSource(damaged), recorder);
      ASSERT_FALSE(repaired.empty());
      if (method.revision == 6) {
        EXPECT_EQ(m_result, 1);
        EXPECT_FALSE(SaysNotDecrypted(recorder));
        ExpectPagesInOrder(DecryptedTexts(repaired, ""));
      } else {
        EXPECT_EQ(m_result, 0);
        EXPECT_TRUE(SaysNotDecrypted(recorder));
      }
    }
  }
}

// The objects of a document in the order its object streams come last in,
// before the cross-reference stream: the encryption dictionary, the page
// contents, then the object streams with the catalog, the page tree and the
// pages. Returns the bytes up to the end of the last object stream.
std::string CutBehindTheObjectStreams(const std::string& bytes) {
  const std::regex object("[0-9]+ 0 obj\n[^]*?\nendobj\n");
  std::string first, streams;
  for (auto it = std::sregex_iterator(bytes.begin(), bytes.end(), object); it != std::sregex_iterator();
       ++it) {
    const std::string text = it->str();
    if (text.find("/Type /ObjStm") != std::string::npos) {
      streams += text;
    } else if (text.find("/Type /XRef") == std::string::npos) {
      first += text;
    }
  }
  return bytes.substr(0, bytes.find('\n', bytes.find('\n') + 1) + 1) + first + streams;
}

// Cut behind the last object stream, the cross-reference stream and its
// "/ID" are gone: revision 6 keeps every page, revision 4 cannot be
// decrypted. A linearized document names its encryption at its start, so
// revision 4 opens there, and the first page, which stands before the cut,
// survives.
TEST_F(EncryptedRepair, TruncatedAfterTheLastObjectStreamEveryPageThatSurvives) {
  for (const Method& method : {kMethods[2], kMethods[4]}) {
    SCOPED_TRACE(method.name);
    Recorder recorder;
    const fs::path repaired =
        Repair(WriteSource(CutBehindTheObjectStreams(ReadFile(Encrypt(method, "")))), recorder);
    ASSERT_FALSE(repaired.empty());
    if (method.revision == 6) {
      EXPECT_EQ(m_result, 1);
      ExpectPagesInOrder(DecryptedTexts(repaired, ""));
    } else {
      EXPECT_EQ(m_result, 0);
      EXPECT_TRUE(SaysNotDecrypted(recorder));
    }

    const std::string linearized = ReadFile(Encrypt(method, "", Layout::kLinearized));
    const size_t cut = linearized.find("endobj\n", linearized.rfind("/Type /ObjStm")) + 7;
    Recorder linearizedRecorder;
    const fs::path repairedLinearized = Repair(WriteSource(linearized.substr(0, cut)), linearizedRecorder);
    EXPECT_EQ(m_result, 1);
    EXPECT_FALSE(SaysNotDecrypted(linearizedRecorder));
    const fs::path decrypted = m_sources / "decrypted.pdf";
    ASSERT_EQ(RunProcess({"qpdf", "--decrypt", repairedLinearized.string(), decrypted.string()}).exitCode, 0);
    EXPECT_GE(PdfInfoPages(decrypted), 1);
    EXPECT_NE(PageText(decrypted, 1).find("Page 1"), std::string::npos);
  }
}

}  // namespace
}  // namespace quillon::testing
