#include "parse/Inflate.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <limits>
#include <memory>

#include "io/Exceptions.h"
#include "io/Limits.h"

namespace quillon {

namespace {

// The decompressor counts its input in 32 bits; larger data goes in parts.
constexpr size_t kMaxInputChunk = std::numeric_limits<uInt>::max();

struct InflateEnd {
  void operator()(z_stream* pStream) const { inflateEnd(pStream); }
};

}  // namespace

std::vector<uint8_t> Inflate(const uint8_t* pData, size_t nLength, size_t nMaxOutput, bool* pbComplete) {
  z_stream stream{};
  // Linked in, the library can fail to start only for want of memory.
  if (inflateInit(&stream) != Z_OK) throw CMemoryException();
  std::unique_ptr<z_stream, InflateEnd> pEnd(&stream);

  std::vector<uint8_t> out;
  stream.next_in = pData;
  size_t nInputLeft = nLength;
  // Z_OK means progress; the end of the stream, an error, a dictionary
  // request and a call without progress (the input is used up) all end it.
  int nResult = Z_OK;
  while (nResult == Z_OK && out.size() < nMaxOutput) {
    if (stream.avail_in == 0 && nInputLeft != 0) {
      stream.avail_in = static_cast<uInt>(std::min(nInputLeft, kMaxInputChunk));
      nInputLeft -= stream.avail_in;
    }
    const size_t nUsed = out.size();
    const size_t nRoom = std::min(limits::kInflateOutputChunk, nMaxOutput - nUsed);
    out.resize(nUsed + nRoom);
    stream.next_out = out.data() + nUsed;
    stream.avail_out = static_cast<uInt>(nRoom);
    nResult = inflate(&stream, Z_NO_FLUSH);
    // What the failing call wrote is kept too.
    out.resize(nUsed + nRoom - stream.avail_out);
  }
  if (pbComplete != nullptr) *pbComplete = nResult == Z_STREAM_END;
  return out;
}

CInflateCheck CheckInflate(const uint8_t* pData, size_t nLength, size_t nMaxOutput) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) throw CMemoryException();
  std::unique_ptr<z_stream, InflateEnd> pEnd(&stream);

  // The output is looked at by nobody: one chunk is written over and over.
  std::vector<uint8_t> out(limits::kInflateOutputChunk);
  stream.next_in = pData;
  size_t nInputLeft = nLength;
  size_t nProduced = 0;
  int nResult = Z_OK;
  while (nResult == Z_OK && nProduced < nMaxOutput) {
    if (stream.avail_in == 0 && nInputLeft != 0) {
      stream.avail_in = static_cast<uInt>(std::min(nInputLeft, kMaxInputChunk));
      nInputLeft -= stream.avail_in;
    }
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(std::min(out.size(), nMaxOutput - nProduced));
    const uInt nRoom = stream.avail_out;
    nResult = inflate(&stream, Z_NO_FLUSH);
    nProduced += nRoom - stream.avail_out;
  }
  return {nResult == Z_STREAM_END, static_cast<size_t>(stream.next_in - pData)};
}

}  // namespace quillon
