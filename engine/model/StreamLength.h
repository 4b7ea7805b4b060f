// What a stream's "/Length" says, and whether it fits the data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace quillon {

class CPDFDict;

// "/Length" as an integer, directly or through one reference.
std::optional<int64_t> GetStatedLength(const CPDFDict& dict);

// The length of the line break at the start of n bytes: CR LF 2, LF or CR 1.
size_t LeadingLineBreak(const uint8_t* p, size_t n);
// The length of the line break at their end, the same way.
size_t TrailingLineBreak(const uint8_t* p, size_t n);

// Whether a stated length L fits the data D that follows the line break
// after "stream": the bytes of D from L on are nothing, LF, CR or CR LF.
// tail holds D's last min(2, nData) bytes, which is all the test needs.
bool LengthFits(int64_t nStated, uint64_t nData, const uint8_t* pTail, size_t nTail);

}  // namespace quillon
