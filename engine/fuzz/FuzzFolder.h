// The scratch folder of a fuzzing run: a fresh private folder that TMPDIR
// names for the rest of the process, so that the engine's output files land
// there and nothing of a run stays behind elsewhere.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace quillon::fuzz {

// The folder, made on the first call (mode 0700 under $TMPDIR, else /tmp);
// aborts when it cannot be made, as no run could report anything then.
const std::string& FuzzFolder();

// Replaces the file at path with the bytes; aborts when it cannot.
void WriteWholeFile(const std::string& path, const uint8_t* pData, size_t nSize);

}  // namespace quillon::fuzz
