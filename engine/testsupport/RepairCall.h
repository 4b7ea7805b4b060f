// Calling the engine through its real entry point, as both deliverables do.
#pragma once

#include <filesystem>
#include <string>

#include "TestSupport.h"

namespace quillon::testing {

// Calls RunRepair with a masked record, as both deliverables do.
int32_t CallRunRepair(const std::u16string& source, const RepairOptionsStruct* options, Recorder* recorder,
                      const std::u16string& destination = u"");
// The same with a callback of the test's own.
int32_t CallRunRepair(const std::u16string& source, const RepairOptionsStruct* options,
                      RepairCallback callback, void* user, const std::u16string& destination = u"");

// Writes bytes to dir/source.pdf and repairs it into the temporary folder
// with the defaults of both deliverables; the messages go to recorder.
// Returns RunRepair's result.
int32_t RepairBytes(const std::string& bytes, const std::filesystem::path& dir, Recorder& recorder);

}  // namespace quillon::testing
