// One call of the engine's entry point, as the workbench makes it: the
// argument and options records, the mask, and a callback that hands every
// message to an observer.
#pragma once

#include <cstdint>
#include <string>

namespace quillon::cli {

// Receives the engine's messages during the call, on the calling thread.
class RepairObserver {
 public:
  virtual ~RepairObserver() = default;
  virtual void OnProgress(int percent) = 0;
  virtual void OnLog(const std::string& line) = 0;
  // Each failure once: the alert that repeats an error for a message box is
  // not passed on.
  virtual void OnError(const std::string& text) = 0;
  // Asked for every token read and every object written, so it must be cheap.
  virtual bool ShouldStop() = 0;
};

struct RepairRequest {
  std::u16string source;
  std::u16string destination;  // handed over as the workbench does; the engine does not use it
  uint16_t langId;
  int32_t versionIndex;
};

struct RepairOutcome {
  bool complete = false;   // the engine's file holds a complete document
  std::string outputFile;  // the engine's own file (its name's bytes), empty when it reported none
  // The engine reached its reading stage, which it does only after creating
  // its file. When it did not, the reported name may belong to someone else.
  bool outputCreated = false;
};

RepairOutcome CallEngine(const RepairRequest& request, RepairObserver& observer);

}  // namespace quillon::cli
