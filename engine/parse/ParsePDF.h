// Reading the whole source into the object map.
#pragma once

#include <cstdint>

namespace quillon {

class CFileEx;
class CPDFFile;

// Sends the stage line, clears the object map, scans and parses the source
// from its first byte to its last and files every completed indirect object.
// Reports its own failures (9008/9009). Returns the number of objects filed.
int32_t ParsePDF(CFileEx& source, CPDFFile& file);

}  // namespace quillon
