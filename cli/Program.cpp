#include "Program.h"

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "Batch.h"
#include "Completion.h"
#include "Console.h"
#include "Language.h"
#include "Options.h"
#include "RepairFile.h"
#include "SourceList.h"
#include "StopRequest.h"
#include "TargetName.h"

namespace quillon::cli {

namespace {

// One source: the engine's log lines as they come, then where the document went.
int RepairOne(const Options& options, const std::string& source) {
  const bool fromInput = source == kStandardStream;
  const bool toOutput = options.destination == kStandardStream;
  if (fromInput && options.destination.empty())
    return UsageError("a source read from standard input needs -o DEST (- for standard output)");
  std::string destination = toOutput ? options.destination : ResolveDestination(source, options.destination);
  if (fromInput && destination != options.destination)
    return UsageError("a source read from standard input has no name to give " + Shown(destination, false) +
                      "; name the file with -o");

  Console console(options.quiet, toOutput ? stderr : stdout);
  InstallStopHandlers();
  RepairReport report =
      RepairFile(RepairTask{source, destination, LanguageIdFromEnvironment(), options.versionIndex}, console);
  console.Finish();
  const std::string notWritten = "; " + Shown(destination, false) + " was not written";
  switch (report.result) {
    case RepairResult::kRepaired:
      console.Info("Repaired document written to " + Shown(destination, false) + ".");
      return kExitRepaired;
    case RepairResult::kRefused:
      console.Error(report.reason);
      return kExitUsage;
    case RepairResult::kStopped:
    case RepairResult::kFailed:
      break;
  }
  console.Error(report.reason + notWritten);
  return kExitFailed;
}

}  // namespace

int UsageError(const std::string& reason) {
  if (!reason.empty()) std::fprintf(stderr, "quillon: %s\n", reason.c_str());
  std::fputs("Try 'quillon --help' for more information.\n", stderr);
  return kExitUsage;
}

int Run(int argc, char** argv) {
  // A closed pipe on standard output is a write error to report, not a
  // reason to die with the engine's file left behind.
  std::signal(SIGPIPE, SIG_IGN);

  ParsedOptions parsed = ParseOptions(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
  if (parsed.usageError) return UsageError(parsed.error);
  const Options& options = parsed.options;
  switch (options.action) {
    case Action::kShowHelp:
      std::fputs(HelpText().c_str(), stdout);
      return kExitRepaired;
    case Action::kShowVersion:
      std::fputs(VersionText().c_str(), stdout);
      return kExitRepaired;
    case Action::kPrintCompletion:
      std::fputs(CompletionScript().c_str(), stdout);
      return kExitRepaired;
    case Action::kRepair:
      break;
  }

  std::vector<std::string> sources = options.sources;
  if (!options.listFile.empty()) {
    std::string error;
    if (!ReadSourceList(options.listFile, sources, error)) return UsageError(error);
    if (sources.empty()) return UsageError("the list " + Shown(options.listFile, true) + " names no source");
  }
  if (sources.size() == 1 && options.listFile.empty()) return RepairOne(options, sources.front());
  return RepairBatch(options, sources);
}

}  // namespace quillon::cli
