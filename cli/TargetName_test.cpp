#include "TargetName.h"

#include <gtest/gtest.h>

#include "TestSupport.h"

namespace quillon::cli {
namespace {

TEST(TargetFileName, FixedGoesBeforeTheExtension) {
  const std::pair<std::string, std::string> cases[] = {
      {"/docs/Report.PDF", "/docs/Report_fixed.PDF"},
      {"/docs.old/Report", "/docs.old/Report_fixed"},
      {"a.b.pdf", "a.b_fixed.pdf"},
      {"a", "a_fixed"},
      {"dir/.pdf", "dir/_fixed.pdf"},
      {"a.", "a_fixed."},
  };
  for (const auto& [source, target] : cases) EXPECT_EQ(TargetFileName(source), target) << source;
}

TEST(ResolveDestination, AFolderReceivesTheProposedName) {
  quillon::testing::TempDir dir;
  EXPECT_EQ(ResolveDestination("/in/a.pdf", ""), "/in/a_fixed.pdf");
  EXPECT_EQ(ResolveDestination("/in/a.pdf", "/out/b.pdf"), "/out/b.pdf");
  EXPECT_EQ(ResolveDestination("/in/a.pdf", dir.path().string()), (dir / "a_fixed.pdf").string());
  EXPECT_EQ(ResolveDestination("/in/a.pdf", "missing/"), "missing/a_fixed.pdf");
}

}  // namespace
}  // namespace quillon::cli
