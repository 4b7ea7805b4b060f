// Inflating zlib-format data (the FlateDecode filter) as far as it goes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quillon {

// Inflates the nLength bytes at pData with a 32 KiB window and returns every
// byte that came out before the compressed stream ended, the input ran out,
// the data turned out damaged or a preset dictionary was asked for, but never
// more than nMaxOutput bytes. Damage is not an error: what decompressed
// before it is the result. Throws CMemoryException when no decompressor can
// be set up.
// pbComplete, when given, tells whether the compressed stream came to its end
// with the right checksum.
std::vector<uint8_t> Inflate(const uint8_t* pData, size_t nLength, size_t nMaxOutput,
                             bool* pbComplete = nullptr);

// Whether the nLength bytes at pData inflate to the end of a zlib stream
// whose checksum is right, within nMaxOutput bytes of output, and how many of
// them were consumed when inflating ended (at the end, at damage, or when
// the output was spent).
struct CInflateCheck {
  bool bComplete;
  size_t nConsumed;
};
CInflateCheck CheckInflate(const uint8_t* pData, size_t nLength, size_t nMaxOutput);

}  // namespace quillon
