#include "placement/Placement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace quillon::placement {

namespace {

namespace fs = std::filesystem;

constexpr size_t kCopyBufferSize = 1 << 16;          // bytes moved per read and write
constexpr mode_t kNewFileMode = 0666;                // before the umask, as for any created file
constexpr mode_t kPermissionBits = 07777;            // what carries over from a replaced file
constexpr std::string_view kTempSuffix = ".XXXXXX";  // mkstemp's pattern

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

std::string Reason(std::string_view what, const fs::path& path) {
  return std::string(what) + " " + Quoted(path) + ": " + std::strerror(errno);
}

// A descriptor closed with the object.
class Descriptor {
 public:
  explicit Descriptor(int fd) : m_fd(fd) {}
  ~Descriptor() {
    if (m_fd >= 0) ::close(m_fd);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return m_fd; }
  // Closes now, for the error that close itself may report.
  bool Close() {
    int fd = m_fd;
    m_fd = -1;
    return ::close(fd) == 0;
  }

 private:
  int m_fd;
};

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

// Copies everything from `in` to `out`; the reason of a failure, else empty.
std::string CopyContents(int in, const fs::path& from, int out, const fs::path& temp) {
  std::array<char, kCopyBufferSize> buffer;
  for (;;) {
    ssize_t got = ::read(in, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return Reason("cannot read", from);
    if (got == 0) return {};
    if (!WriteAll(out, buffer.data(), static_cast<size_t>(got))) return Reason("cannot write", temp);
  }
}

mode_t ModeForDestination(const fs::path& to) {
  struct stat st {};
  if (::stat(to.c_str(), &st) == 0) return st.st_mode & kPermissionBits;
  mode_t mask = ::umask(0);
  ::umask(mask);
  return kNewFileMode & ~mask;
}

// Makes the rename itself durable; file systems that cannot sync a folder
// still have the renamed file, so a failure here is not reported.
void SyncFolder(const fs::path& folder) {
  Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());
}

}  // namespace

bool IsSameFile(const fs::path& a, const fs::path& b) {
  struct stat sa {
  }, sb{};
  if (::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0)
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
  std::error_code ec1, ec2;
  fs::path ca = fs::weakly_canonical(a, ec1);
  fs::path cb = fs::weakly_canonical(b, ec2);
  return !ec1 && !ec2 && ca == cb;
}

std::string PlaceDocument(const fs::path& from, const fs::path& to) {
  Descriptor in(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
  if (in.get() < 0) return Reason("cannot open the repaired document", from);

  fs::path folder = to.has_parent_path() ? to.parent_path() : fs::path(".");
  std::string pattern = (folder / ("." + to.filename().string() + std::string(kTempSuffix))).string();
  Descriptor out(::mkostemp(pattern.data(), O_CLOEXEC));
  if (out.get() < 0) return Reason("cannot create a temporary file in", folder);
  const fs::path temp = pattern;

  std::string error = CopyContents(in.get(), from, out.get(), temp);
  if (error.empty() && ::fchmod(out.get(), ModeForDestination(to)) != 0)
    error = Reason("cannot set the permissions of", temp);
  if (error.empty() && ::fsync(out.get()) != 0) error = Reason("cannot write", temp);
  if (!out.Close() && error.empty()) error = Reason("cannot write", temp);
  if (error.empty() && ::rename(temp.c_str(), to.c_str()) != 0) error = Reason("cannot replace", to);
  if (!error.empty()) {
    ::unlink(temp.c_str());
    return error;
  }
  SyncFolder(folder);
  return {};
}

void RemoveEngineFile(const fs::path& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(path.c_str());
}

}  // namespace quillon::placement
