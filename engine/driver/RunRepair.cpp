// The engine's only exported entry point.
#include "quillon/RepairApi.h"

#include <cstring>
#include <string>

#include "driver/Repairer.h"
#include "io/Messages.h"

using namespace quillon;

namespace {

constexpr uint16_t kDefaultLangId = 1033;  // English (United States)

}  // namespace

extern "C" int32_t RunRepair(const void* pMaskedArgs) {
  if (pMaskedArgs == nullptr) return 0;
  try {
    // Unmask a copy of our own; the caller's masked record stays unchanged.
    unsigned char raw[sizeof(RepairArgs)];
    std::memcpy(raw, pMaskedArgs, sizeof raw);
    for (unsigned char& b : raw) b ^= ARGS_MASK;
    RepairArgs args;
    std::memcpy(&args, raw, sizeof args);

    RepairOptionsStruct options{};
    const RepairOptionsStruct* pOptions = nullptr;
    if (args.options != nullptr) {
      std::memcpy(&options, args.options, sizeof options);
      pOptions = &options;
    }
    g_wLangId = pOptions != nullptr ? options.langId : kDefaultLangId;

    CRepairer repairer(args.callback, args.user);
    std::u16string strSource = args.sourcePath != nullptr ? args.sourcePath : u"";
    return repairer.Repair(pOptions, strSource);
  } catch (...) {
    // Nothing but the result leaves the engine.
    return 0;
  }
}
