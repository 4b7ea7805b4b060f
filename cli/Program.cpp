#include "Program.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "Batch.h"
#include "Completion.h"
#include "Console.h"
#include "Language.h"
#include "Options.h"
#include "Password.h"
#include "RepairEnd.h"
#include "RepairFile.h"
#include "ReportOutput.h"
#include "SourceList.h"
#include "StopRequest.h"
#include "TargetName.h"

namespace quillon::cli {

namespace {

// One source: the engine's log lines as they come, the summary of its report,
// then where the document went. A password the source needs beyond the one
// given is asked at the terminal.
int RepairOne(const Options& options, const std::string& source, PasswordSource& password) {
  const bool fromInput = source == kStandardStream;
  const bool toOutput = options.destination == kStandardStream;
  if (fromInput && options.destination.empty())
    return UsageError("a source read from standard input needs -o DEST (- for standard output)");
  std::string destination = toOutput ? options.destination : ResolveDestination(source, options.destination);
  if (fromInput && destination != options.destination)
    return UsageError("a source read from standard input has no name to give " + Shown(destination, false) +
                      "; name the file with -o");

  if (!fromInput) password.AllowPrompt(Shown(source, true));
  Console console(options.quiet, toOutput || options.reportFile == kStandardStream ? stderr : stdout,
                  &password);
  std::string error;
  std::optional<ReportOutput> reports = ReportOutput::Open(options.reportFile, {source, destination}, error);
  if (!reports) {
    console.Error(error);
    return kExitUsage;
  }
  InstallStopHandlers();
  RepairReport report = RepairFile(RepairTask{source, destination, LanguageIdFromEnvironment(),
                                              options.versionIndex, EngineFlags(options)},
                                   console);
  console.Finish();
  ShowReport(console, report, options.verbose);
  switch (report.result) {
    case RepairResult::kRepaired:
      console.Info("Repaired document written to " + Shown(destination, false) + ".");
      break;
    case RepairResult::kRefused:
      console.Error(report.reason);
      break;
    case RepairResult::kStopped:
    case RepairResult::kFailed:
      console.Error(report.reason + "; " + Shown(destination, false) + " was not written");
      break;
  }
  error = reports->Add(report.engineJson);
  if (error.empty()) error = reports->Finish();
  if (!error.empty()) console.Error(error);
  return error.empty() ? ExitStatus(report) : WorseExit(ExitStatus(report), kExitFailed);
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
  // The options hold copies of their words now.
  HidePasswordArguments(argc, argv, parsed.options.password);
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

  PasswordSource password(options.password);
  if (password.ReadsStandardInput() &&
      (options.listFile == kStandardStream ||
       std::find(options.sources.begin(), options.sources.end(), kStandardStream) != options.sources.end()))
    return UsageError("standard input cannot give both the password and the sources");
  std::vector<std::string> sources = options.sources;
  if (!options.listFile.empty()) {
    std::string error;
    if (!ReadSourceList(options.listFile, sources, error)) return UsageError(error);
    if (sources.empty()) return UsageError("the list " + Shown(options.listFile, true) + " names no source");
  }
  if (std::optional<std::string> error = password.Load()) {
    Console(options.quiet, stderr).Error(*error);
    return kExitUsage;
  }
  if (sources.size() == 1 && options.listFile.empty()) return RepairOne(options, sources.front(), password);
  return RepairBatch(options, sources, password);
}

}  // namespace quillon::cli
