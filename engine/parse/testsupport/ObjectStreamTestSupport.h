// Object streams for tests: their decoded data, zlib compression, and the
// indirect object that holds them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillon::testing {

struct TestMember {
  uint32_t num;
  std::string body;
};

// The header ("num offset" pairs) followed by the bodies, each ending with a
// line feed; first is where the first body starts.
struct TestObjectStreamData {
  std::string bytes;
  int first;
};
TestObjectStreamData MakeObjectStreamData(const std::vector<TestMember>& members);

// zlib's format at the default level.
std::string Compress(std::string_view bytes);

// zlib's format at the default level, compressed with a preset dictionary
// when one is given. Each part but the last ends in a sync flush: the
// compressed bytes up to flushPoints[i] inflate to exactly parts 0 to i.
struct TestCompressed {
  std::string bytes;
  std::vector<size_t> flushPoints;
};
TestCompressed CompressParts(const std::vector<std::string>& parts, std::string_view dictionary = {});

// "num 0 obj" with an object stream of the members, compressed, with a right
// "/Length", then "endstream" and "endobj", each on a line of its own.
std::string MakeObjectStreamObject(uint32_t num, const std::vector<TestMember>& members);

}  // namespace quillon::testing
