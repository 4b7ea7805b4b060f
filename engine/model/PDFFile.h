// CPDFFile: the document of one repair - the parsed objects, the type map
// built from them, and the objects that reconstruction creates.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "io/RepairReport.h"
#include "io/SourceSnapshot.h"
#include "model/ObjectArray.h"
#include "model/ObjectMap.h"
#include "model/PDFObject.h"
#include "model/StructureNotes.h"
#include "model/TextHashMap.h"

namespace quillon {

// A non-owning list of copies arrays that belong to the object map.
class CPDFObjectTypeArray : public std::vector<CPDFObjectArray*> {};

// Type name ("/Page", "/Catalog", or empty text) to the copies arrays whose
// last copy has that type, in the object map's order. Owns the type arrays,
// never the copies arrays they list. Same hash and order as a dictionary.
class CPDFObjectTypeMap {
 public:
  CPDFObjectTypeArray* Lookup(std::string_view type) const;
  CPDFObjectTypeArray& GetOrCreate(std::string_view type);
  void RemoveAll() { m_map.RemoveAll(); }

 private:
  CTextHashMap<std::unique_ptr<CPDFObjectTypeArray>> m_map;
};

class CPDFFile {
 public:
  CPDFFile() = default;
  CPDFFile(const CPDFFile&) = delete;
  CPDFFile& operator=(const CPDFFile&) = delete;
  // Members go in reverse order: m_created, then m_types, then m_objects, and
  // the source that streams may point into last.
  virtual ~CPDFFile();

  // Rebuilds m_types: each number's copies array under the GetTypeName of its
  // last copy when that is a dictionary, else under empty text.
  void BuildTypeMap();

  std::unique_ptr<CSourceSnapshot> m_pSource;  // what long streams' data is copied from; set by the parse
  CPDFObjectMap m_objects;
  // The last dictionary that followed "trailer" between objects: not filed,
  // consulted only for the document's encryption. Set by the parse.
  std::unique_ptr<CPDFDict> m_pTrailer;
  CPDFObjectTypeMap m_types;
  CPDFObjectArray m_created;            // written after m_objects
  CRepairReport m_report;               // what the stages found, for the caller
  CStructureNotes m_structure;          // kept by the parse for the cross-reference hints
  std::vector<uint64_t> m_deletedKeys;  // ascending: keys of objects a later revision deleted
  // Bytes the document's object streams may still inflate to, together;
  // each takes its share in file order (set by the parse stage).
  uint64_t m_nInflateBudget = 0;
};

}  // namespace quillon
