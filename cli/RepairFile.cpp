#include "RepairFile.h"

#include <optional>

#include "Options.h"
#include "StandardStreams.h"
#include "StopRequest.h"
#include "pathname/PathName.h"
#include "placement/Placement.h"

namespace quillon::cli {

namespace {

RepairReport Report(RepairResult result, std::string reason) { return {result, std::move(reason), {}, {}}; }

}  // namespace

uint32_t EngineFlags(const Options& options) { return options.decrypt ? REPAIR_FLAG_DECRYPT : 0u; }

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
                               task.langId, task.versionIndex, task.flags},
                 observer);
  std::optional<EngineReport> engine;
  if (!outcome.report.empty()) engine = ReadEngineReport(outcome.report);
  RepairReport report;
  if (StopRequested()) {
    report = Report(RepairResult::kStopped, "stopped");
  } else if (!outcome.complete || outcome.outputFile.empty()) {
    // The engine's own line says so too, but not with --quiet.
    const bool locked = engine && engine->encrypted && !engine->decrypted;
    report =
        Report(RepairResult::kFailed, "the repair of " + Shown(task.source, true) + " did not complete" +
                                          (locked ? ": the document is encrypted and could not be decrypted "
                                                    "(its password goes with --password or --password-file)"
                                                  : ""));
  } else if (engine && engine->verdict == Verdict::kFailed) {
    report = Report(RepairResult::kFailed, "no page of " + Shown(task.source, true) + " could be recovered");
  } else {
    error = toOutput ? CopyToStandardOutput(outcome.outputFile) : placement->Commit(outcome.outputFile);
    report = Report(error.empty() ? RepairResult::kRepaired : RepairResult::kFailed, error);
  }
  if (outcome.outputCreated) placement::RemoveEngineFile(outcome.outputFile);
  report.engineJson = std::move(outcome.report);
  report.engine = std::move(engine);
  return report;
}

}  // namespace quillon::cli
