// One repair from its source to its destination, with every check that can
// be made before the engine runs made first.
#pragma once

#include <cstdint>
#include <string>

#include "EngineCall.h"

namespace quillon::cli {

struct RepairTask {
  std::string source;       // the name's bytes; "-": standard input
  std::string destination;  // resolved (a file, not a folder); "-": standard output
  uint16_t langId;
  int32_t versionIndex;
};

enum class RepairResult {
  kRepaired,  // complete, and the document is in place
  kRefused,   // the destination cannot take the document; nothing was repaired
  kFailed,    // the repair, reading standard input or the placement failed
  kStopped,   // a stop was asked for
};

struct RepairReport {
  RepairResult result = RepairResult::kFailed;
  std::string reason;  // for anything but kRepaired, in the program's words
  int pages = -1;      // of the repaired document, -1 when unknown
};

// Refuses a destination that is the source itself or that the placement
// cannot take (see placement::Placement::Prepare) before anything else, then
// reads standard input when it is the source, runs the engine, and puts its
// document in place or on standard output. The engine's own file is deleted
// on every way out. The engine's messages go to `observer`.
RepairReport RepairFile(const RepairTask& task, RepairObserver& observer);

// A name for messages, quoted: "'report.pdf'", "standard input".
std::string Shown(const std::string& name, bool isSource);

}  // namespace quillon::cli
