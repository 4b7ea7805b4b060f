// Elapsed-time texts for the progress panels and the repair log.
#pragma once

#include <QString>

namespace quillon {

// Expands a time pattern for an elapsed time given in days: text in double
// quotes is copied without its quotes, h n s z give the hours, minutes,
// seconds and milliseconds of the day fraction without leading zeros, every
// other character is copied; then "%d" receives the whole number of days.
QString FormatElapsedTime(const QString& pattern, double elapsedDays);

}  // namespace quillon
