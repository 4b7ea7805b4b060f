#include "PageCount.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace quillon::cli {

namespace {

constexpr size_t kTailSize = 1024;                  // the trailer, startxref and %%EOF fit in it
constexpr size_t kXrefEntrySize = 20;               // "nnnnnnnnnn ggggg n\r\n"
constexpr size_t kChunkSize = 1 << 16;              // read at a time while looking for "endobj"
constexpr size_t kLargestObject = size_t{1} << 26;  // a page tree root with millions of kids

class Reader {
 public:
  explicit Reader(const std::string& path) : m_fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
  ~Reader() {
    if (m_fd >= 0) ::close(m_fd);
  }
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;

  std::optional<uint64_t> Size() const {
    struct stat st {};
    if (m_fd < 0 || ::fstat(m_fd, &st) != 0) return std::nullopt;
    return static_cast<uint64_t>(st.st_size);
  }

  // Up to `size` bytes from `offset`; fewer at the end of the file.
  std::string At(uint64_t offset, size_t size) const {
    std::string bytes(size, '\0');
    ssize_t got = ::pread(m_fd, bytes.data(), size, static_cast<off_t>(offset));
    bytes.resize(got > 0 ? static_cast<size_t>(got) : 0);
    return bytes;
  }

  // The object at `offset` up to its "endobj".
  std::optional<std::string> Object(uint64_t offset) const {
    std::string bytes;
    while (bytes.size() < kLargestObject) {
      const size_t searched = bytes.size() < 5 ? 0 : bytes.size() - 5;  // "endobj" may straddle two chunks
      std::string chunk = At(offset + bytes.size(), kChunkSize);
      if (chunk.empty()) return std::nullopt;
      bytes += chunk;
      if (size_t end = bytes.find("endobj", searched); end != std::string::npos) return bytes.substr(0, end);
    }
    return std::nullopt;
  }

 private:
  int m_fd;
};

std::optional<uint64_t> NumberAt(std::string_view text, size_t at) {
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\r' || text[at] == '\n'))
    ++at;
  uint64_t value = 0;
  auto [end, ec] = std::from_chars(text.data() + at, text.data() + text.size(), value);
  if (ec != std::errc() || end == text.data() + at) return std::nullopt;
  return value;
}

// The number after "\r\n/Key\t": an integer, or the object number of a reference.
std::optional<uint64_t> ValueOf(std::string_view text, std::string_view key) {
  const std::string line = "\r\n/" + std::string(key) + "\t";
  size_t at = text.find(line);
  if (at == std::string_view::npos) return std::nullopt;
  return NumberAt(text, at + line.size());
}

// Where object `number` lies, from the one section "0 N" of the table at `xref`.
std::optional<uint64_t> ObjectOffset(const Reader& file, uint64_t xref, uint64_t number) {
  const std::string head = file.At(xref, 64);
  if (!head.starts_with("xref\r\n0 ")) return std::nullopt;
  std::optional<uint64_t> count = NumberAt(head, 7);
  size_t lineEnd = head.find("\r\n", 7);
  if (!count || number >= *count || lineEnd == std::string::npos) return std::nullopt;
  const std::string entry = file.At(xref + lineEnd + 2 + number * kXrefEntrySize, kXrefEntrySize);
  if (entry.size() != kXrefEntrySize || entry[17] != 'n') return std::nullopt;
  return NumberAt(entry, 0);
}

}  // namespace

int CountPages(const std::string& path) {
  Reader file(path);
  std::optional<uint64_t> size = file.Size();
  if (!size) return -1;
  const std::string tail = file.At(*size > kTailSize ? *size - kTailSize : 0, kTailSize);
  const size_t trailer = tail.rfind("trailer");
  const size_t startxref = tail.rfind("startxref");
  if (trailer == std::string::npos || startxref == std::string::npos) return -1;
  std::optional<uint64_t> xref = NumberAt(tail, startxref + 9);
  std::optional<uint64_t> root = ValueOf(std::string_view(tail).substr(trailer), "Root");
  if (!xref || !root) return -1;

  std::optional<uint64_t> at = ObjectOffset(file, *xref, *root);
  std::optional<std::string> catalog = at ? file.Object(*at) : std::nullopt;
  std::optional<uint64_t> pages = catalog ? ValueOf(*catalog, "Pages") : std::nullopt;
  at = pages ? ObjectOffset(file, *xref, *pages) : std::nullopt;
  std::optional<std::string> tree = at ? file.Object(*at) : std::nullopt;
  std::optional<uint64_t> count = tree ? ValueOf(*tree, "Count") : std::nullopt;
  return count && *count <= static_cast<uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(*count)
                                                                                   : -1;
}

}  // namespace quillon::cli
