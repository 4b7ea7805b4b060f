#include "EngineCall.h"

#include <cstring>

#include "Utf16.h"
#include "quillon/RepairApi.h"

namespace quillon::cli {

namespace {

// What the callback needs: the observer, and the outcome it fills in.
struct CallState {
  RepairObserver& observer;
  RepairOutcome& outcome;
  bool logSeen = false;
};

int32_t OnEngineMessage(int32_t code, const void* data, void* user) {
  auto& state = *static_cast<CallState*>(user);
  switch (code) {
    case CB_PROGRESS:
      state.observer.OnProgress(*static_cast<const uint8_t*>(data));
      break;
    case CB_QUERY_STOP:
      return state.observer.ShouldStop() ? 1 : 0;
    case CB_QUERY_PASSWORD:
      return state.observer.OnPasswordQuery(*static_cast<const RepairPasswordQuery*>(data));
    case CB_LOG:
      state.logSeen = true;
      state.observer.OnLog(Utf16ToUtf8(static_cast<const char16_t*>(data)));
      break;
    case CB_ERROR:
      state.observer.OnError(Utf16ToUtf8(static_cast<const char16_t*>(data)));
      break;
    case CB_OUTPUT_FILE:
      state.outcome.outputFile = Utf16ToUtf8(static_cast<const char16_t*>(data));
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
  options.flags = request.flags;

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
