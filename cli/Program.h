// The `quillon` command from its arguments to its exit status.
#pragma once

#include <string>

namespace quillon::cli {

constexpr int kExitRepaired = 0;  // every repair complete, every document in place
constexpr int kExitFailed = 1;    // a repair or its placement failed, or was stopped
constexpr int kExitUsage = 2;     // the command line cannot be carried out as given

int Run(int argc, char** argv);

// Prints the reason (when not empty: getopt_long prints its own) and the
// pointer to --help on standard error; returns kExitUsage.
int UsageError(const std::string& reason);

}  // namespace quillon::cli
