#include "ObjectStreamTestSupport.h"

#include <zlib.h>

#include <stdexcept>

namespace quillon::testing {

TestObjectStreamData MakeObjectStreamData(const std::vector<TestMember>& members) {
  std::string header, bodies;
  for (const TestMember& member : members) {
    header += std::to_string(member.num) + " " + std::to_string(bodies.size()) + " ";
    bodies += member.body + "\n";
  }
  return {header + bodies, static_cast<int>(header.size())};
}

std::string Compress(std::string_view bytes) { return CompressParts({std::string(bytes)}).bytes; }

TestCompressed CompressParts(const std::vector<std::string>& parts, std::string_view dictionary) {
  z_stream stream{};
  if (deflateInit(&stream, Z_DEFAULT_COMPRESSION) != Z_OK) throw std::runtime_error("deflateInit failed");
  if (!dictionary.empty() && deflateSetDictionary(&stream, reinterpret_cast<const Bytef*>(dictionary.data()),
                                                  static_cast<uInt>(dictionary.size())) != Z_OK)
    throw std::runtime_error("deflateSetDictionary failed");
  TestCompressed out;
  for (size_t i = 0; i < parts.size(); ++i) {
    const bool bLast = i + 1 == parts.size();
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(parts[i].data()));
    stream.avail_in = static_cast<uInt>(parts[i].size());
    int nResult;
    do {
      char chunk[16384];
      stream.next_out = reinterpret_cast<Bytef*>(chunk);
      stream.avail_out = sizeof chunk;
      nResult = deflate(&stream, bLast ? Z_FINISH : Z_SYNC_FLUSH);
      out.bytes.append(chunk, sizeof chunk - stream.avail_out);
    } while (stream.avail_out == 0 || (bLast && nResult != Z_STREAM_END));
    if (!bLast) out.flushPoints.push_back(out.bytes.size());
  }
  deflateEnd(&stream);
  return out;
}

std::string MakeObjectStreamObject(uint32_t num, const std::vector<TestMember>& members) {
  const TestObjectStreamData data = MakeObjectStreamData(members);
  const std::string compressed = Compress(data.bytes);
  return std::to_string(num) + " 0 obj\n<< /Type /ObjStm /N " + std::to_string(members.size()) + " /First " +
         std::to_string(data.first) + " /Filter /FlateDecode /Length " + std::to_string(compressed.size()) +
         " >>\nstream\n" + compressed + "\nendstream\nendobj\n";
}

}  // namespace quillon::testing
