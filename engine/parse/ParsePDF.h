// Reading the whole source into the object map.
#pragma once

#include <cstdint>

#include "parse/InputBuffer.h"

namespace quillon {

class CFileEx;
class CPDFFile;
class CRepairChannel;

// Sends the stage line, clears the object map, scans and parses the source
// from its first byte to its last and files every completed indirect object.
// Reports its own failures (9008/9009); objects filed before a failure stay.
// A spent memory budget (CMemoryBudgetException) is not reported: it passes
// on to the driver, as it ends the repair.
// The scanner's input buffer takes its memory from allocator. Returns the
// number of objects filed.
int32_t ParsePDF(CFileEx& source, CPDFFile& file, const CRepairChannel& channel,
                 CBufferAllocator& allocator = SystemBufferAllocator());

}  // namespace quillon
