// How one repair ends for the user: the engine's report on the console, and
// the exit status it gives.
#pragma once

#include <string_view>

#include "Console.h"
#include "RepairFile.h"

namespace quillon::cli {

// kExitRepaired for an intact or repaired document in place, kExitPartial
// for a partial one, kExitUsage for a refused destination, else kExitFailed.
int ExitStatus(const RepairReport& report);

// The status of a run of several: a failure outweighs a partial document,
// which outweighs success; wrong usage outweighs them all.
int WorseExit(int a, int b);

// With `verbose` the report's skipped regions and damaged pages, then its
// summary line, as Info lines after `indent`. No lines when no report came;
// an error when one came that cannot be read.
void ShowReport(Console& console, const RepairReport& report, bool verbose, std::string_view indent = {});

}  // namespace quillon::cli
