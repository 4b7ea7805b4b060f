#include "ReportText.h"

#include <gtest/gtest.h>

namespace quillon::cli {
namespace {

EngineReport Intact(uint64_t pages) {
  EngineReport r;
  r.verdict = Verdict::kIntact;
  r.structureRebuilt = r.catalogFound = r.pageTreeFound = true;
  r.pagesWritten = pages;
  r.pagesPromised = static_cast<int64_t>(pages);
  return r;
}

TEST(SummaryLine, SaysWhatCameBackAndWhatWasLost) {
  struct Case {
    const char* name;
    EngineReport report;
    std::string line;
  };
  EngineReport issueExample = Intact(36);
  issueExample.verdict = Verdict::kPartial;
  issueExample.skippedCount = 2;
  issueExample.unresolvedReferences = 3;

  EngineReport truncated = Intact(2);
  truncated.verdict = Verdict::kPartial;
  truncated.pagesPromised = 3;
  truncated.pagesWithoutContent = 2;

  EngineReport everything = Intact(1);
  everything.verdict = Verdict::kRepaired;
  everything.pagesPromised = -1;  // a nonsense count promises nothing
  everything.pagesWithoutContent = everything.pagesWithoutFonts = everything.pagesReattached = 1;
  everything.skippedCount = everything.unresolvedReferences = everything.unreadableSectors = 1;
  everything.damagedObjectStreams = everything.streamLengthsCorrected = 1;
  everything.lineEndConversionsUndone = everything.fontsSubstituted = everything.pageEntriesRemoved = 1;
  everything.catalogFound = everything.pageTreeFound = false;

  EngineReport plural = everything;
  plural.pagesWritten = plural.pagesWithoutContent = plural.pagesWithoutFonts = plural.pagesReattached = 2;
  plural.skippedCount = plural.unresolvedReferences = plural.unreadableSectors = 2;
  plural.damagedObjectStreams = plural.streamLengthsCorrected = 2;
  plural.lineEndConversionsUndone = plural.fontsSubstituted = plural.pageEntriesRemoved = 2;

  EngineReport unreadable;  // nothing read: no structure was looked for
  unreadable.failure = Failure::kNoObjects;
  EngineReport stopped = unreadable;
  stopped.failure = Failure::kStopped;
  stopped.skippedCount = 4;
  EngineReport noPage = Intact(0);
  noPage.verdict = Verdict::kFailed;
  noPage.pagesPromised.reset();
  noPage.pageTreeFound = false;

  const Case cases[] = {
      {"intact", Intact(3), "3 pages recovered \u2014 intact"},
      {"one page", Intact(1), "1 page recovered \u2014 intact"},
      {"the issue's example", issueExample,
       "36 pages recovered; 2 damaged regions skipped; 3 references lost \u2014 partial"},
      {"fewer than promised", truncated,
       "2 of 3 pages recovered; 2 pages without their content \u2014 partial"},
      {"one of everything", everything,
       "1 page recovered; 1 page without its content; 1 page without its fonts; 1 orphaned page reattached; "
       "1 damaged region skipped; 1 reference lost; 1 unreadable sector read as zeros; "
       "1 object stream damaged; 1 stream length corrected; 1 line-end conversion undone; "
       "1 lost font replaced by Helvetica; 1 faulty page entry removed; catalog rebuilt; page tree rebuilt "
       "\u2014 repaired"},
      {"two of everything", plural,
       "2 pages recovered; 2 pages without their content; 2 pages without their fonts; "
       "2 orphaned pages reattached; 2 damaged regions skipped; 2 references lost; "
       "2 unreadable sectors read as zeros; 2 object streams damaged; 2 stream lengths corrected; "
       "2 line-end conversions undone; 2 lost fonts replaced by Helvetica; 2 faulty page entries removed; "
       "catalog rebuilt; page tree rebuilt \u2014 repaired"},
      {"nothing readable", unreadable, "no page recovered; no PDF object could be read \u2014 failed"},
      {"stopped", stopped, "no page recovered; stopped; 4 damaged regions skipped \u2014 failed"},
      {"no page", noPage, "no page recovered; page tree rebuilt \u2014 failed"},
  };
  for (const Case& c : cases) EXPECT_EQ(SummaryLine(c.report), c.line) << c.name;
}

TEST(DetailLines, ListTheRegionsAndPagesTheReportHolds) {
  EXPECT_EQ(DetailLines(Intact(3)), std::vector<std::string>{});

  EngineReport r = Intact(5);
  r.skippedCount = 1004;
  r.skipped = {{SkippedRegion::Kind::kJunk, 100, 107, std::nullopt},
               {SkippedRegion::Kind::kBrokenObject, 200, 201, 12},
               {SkippedRegion::Kind::kBrokenObject, 300, 310, std::nullopt},
               {SkippedRegion::Kind::kCutAtBoundary, 400, 450, std::nullopt}};
  r.damagedPageCount = 3;
  r.damagedPages = {{2, false, true}, {4, true, false}, {5, false, false}};
  EXPECT_EQ(DetailLines(r), (std::vector<std::string>{
                                "Skipped regions (byte offsets in the source):",
                                "  100-107 (7 bytes): junk between objects",
                                "  200-201 (1 byte): broken object 12",
                                "  300-310 (10 bytes): broken object",
                                "  400-450 (50 bytes): string or stream cut at the next object",
                                "  and 1000 more, not listed",
                                "Damaged pages:",
                                "  page 2: content missing",
                                "  page 4: fonts missing",
                                "  page 5: content and fonts missing",
                            }));
}

TEST(PagesText, CountsAgainstThePromise) {
  EngineReport r = Intact(3);
  EXPECT_EQ(PagesText(r), "3 pages");
  r.pagesPromised = 40;
  EXPECT_EQ(PagesText(r), "3 of 40 pages");
  r.pagesPromised = 2;  // more than promised: the orphans came back too
  EXPECT_EQ(PagesText(r), "3 pages");
  r.pagesWritten = 0;
  EXPECT_EQ(PagesText(r), "no page");
}

}  // namespace
}  // namespace quillon::cli
