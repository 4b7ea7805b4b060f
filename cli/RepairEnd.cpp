#include "RepairEnd.h"

#include <string>

#include "Program.h"
#include "ReportText.h"

namespace quillon::cli {

namespace {

int Severity(int status) {
  switch (status) {
    case kExitRepaired:
      return 0;
    case kExitPartial:
      return 1;
    case kExitFailed:
      return 2;
    default:
      return 3;
  }
}

}  // namespace

int ExitStatus(const RepairReport& report) {
  switch (report.result) {
    case RepairResult::kRepaired:
      return report.engine && report.engine->verdict == Verdict::kPartial ? kExitPartial : kExitRepaired;
    case RepairResult::kRefused:
      return kExitUsage;
    case RepairResult::kFailed:
    case RepairResult::kStopped:
      break;
  }
  return kExitFailed;
}

int WorseExit(int a, int b) { return Severity(a) >= Severity(b) ? a : b; }

void ShowReport(Console& console, const RepairReport& report, bool verbose, std::string_view indent) {
  if (report.engineJson.empty()) return;
  if (!report.engine) {
    console.Error("the engine's repair report cannot be read");
    return;
  }
  const std::string prefix(indent);
  if (verbose) {
    for (const std::string& line : DetailLines(*report.engine)) console.Info(prefix + line);
  }
  console.Info(prefix + SummaryLine(*report.engine));
}

}  // namespace quillon::cli
