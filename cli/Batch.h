// Several sources in one run.
#pragma once

#include <string>
#include <vector>

#include "Options.h"

namespace quillon::cli {

// Repairs each source into the folder of -o (or beside itself) under the
// proposed name, each in a process of its own: the engine keeps process-wide
// state (the message language, the temporary-file counter, the object
// serial), so repairs must not share one. Up to options.jobs run at once
// (default: one per core). One line per file as it ends, then a summary. A
// stop request (Ctrl+C) reaches every running repair, starts no more, and
// leaves no partial destination. The exit status: 0 only when every file was
// repaired.
int RepairBatch(const Options& options, const std::vector<std::string>& sources);

}  // namespace quillon::cli
