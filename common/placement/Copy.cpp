#include "placement/Copy.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace quillon::placement {

namespace {

constexpr size_t kCopyBufferSize = 1 << 16;  // bytes moved per read and write

}  // namespace

bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t written = ::write(fd, data, size);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return false;
    data += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

std::string CopyContents(int in, std::string_view from, int out, std::string_view to) {
  std::array<char, kCopyBufferSize> buffer;
  for (;;) {
    ssize_t got = ::read(in, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return "cannot read " + std::string(from) + ": " + std::strerror(errno);
    if (got == 0) return {};
    if (!WriteAll(out, buffer.data(), static_cast<size_t>(got)))
      return "cannot write to " + std::string(to) + ": " + std::strerror(errno);
  }
}

}  // namespace quillon::placement
