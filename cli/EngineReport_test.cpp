#include "EngineReport.h"

#include <string>

#include <gtest/gtest.h>

namespace quillon::cli {
namespace {

// A report as the engine writes it, with something in every list.
const std::string kReport =
    R"({"version":1,"source":"/docs/caf\u00e9.pdf","verdict":"partial","failure":"none","bytesRead":9000,)"
    R"("unreadableSectors":{"count":2,"items":[{"offset":512,"length":512},{"offset":4096,"length":512}]},)"
    R"("objects":{"filed":12,"superseded":1,"fromObjectStreams":0,"damagedObjectStreams":1},)"
    R"("skipped":{"count":1500,"items":[{"kind":"junk","start":100,"end":107},)"
    R"({"kind":"brokenObject","start":200,"end":300,"object":12},{"kind":"brokenObject","start":300,"end":310},)"
    R"({"kind":"cutAtBoundary","start":400,"end":450}]},)"
    R"("unresolvedReferences":{"count":3,"items":[{"object":40,"generation":0}]},)"
    R"("structure":{"rebuilt":true,"catalogFound":false,"pageTreeFound":true},)"
    R"("pages":{"written":2,"promised":-3,"reattached":1,"withoutContent":1,"withoutFonts":1,)"
    R"("damaged":{"count":2,"items":[{"page":1,"content":false,"fonts":true},)"
    R"({"page":2,"content":true,"fonts":false}]}},)"
    R"("corrections":{"streamLengths":4,"lineEndConversions":5,"fontsSubstituted":6,"pageEntries":7},)"
    R"("decryption":{"encrypted":true,"decrypted":false}})";

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(ReadEngineReport, EveryFieldTheCommandLineTells) {
  std::optional<EngineReport> r = ReadEngineReport(kReport);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->verdict, Verdict::kPartial);
  EXPECT_EQ(r->failure, Failure::kNone);
  EXPECT_EQ(r->unreadableSectors, 2u);
  EXPECT_EQ(r->damagedObjectStreams, 1u);
  EXPECT_EQ(r->skippedCount, 1500u);
  ASSERT_EQ(r->skipped.size(), 4u);
  EXPECT_EQ(r->skipped[0].kind, SkippedRegion::Kind::kJunk);
  EXPECT_EQ(r->skipped[0].start, 100u);
  EXPECT_EQ(r->skipped[0].end, 107u);
  EXPECT_EQ(r->skipped[0].object, std::nullopt);
  EXPECT_EQ(r->skipped[1].kind, SkippedRegion::Kind::kBrokenObject);
  EXPECT_EQ(r->skipped[1].object, 12u);
  EXPECT_EQ(r->skipped[2].object, std::nullopt);
  EXPECT_EQ(r->skipped[3].kind, SkippedRegion::Kind::kCutAtBoundary);
  EXPECT_EQ(r->unresolvedReferences, 3u);
  EXPECT_TRUE(r->structureRebuilt);
  EXPECT_FALSE(r->catalogFound);
  EXPECT_TRUE(r->pageTreeFound);
  EXPECT_EQ(r->pagesWritten, 2u);
  EXPECT_EQ(r->pagesPromised, -3);
  EXPECT_EQ(r->pagesReattached, 1u);
  EXPECT_EQ(r->pagesWithoutContent, 1u);
  EXPECT_EQ(r->pagesWithoutFonts, 1u);
  EXPECT_EQ(r->damagedPageCount, 2u);
  ASSERT_EQ(r->damagedPages.size(), 2u);
  EXPECT_EQ(r->damagedPages[0].page, 1u);
  EXPECT_FALSE(r->damagedPages[0].content);
  EXPECT_TRUE(r->damagedPages[0].fonts);
  EXPECT_FALSE(r->damagedPages[1].fonts);
  EXPECT_EQ(r->streamLengthsCorrected, 4u);
  EXPECT_EQ(r->lineEndConversionsUndone, 5u);
  EXPECT_EQ(r->fontsSubstituted, 6u);
  EXPECT_EQ(r->pageEntriesRemoved, 7u);
  EXPECT_TRUE(r->encrypted);
  EXPECT_FALSE(r->decrypted);

  r = ReadEngineReport(Replaced(kReport, R"("promised":-3,)", ""));
  ASSERT_TRUE(r) << "a tree without a count promises nothing";
  EXPECT_EQ(r->pagesPromised, std::nullopt);
  const std::pair<const char*, Failure> failures[] = {
      {"noObjects", Failure::kNoObjects}, {"stopped", Failure::kStopped}, {"error", Failure::kError}};
  for (const auto& [name, failure] : failures) {
    r = ReadEngineReport(
        Replaced(kReport, R"("failure":"none")", std::string("\"failure\":\"") + name + "\""));
    ASSERT_TRUE(r) << name;
    EXPECT_EQ(r->failure, failure);
  }
}

TEST(ReadEngineReport, RefusesWhatIsNoReportOfThisVersion) {
  const std::pair<const char*, const char*> changes[] = {
      {R"("version":1)", R"("version":2)"},
      {R"("verdict":"partial")", R"("verdict":"fine")"},
      {R"("failure":"none")", R"("failure":1)"},
      {R"("kind":"junk")", R"("kind":"noise")"},
      {R"("start":100,"end":107)", R"("start":107,"end":100)"},
      {R"("object":12)", R"("object":"12")"},
      {R"("written":2)", R"("written":-2)"},
      {R"("promised":-3)", R"("promised":3.5)"},
      {R"("rebuilt":true)", R"("rebuilt":1)"},
      {R"("pageEntries":7)", R"("pageEntriez":7)"},
      {R"("damaged":{"count":2,"items":[)", R"("damaged":{"count":2,"items":7,"more":[)"},
      {R"(,"fonts":false})", "}"},
      {R"("skipped":{"count":1500)", R"("skipped":{"count":"1500")"},
  };
  for (const auto& [from, to] : changes) {
    SCOPED_TRACE(to);
    EXPECT_FALSE(ReadEngineReport(Replaced(kReport, from, to)));
  }
  EXPECT_FALSE(ReadEngineReport(kReport.substr(0, kReport.size() - 1)));
  EXPECT_FALSE(ReadEngineReport("[]"));
}

}  // namespace
}  // namespace quillon::cli
