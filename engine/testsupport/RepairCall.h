// Calling the engine through its real entry point, as both deliverables do.
#pragma once

#include <string>

#include "TestSupport.h"

namespace quillon::testing {

// Calls RunRepair with a masked record, as both deliverables do.
int32_t CallRunRepair(const std::u16string& source, const RepairOptionsStruct* options, Recorder* recorder,
                      const std::u16string& destination = u"");
// The same with a callback of the test's own.
int32_t CallRunRepair(const std::u16string& source, const RepairOptionsStruct* options,
                      RepairCallback callback, void* user, const std::u16string& destination = u"");

}  // namespace quillon::testing
