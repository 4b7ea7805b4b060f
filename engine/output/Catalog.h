// Choosing or creating the catalog, and the new document information.
#pragma once

namespace quillon {

class CPDFDict;
class CPDFFile;
class CRepairChannel;

// Sends the stage line, builds the type map, takes the first parsed catalog
// or creates one, repairs the page tree and points "/Pages" at its root.
CPDFDict* FindOrCreateCatalog(CPDFFile& file, const CRepairChannel& channel);

// A new information dictionary naming this program, with the repair time.
CPDFDict* CreateInfoDict(CPDFFile& file);

}  // namespace quillon
