// Version numbers of the update check: four 16-bit parts in one 64-bit
// value, most significant first (major, minor, release, build).
#pragma once

#include <QStringView>
#include <cstdint>

namespace quillon {

// Splits at "." and ",", ignoring blanks in front of a part and skipping empty
// parts; takes the first four parts (missing ones count as 0), each a decimal
// number (anything else counts as 0) of which the low 16 bits are kept.
std::uint64_t ParseVersion(QStringView text);

// A newer version is offered exactly when both values are non-zero and the
// offered one is greater.
bool IsNewerVersion(std::uint64_t offered, std::uint64_t own);

}  // namespace quillon
