// What survives of the damaged file's own cross-reference data, read as
// hints. The engine never takes a position from them; it uses well-formed
// sections only where they can only help: an object that a later revision
// deleted, and the numbers of object-stream members.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace quillon {

class CPDFStream;

struct CXRefHintEntry {
  enum Kind : uint8_t { kFree, kInUse, kInObjectStream };
  Kind kind;
  uint32_t nNum;
  uint32_t nGen;     // free and in use: the generation
  uint32_t nStream;  // in an object stream: that stream's number
  uint32_t nIndex;   // in an object stream: the member's index
};

// Reads up to n bytes at an offset of the source; how many.
using CSourceReader = std::function<size_t(uint64_t nOffset, uint8_t* pTarget, size_t nCount)>;

// The classic section that starts with "xref" at nOffset: subsections of
// "first count" and a line end, then exactly count entries of 10 digits, a
// space, 5 digits, a space, "n" or "f" and a two-byte line end (SP CR, SP LF
// or CR LF), up to anything else (the trailer). Null when the section has a
// malformed subsection or entry, or none at all.
std::optional<std::vector<CXRefHintEntry>> ReadClassicSection(const CSourceReader& read, uint64_t nOffset,
                                                              uint64_t nSourceLength);

// The entries of a cross-reference stream (/Type /XRef): /W of three field
// widths of at most 8 bytes, /Index pairs (default 0 and /Size), data
// uncompressed or /FlateDecode, with or without a PNG predictor (/Predictor
// 10 to 15, /Columns the sum of the widths). Null when the stream is no such
// stream or its data does not fill every row.
std::optional<std::vector<CXRefHintEntry>> ReadXRefStream(const CPDFStream& stream);

}  // namespace quillon
