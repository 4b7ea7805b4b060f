#include "io/RepairReport.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

// A report of three pages whose catalog and page tree were found: intact
// until something says otherwise.
CRepairReport WholeDocument() {
  CRepairReport report;
  report.nPages = 3;
  report.nPagesPromised = 3;
  report.bCatalogFound = true;
  report.bPageTreeFound = true;
  return report;
}

TEST(RepairReportVerdict, WhatMakesARepairPartial) {
  EXPECT_EQ(WholeDocument().GetVerdict(), CRepairReport::CVerdict::kIntact);
  CRepairReport ended = WholeDocument();
  // An error ended the reading: what stood after it is not known, even
  // though every promised page came back.
  ended.bReadingEnded = true;
  EXPECT_EQ(ended.GetVerdict(), CRepairReport::CVerdict::kPartial);
  CRepairReport fewer = WholeDocument();
  fewer.nPagesPromised = 4;
  EXPECT_EQ(fewer.GetVerdict(), CRepairReport::CVerdict::kPartial);
  CRepairReport none = WholeDocument();
  none.nPages = 0;
  none.bReadingEnded = true;
  EXPECT_EQ(none.GetVerdict(), CRepairReport::CVerdict::kFailed);
}

}  // namespace
}  // namespace quillon
