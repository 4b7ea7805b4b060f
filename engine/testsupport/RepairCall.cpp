#include "RepairCall.h"

#include <cstring>

namespace quillon::testing {

int32_t CallRunRepair(const std::u16string& source, const RepairOptionsStruct* options, Recorder* recorder,
                      const std::u16string& destination) {
  return CallRunRepair(source, options, recorder != nullptr ? &Recorder::Callback : nullptr, recorder,
                       destination);
}

int32_t CallRunRepair(const std::u16string& source, const RepairOptionsStruct* options,
                      RepairCallback callback, void* user, const std::u16string& destination) {
  RepairArgs args{};
  args.sourcePath = source.c_str();
  args.options = options;
  args.destinationPath = destination.c_str();
  args.callback = callback;
  args.user = user;
  unsigned char masked[sizeof(RepairArgs)];
  std::memcpy(masked, &args, sizeof args);
  for (unsigned char& b : masked) b ^= ARGS_MASK;
  return RunRepair(masked);
}

}  // namespace quillon::testing
