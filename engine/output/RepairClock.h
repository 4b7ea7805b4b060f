// The time of the repair as the document information records it, behind a
// seam so that tests can fix the clock.
#pragma once

#include <ctime>
#include <string>

namespace quillon {

// Fills tmLocal with the current local time; false when it cannot be told.
using LocalTimeSource = bool (*)(std::tm& tmLocal);

// Replaces the clock; null restores the system clock.
void SetLocalTimeSource(LocalTimeSource pfnSource);

// The current local time as the bytes of a PDF date string,
// "(D:YYYYMMDDHHMMSS)" without a time zone; empty when the clock fails.
std::string FormatRepairDate();

}  // namespace quillon
