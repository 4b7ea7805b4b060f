// The `quillon` command from its arguments to its exit status.
#pragma once

namespace quillon::cli {

constexpr int kExitRepaired = 0;  // complete repair, document in place
constexpr int kExitFailed = 1;    // the repair or its placement failed, or was stopped
constexpr int kExitUsage = 2;     // the command line cannot be carried out as given

int Run(int argc, char** argv);

}  // namespace quillon::cli
