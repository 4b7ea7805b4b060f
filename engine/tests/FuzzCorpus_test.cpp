// Every document of the fuzzing corpus repaired through libQuillon.so: what
// the engine writes in full must have a cross-reference table, a trailer and
// a page tree that qpdf accepts without a word. What damaged objects carry
// into the output (streams of a wrong length, contents that are no stream)
// may still draw warnings about those objects.
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PdfTools.h"
#include "RepairCall.h"

namespace quillon::testing {
namespace {

namespace fs = std::filesystem;

// What qpdf says about the structure the engine builds itself.
const std::regex kStructureComplaint(
    "xref|cross-reference|trailer|startxref|header|damaged|page tree|/Pages|/Kids|/Parent|/Type key|loop",
    std::regex::icase);

TEST(FuzzCorpus, CompleteRepairsHaveASoundStructure) {
  ScopedTmpDir tmp;
  int nComplete = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(QUILLON_FUZZ_CORPUS)) {
    Recorder recorder;
    const RepairOptionsStruct options{0, 1033, 4};
    const int32_t nResult = CallRunRepair(ToUtf16(entry.path().string()), &options, &recorder);
    const std::vector<std::string> files = recorder.Texts(CB_OUTPUT_FILE);
    if (nResult == 1 && files.size() == 1) {
      ++nComplete;
      const QpdfVerdict verdict = QpdfCheck(files[0]);
      EXPECT_FALSE(std::regex_search(verdict.report, kStructureComplaint)) << entry.path().filename() << ":\n"
                                                                           << verdict.report;
    }
    for (const std::string& file : files) fs::remove(file);
  }
  EXPECT_GT(nComplete, 0);
}

}  // namespace
}  // namespace quillon::testing
