// Reading the values of the dictionaries that describe a document's
// encryption, where a reference may stand for any value.
#pragma once

#include <cstdint>
#include <optional>

#include "crypt/Ciphers.h"

namespace quillon {

class CPDFObject;
class CPDFDict;

// The object itself, or the object a reference designates (null when it
// designates none).
const CPDFObject* Resolved(const CPDFObject* pObject);
const CPDFDict* ResolvedDict(const CPDFObject* pObject);

// An integer, also one too large for an integer object (kept as a real's
// text, as "/P" 4294963392 is); nullopt for anything else.
std::optional<int64_t> ReadInteger(const CPDFObject* pObject);

// The bytes of a string; empty for anything else.
CBytes ReadString(const CPDFObject* pObject);

}  // namespace quillon
