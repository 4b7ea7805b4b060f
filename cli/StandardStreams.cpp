#include "StandardStreams.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "StopRequest.h"
#include "pathname/PathName.h"
#include "placement/Copy.h"

namespace quillon::cli {

namespace {

constexpr size_t kChunkSize = 1 << 16;  // bytes read from standard input at a time

std::string TemporaryFolder() {
  const char* folder = std::getenv("TMPDIR");
  return folder != nullptr && *folder != 0 ? folder : "/tmp";
}

// Waits until standard input has something (or its end) to read. poll is
// never restarted after a signal, so a stop request ends the wait.
bool WaitForInput() {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  while (::poll(&input, 1, -1) < 0) {
    if (errno != EINTR || StopRequested()) return false;
  }
  return true;
}

}  // namespace

std::optional<placement::TempFile> SpoolStandardInput(std::string& error) {
  const std::string folder = TemporaryFolder();
  std::optional<placement::TempFile> spool = placement::TempFile::Create(folder, error);
  if (!spool) return std::nullopt;
  std::array<char, kChunkSize> buffer;
  for (;;) {
    if (!WaitForInput()) {
      error = StopRequested() ? "stopped while reading standard input"
                              : std::string("cannot read standard input: ") + std::strerror(errno);
      return std::nullopt;
    }
    ssize_t got = ::read(STDIN_FILENO, buffer.data(), buffer.size());
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (got < 0) {
      error = std::string("cannot read standard input: ") + std::strerror(errno);
      return std::nullopt;
    }
    if (got == 0) return spool;
    if (!placement::WriteAll(spool->Descriptor(), buffer.data(), static_cast<size_t>(got))) {
      error =
          "cannot keep standard input in '" + pathname::DisplayBytes(folder) + "': " + std::strerror(errno);
      return std::nullopt;
    }
  }
}

std::string CopyToStandardOutput(const std::string& path) {
  int in = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  const std::string quoted = "'" + pathname::DisplayBytes(path) + "'";
  if (in < 0) return "cannot open the repaired document " + quoted + ": " + std::strerror(errno);
  std::string error = placement::CopyContents(in, quoted, STDOUT_FILENO, "standard output");
  ::close(in);
  return error;
}

}  // namespace quillon::cli
