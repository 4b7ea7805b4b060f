// Reading the whole source into the object map.
#pragma once

#include <cstdint>

#include "parse/InputBuffer.h"

namespace quillon {

class CDocumentCrypt;
class CFileEx;
class CPDFFile;
class CRepairChannel;

// Sends the stage line, clears the object map, scans and parses the source
// from its first byte to its last and files every completed indirect object.
// Reports its own failures (9008/9009); objects filed before a failure stay.
// A spent memory budget (CMemoryBudgetException) is not reported: it passes
// on to the driver, as it ends the repair.
// The scanner's input buffer takes its memory from allocator. Returns the
// number of objects filed. The last dictionary after "trailer" between
// objects is kept in file.m_pTrailer.
int32_t ParsePDF(CFileEx& source, CPDFFile& file, const CRepairChannel& channel,
                 CBufferAllocator& allocator = SystemBufferAllocator());

// Reads the source once more as ParsePDF does, without its stage line, and
// decrypts every object filed from the source with decryption; every
// stream's data is then kept in memory. What the reading adds to the repair
// report is gathered anew.
int32_t ParseDecryptedPDF(CFileEx& source, CPDFFile& file, const CRepairChannel& channel,
                          const CDocumentCrypt& decryption,
                          CBufferAllocator& allocator = SystemBufferAllocator());

}  // namespace quillon
