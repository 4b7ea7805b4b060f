#include "Program.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Console.h"
#include "EngineCall.h"
#include "Language.h"
#include "Options.h"
#include "StopRequest.h"
#include "TargetName.h"
#include "Utf16.h"
#include "placement/Placement.h"

namespace quillon::cli {

namespace {

int UsageError(const std::string& reason) {
  std::fprintf(stderr, "quillon: %s\nTry 'quillon --help' for more information.\n", reason.c_str());
  return kExitUsage;
}

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

// Runs the engine and places its file; the engine's file is deleted on every
// way out.
int Repair(const Options& options, const std::string& destination, const RepairRequest& request) {
  PasswordSource password(options.password, options.source);
  if (std::optional<std::string> error = password.Load()) {
    Console(options.quiet).Error(*error);
    return kExitUsage;
  }
  Console console(options.quiet, &password);
  InstallStopHandlers();
  RepairOutcome outcome = CallEngine(request, console);
  std::string placementError;
  bool placed = false;
  if (outcome.complete && !outcome.outputFile.empty() && !StopRequested()) {
    placementError = placement::PlaceDocument(outcome.outputFile, destination);
    placed = placementError.empty();
  }
  if (outcome.outputCreated) placement::RemoveEngineFile(outcome.outputFile);
  console.Finish();

  if (placed) {
    console.Info("Repaired document written to " + Quoted(destination) + ".");
    return kExitRepaired;
  }
  if (StopRequested()) {
    console.Error("stopped; " + Quoted(destination) + " was not written");
  } else if (!placementError.empty()) {
    console.Error(placementError + "; " + Quoted(destination) + " was not written");
  } else {
    console.Error("the repair of " + Quoted(options.source) + " did not complete; " + Quoted(destination) +
                  " was not written");
  }
  return kExitFailed;
}

}  // namespace

int Run(int argc, char** argv) {
  std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  ParsedOptions parsed = ParseOptions(args);
  // The options hold copies of their words now; argv's views are not used again.
  HidePasswordArguments(argc, argv);
  if (!parsed.error.empty()) return UsageError(parsed.error);
  const Options& options = parsed.options;
  if (options.action == Action::kShowHelp) {
    std::fputs(HelpText().c_str(), stdout);
    return kExitRepaired;
  }
  if (options.action == Action::kShowVersion) {
    std::fputs(VersionText().c_str(), stdout);
    return kExitRepaired;
  }

  std::string destination = ResolveDestination(options.source, options.destination);
  std::optional<std::u16string> source16 = Utf8ToUtf16(options.source);
  std::optional<std::u16string> destination16 = Utf8ToUtf16(destination);
  if (!source16) return UsageError("the source name " + Quoted(options.source) + " is not valid UTF-8");
  if (!destination16)
    return UsageError("the destination name " + Quoted(destination) + " is not valid UTF-8");
  if (placement::IsSameFile(options.source, destination))
    return UsageError("the destination " + Quoted(destination) +
                      " is the source file itself; name another one with -o");

  return Repair(options, destination,
                RepairRequest{*source16, *destination16, LanguageIdFromEnvironment(), options.versionIndex,
                              options.decrypt ? REPAIR_FLAG_DECRYPT : 0u});
}

}  // namespace quillon::cli
