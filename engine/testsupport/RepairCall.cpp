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

int32_t RepairBytes(const std::string& bytes, const std::filesystem::path& dir, Recorder& recorder) {
  const std::filesystem::path source = dir / "source.pdf";
  WriteFile(source, bytes);
  RepairOptionsStruct options{0, 1033, 4};
  return CallRunRepair(ToUtf16(source.string()), &options, &recorder);
}

}  // namespace quillon::testing
