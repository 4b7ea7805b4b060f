// The engine's report in the command line's words.
#pragma once

#include <string>
#include <vector>

#include "EngineReport.h"

namespace quillon::cli {

// The pages that came back: "no page", "1 page", "36 pages", or "2 of 3
// pages" when the source's own page tree promised more.
std::string PagesText(const EngineReport& report);

// One line: what came back, what was lost or mended, and the verdict, as in
// "36 pages recovered; 2 damaged regions skipped; 3 references lost — partial".
std::string SummaryLine(const EngineReport& report);

// For --verbose: the skipped regions (where, what was there) and the damaged
// pages (which, what they lack), as far as the report lists them; none when
// the lists are empty.
std::vector<std::string> DetailLines(const EngineReport& report);

}  // namespace quillon::cli
