// CStructureNotes: what the parse noted of the source's own structure, for
// the cross-reference hints (parse/StructureHints.h): where each classic
// cross-reference section and each cross-reference stream stood, and which
// copy each expanded object-stream member was filed as.
#pragma once

#include <cstdint>
#include <vector>

namespace quillon {

class CPDFObject;
class CPDFStream;

struct CMemberNote {
  uint32_t nIndex;  // the member's place in its object stream's header, from 0
  uint32_t nNum;
  const CPDFObject* pCopy;  // the copy it was filed as, in the object map
};

struct CObjectStreamNote {
  uint32_t nStream;  // the object stream's number
  std::vector<CMemberNote> members;
};

struct CXRefStreamNote {
  uint64_t nOffset;  // of its object header
  const CPDFStream* pStream;
};

struct CStructureNotes {
  std::vector<uint64_t> classicSections;  // offsets of "xref" between objects
  std::vector<CXRefStreamNote> xrefStreams;
  std::vector<CObjectStreamNote> objectStreams;
};

}  // namespace quillon
