// The cross-reference hints applied to what the parse filed. The positions
// in the damaged file's own cross-reference data are never used; two things
// it says are, where they can only help:
// - An object a later revision deleted: the key (N, G) is dropped when a
//   well-formed section that stands after the key's last filed copy lists N
//   as free with a generation greater than G. References to it are then
//   written as null, as to any object the source lacks, but do not count
//   as unresolved: the document's own author removed it.
// - The numbers of object-stream members: a member is dropped when
//   cross-reference streams name its object stream and index with type-2
//   entries and none of them names the member's own number. (A revision that
//   rewrites an object stream may give an index another number; a member one
//   of the streams agrees with stays.)
#pragma once

#include <cstdint>

namespace quillon {

class CPDFFile;

// Reads the sections the parse noted in file.m_structure (classic sections
// from the source of nSourceLength bytes, cross-reference streams as filed),
// drops what they show deleted or misnumbered, counts both in the report and
// clears the notes.
void ApplyStructureHints(CPDFFile& file, uint64_t nSourceLength);

}  // namespace quillon
