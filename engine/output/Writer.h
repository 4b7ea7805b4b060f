// Writing the repaired document: header, every object under a fresh
// numbering, one cross-reference table, trailer and end marker.
#pragma once

#include <cstdint>
#include <string>

namespace quillon {

class CFile;
class CPDFFile;
class CPDFObject;
class CRepairChannel;
struct COutputProtection;

// Sends the stage line and writes the document, with progress and a stop
// question after every object. Returns 1 when the file was completed, 0 when
// it stopped early, failed (reported as 9008/9009) or had no catalog. With
// pProtection, every object but the encryption dictionary is encrypted for
// its output number, and the trailer names the encryption and the "/ID".
int32_t WriteDocument(CPDFFile& file, const std::u16string& strVersion, CPDFObject* pCatalog,
                      CPDFObject* pInfo, CFile& out, const CRepairChannel& channel,
                      const COutputProtection* pProtection = nullptr);

}  // namespace quillon
