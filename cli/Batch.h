// Several sources in one run.
#pragma once

#include <string>
#include <vector>

#include "Options.h"
#include "Password.h"

namespace quillon::cli {

// Repairs each source into the folder of -o (or beside itself) under the
// proposed name, each in a process of its own: the engine keeps process-wide
// state (the message language, the temporary-file counter, the object
// serial), so repairs must not share one. Up to options.jobs run at once
// (default: one per core). One line per file as it ends, with its verdict,
// then a summary; each engine report goes to --report as its file ends. A
// stop request (Ctrl+C) reaches every running repair, starts no more, and
// leaves no partial destination. The exit status is the worst of the files'
// (see WorseExit): 0 only when every file came back intact or repaired. The
// password, loaded already, is tried on every source that needs one; none is
// asked at the terminal.
int RepairBatch(const Options& options, const std::vector<std::string>& sources, PasswordSource& password);

}  // namespace quillon::cli
