// Object streams: a stream of type /ObjStm holds indirect objects of its
// own, compressed together. Once the parser has filed such a stream, its
// members are parsed from the decoded data and filed right behind it, each
// as if "<number> 0 obj" CR LF, its bytes, CR LF "endobj" stood in the file
// at that point, so a later copy of a number (an incremental update) still
// wins over a member and an earlier one loses to it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace quillon {

class CPDFFile;
class CPDFStream;

// What an object stream's dictionary says about its data.
struct CObjectStreamLayout {
  int32_t nCount;  // "/N": members listed in the header, > 0
  int32_t nFirst;  // "/First": where the first member starts in the decoded data, >= 0
  bool bFlate;     // the data is zlib-compressed ("/FlateDecode")
};

// One member: its object number, its bytes [nStart, nEnd) in the decoded
// data and its place in the header, from 0.
struct CObjectStreamMember {
  uint32_t nNum;
  size_t nStart;
  size_t nEnd;
  uint32_t nIndex;
};

// A filed object stream's number and the offset of its header in the source.
struct CObjectStreamOrigin {
  uint32_t nNum;
  uint64_t nOffset;
};

// The layout when the stream expands: "/Type" the name "/ObjStm", integer
// "/N" > 0 and "/First" >= 0, "/Filter" absent or the single name
// "/FlateDecode" (also as a one-element array), and "/DecodeParms" absent or
// a dictionary whose "/Predictor" is absent or the integer 1. Anything else,
// another filter's data included, stays as it is. The data of an encrypted
// document's object stream is decrypted when the stream is filed, before this.
std::optional<CObjectStreamLayout> GetObjectStreamLayout(const CPDFStream& stream);

// What all object streams of a source of nSourceLength bytes may inflate to
// together: limits::kMaxInflateFactor bytes for each byte of the source, plus
// limits::kInflateAllowance.
uint64_t InflateBudgetFor(uint64_t nSourceLength);

// The stored data less the line break after "stream", inflated when it is
// compressed, to at most nInflateBudget bytes, which are taken off it and
// count as text of the source for the repair's memory budget. Uncompressed
// data takes nothing: it is part of the source already. pbComplete, when
// given, tells whether compressed data inflated to its end.
std::vector<uint8_t> DecodeObjectStream(const CPDFStream& stream, const CObjectStreamLayout& layout,
                                        uint64_t& nInflateBudget, bool* pbComplete = nullptr);

// The members listed in the header before "/First": as many complete
// (number, offset) pairs as there are, at most "/N". Member i runs from First
// + offset i to First + offset i+1, the last to the end of the data; members
// out of bounds or inverted are left out. Allocates no more than the header
// holds, whatever "/N" says.
std::vector<CObjectStreamMember> ReadObjectStreamMembers(const uint8_t* pData, size_t nLength,
                                                         const CObjectStreamLayout& layout);

// Parses and files the members of a stream that was just filed, when it is an
// object stream that expands, inflating it within what is left of the
// document's m_nInflateBudget. In a file that looks sent through a text-mode
// transfer (bLineEndsConverted: judged by the bytes read up to the stream's
// end), its data first has the conversion undone. The member texts are read
// without a stop question or progress, and a member that is itself a stream
// is filed as it is. Each member stands where its object stream does, and
// the copy it was filed as goes into file's structure notes. Rethrows the
// first failure of a member's parse.
void ExpandObjectStream(CPDFStream& stream, CPDFFile& file, bool bLineEndsConverted,
                        CObjectStreamOrigin origin);

}  // namespace quillon
