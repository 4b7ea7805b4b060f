#include "RepairFile.h"

#include <optional>

#include "Options.h"
#include "PageCount.h"
#include "StandardStreams.h"
#include "StopRequest.h"
#include "pathname/PathName.h"
#include "placement/Placement.h"

namespace quillon::cli {

namespace {

RepairReport Report(RepairResult result, std::string reason) { return {result, std::move(reason), -1}; }

}  // namespace

std::string Shown(const std::string& name, bool isSource) {
  if (name == kStandardStream) return isSource ? "standard input" : "standard output";
  return "'" + pathname::DisplayBytes(name) + "'";
}

RepairReport RepairFile(const RepairTask& task, RepairObserver& observer) {
  const bool fromInput = task.source == kStandardStream;
  const bool toOutput = task.destination == kStandardStream;
  if (!fromInput && !toOutput && placement::IsSameFile(task.source, task.destination))
    return Report(RepairResult::kRefused,
                  "the destination " + Shown(task.destination, false) + " is the source file itself");

  std::string error;
  std::optional<placement::Placement> placement;
  if (!toOutput) {
    placement = placement::Placement::Prepare(task.destination, error);
    if (!placement) return Report(RepairResult::kRefused, error);
  }
  std::optional<placement::TempFile> spool;
  if (fromInput) {
    spool = SpoolStandardInput(error);
    if (!spool) return Report(StopRequested() ? RepairResult::kStopped : RepairResult::kFailed, error);
  }

  const std::string source = spool ? spool->OpenName().string() : task.source;
  RepairOutcome outcome =
      CallEngine(RepairRequest{pathname::FromBytes(source), pathname::FromBytes(task.destination),
                               task.langId, task.versionIndex},
                 observer);
  RepairReport report;
  if (StopRequested()) {
    report = Report(RepairResult::kStopped, "stopped");
  } else if (!outcome.complete || outcome.outputFile.empty()) {
    report = Report(RepairResult::kFailed, "the repair of " + Shown(task.source, true) + " did not complete");
  } else {
    error = toOutput ? CopyToStandardOutput(outcome.outputFile) : placement->Commit(outcome.outputFile);
    report = error.empty() ? RepairReport{RepairResult::kRepaired, {}, CountPages(outcome.outputFile)}
                           : Report(RepairResult::kFailed, error);
  }
  if (outcome.outputCreated) placement::RemoveEngineFile(outcome.outputFile);
  return report;
}

}  // namespace quillon::cli
