#include "EngineCall.h"

#include <cstring>

#include "pathname/PathName.h"
#include "quillon/RepairApi.h"

namespace quillon::cli {

namespace {

// What the callback needs: the observer, and the outcome it fills in.
struct CallState {
  RepairObserver& observer;
  RepairOutcome& outcome;
  bool logSeen = false;
  int lastPercent = -1;  // the engine repeats a percentage many times; the display takes each once
};

// Texts may hold file names that are not UTF-8; they show with "\xNN".
std::string Shown(const void* text) { return pathname::ToDisplay(static_cast<const char16_t*>(text)); }

int32_t OnEngineMessage(int32_t code, const void* data, void* user) {
  auto& state = *static_cast<CallState*>(user);
  switch (code) {
    case CB_PROGRESS: {
      const uint8_t percent = *static_cast<const uint8_t*>(data);
      if (percent != state.lastPercent) state.observer.OnProgress(percent);
      state.lastPercent = percent;
      break;
    }
    case CB_QUERY_STOP:
      return state.observer.ShouldStop() ? 1 : 0;
    case CB_LOG:
      state.logSeen = true;
      state.observer.OnLog(Shown(data));
      break;
    case CB_ERROR:
      state.observer.OnError(Shown(data));
      break;
    case CB_OUTPUT_FILE:
      state.outcome.outputFile = pathname::ToBytes(static_cast<const char16_t*>(data));
      state.outcome.outputCreated = state.logSeen;
      break;
    default:  // CB_STARTED names the source we gave; CB_ALERT repeats a CB_ERROR
      break;
  }
  return 0;
}

}  // namespace

RepairOutcome CallEngine(const RepairRequest& request, RepairObserver& observer) {
  RepairOutcome outcome;
  CallState state{observer, outcome};
  RepairOptionsStruct options{};
  options.langId = request.langId;
  options.versionIndex = request.versionIndex;

  RepairArgs args{};
  args.sourcePath = request.source.c_str();
  args.options = &options;
  args.destinationPath = request.destination.c_str();
  args.callback = &OnEngineMessage;
  args.user = &state;
  unsigned char masked[sizeof args];
  std::memcpy(masked, &args, sizeof args);
  for (unsigned char& b : masked) b ^= ARGS_MASK;

  outcome.complete = RunRepair(masked) == 1;
  return outcome;
}

}  // namespace quillon::cli
