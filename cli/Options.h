// The command line of `quillon`: what the user asked for, or why the words
// given do not form a valid request.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Password.h"

namespace quillon::cli {

// "1.4": the version the workbench sends when the user selected none.
constexpr int32_t kDefaultVersionIndex = 4;
// Repairs at once at most; far more than any machine's cores.
constexpr int kMaxJobs = 1024;
// The name that stands for standard input as a source and a list, and for
// standard output as the destination.
constexpr std::string_view kStandardStream = "-";

enum class Action { kRepair, kShowHelp, kShowVersion, kPrintCompletion };

struct Options {
  Action action = Action::kRepair;
  std::vector<std::string> sources;  // in the order given, bytes as given
  std::string listFile;              // --from-list: one source per line; empty when not given
  std::string destination;           // empty: beside each source, named from it
  int jobs = 0;                      // 0: one per core
  int32_t versionIndex = kDefaultVersionIndex;
  bool quiet = false;
  std::string reportFile;  // --report: where the engine's reports go; "-": standard output
  bool verbose = false;    // the skipped regions and the damaged pages too
  std::string shell;       // of --completion
  PasswordOption password;
  bool decrypt = false;  // an encrypted source's document is written without encryption
};

struct ParsedOptions {
  Options options;
  bool usageError = false;
  // Why: an unknown option, a missing or unwanted value (in getopt_long's
  // words, never showing the value), or a value that does not fit.
  std::string error;
};

// The arguments after the program name, read with getopt_long as GNU tools
// read theirs: bundled short options ("-qo out.pdf"), unique prefixes of long
// ones, "--output=x" and "-ox", options after operands, and "--" ending the
// options. "--help" and "--version" answer the whole line, wrong words and
// all, unless they come after "--".
ParsedOptions ParseOptions(const std::vector<std::string>& args);

// "1.0".."1.7" gives the version index 0..7.
std::optional<int32_t> VersionIndexFromText(std::string_view text);

std::string HelpText();
std::string VersionText();

}  // namespace quillon::cli
