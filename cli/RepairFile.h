// One repair from its source to its destination, with every check that can
// be made before the engine runs made first.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "EngineCall.h"
#include "EngineReport.h"

namespace quillon::cli {

struct RepairTask {
  std::string source;       // the name's bytes; "-": standard input
  std::string destination;  // resolved (a file, not a folder); "-": standard output
  uint16_t langId;
  int32_t versionIndex;
  uint32_t flags;  // REPAIR_FLAG_...
};

struct Options;
// The engine's option bits that the options ask for.
uint32_t EngineFlags(const Options& options);

enum class RepairResult {
  kRepaired,  // complete or partial, and the document is in place
  kRefused,   // the destination cannot take the document; nothing was repaired
  kFailed,    // the repair, reading standard input or the placement failed
  kStopped,   // a stop was asked for
};

struct RepairReport {
  RepairResult result = RepairResult::kFailed;
  std::string reason;                  // for anything but kRepaired, in the program's words
  std::string engineJson;              // the engine's repair report as it came; empty when none came
  std::optional<EngineReport> engine;  // what it says, when it could be read
};

// Refuses a destination that is the source itself or that the placement
// cannot take (see placement::Placement::Prepare) before anything else, then
// reads standard input when it is the source, runs the engine, and puts its
// document in place or on standard output, unless the engine's report says
// that no page came back: an empty document is no repair. The engine's own
// file is deleted on every way out. The engine's messages go to `observer`.
RepairReport RepairFile(const RepairTask& task, RepairObserver& observer);

// A name for messages, quoted: "'report.pdf'", "standard input".
std::string Shown(const std::string& name, bool isSource);

}  // namespace quillon::cli
