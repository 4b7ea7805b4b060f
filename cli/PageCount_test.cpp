#include "PageCount.h"

#include <gtest/gtest.h>

#include "EngineCall.h"
#include "SampleDocument.h"
#include "TestSupport.h"
#include "pathname/PathName.h"
#include "placement/Placement.h"

namespace quillon::cli {
namespace {

namespace fs = std::filesystem;
using quillon::testing::ReadFile;
using quillon::testing::WriteFile;

class Silent : public RepairObserver {
 public:
  void OnProgress(int) override {}
  void OnLog(const std::string&) override {}
  void OnError(const std::string&) override {}
  bool ShouldStop() override { return false; }
};

// The engine's own document for `source`, copied out of its temporary folder.
std::string EngineOutput(const fs::path& source, const fs::path& copy) {
  Silent silent;
  RepairOutcome outcome = CallEngine({pathname::FromBytes(source.native()), u"", 1033, 4}, silent);
  EXPECT_TRUE(outcome.complete);
  WriteFile(copy, ReadFile(outcome.outputFile));
  placement::RemoveEngineFile(outcome.outputFile);
  return ReadFile(copy);
}

TEST(CountPages, ReadsTheEnginesDocuments) {
  quillon::testing::ScopedTmpDir tmp;
  quillon::testing::TempDir dir;
  WriteFile(dir / "sample.pdf", quillon::testing::MakeSampleDocument().bytes);
  WriteFile(dir / "large.pdf", quillon::testing::MakeLargeDocument(20000));
  EngineOutput(dir / "sample.pdf", dir / "sample_fixed.pdf");
  const std::string large = EngineOutput(dir / "large.pdf", dir / "large_fixed.pdf");
  EXPECT_EQ(CountPages(dir / "sample_fixed.pdf"), quillon::testing::kSamplePages);
  EXPECT_EQ(CountPages(dir / "large_fixed.pdf"), quillon::testing::kSamplePages);

  // Anything else gives no count, rather than a wrong one.
  WriteFile(dir / "cut.pdf", large.substr(0, large.size() / 2));
  WriteFile(dir / "empty.pdf", "");
  for (const char* name : {"sample.pdf", "cut.pdf", "empty.pdf", "missing.pdf"})
    EXPECT_EQ(CountPages(dir / name), -1) << name;
}

}  // namespace
}  // namespace quillon::cli
