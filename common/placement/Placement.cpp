#include "placement/Placement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "pathname/PathName.h"
#include "placement/Copy.h"

namespace quillon::placement {

namespace {

namespace fs = std::filesystem;

constexpr mode_t kNewFileMode = 0666;     // before the umask, as for any created file
constexpr mode_t kPermissionBits = 0777;  // what carries over from a replaced file
constexpr int kMaxLinkHops = 40;          // the system's own limit (ELOOP)

std::string Quoted(const fs::path& path) {
  // Appended piece by piece: "'" + text draws a false -Wrestrict from GCC 12
  // once inlined.
  std::string quoted(1, '\'');
  quoted += pathname::DisplayBytes(path.native());
  quoted += '\'';
  return quoted;
}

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

 private:
  int m_fd;
};

// `to` with the symbolic links of its last component followed to their end.
std::optional<fs::path> FollowLinks(fs::path to, std::string& error) {
  for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
    struct stat st {};
    if (::lstat(to.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return to;
    std::error_code ec;
    fs::path target = fs::read_symlink(to, ec);
    if (ec) {
      error = "cannot read the link " + Quoted(to) + ": " + ec.message();
      return std::nullopt;
    }
    to = target.is_absolute() ? target : to.parent_path() / target;
  }
  errno = ELOOP;
  error = Reason("cannot follow", to);
  return std::nullopt;
}

// Why `target` (where `to` leads) cannot be replaced by a regular file;
// empty when it can, or when nothing is there.
std::string Unreplaceable(const fs::path& to, const fs::path& target) {
  struct stat st {};
  if (::lstat(target.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return {};
  std::string named = Quoted(to);
  if (target != to) named += " (a link to " + Quoted(target) + ")";
  if (S_ISDIR(st.st_mode)) return named + " is a folder";
  return named + " is not a regular file; only a regular file is replaced";
}

mode_t ModeFor(const fs::path& target) {
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0) return st.st_mode & kPermissionBits;
  mode_t mask = ::umask(0);
  ::umask(mask);
  return kNewFileMode & ~mask;
}

fs::path FolderOf(const fs::path& path) {
  return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

// Makes the new name itself durable; file systems that cannot sync a folder
// still have the file, so a failure here is not reported.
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

Placement::Placement(fs::path to, fs::path target, TempFile temp)
    : m_to(std::move(to)), m_target(std::move(target)), m_temp(std::move(temp)) {}

std::optional<Placement> Placement::Prepare(const fs::path& to, std::string& error) {
  std::optional<fs::path> target = FollowLinks(to, error);
  if (!target) return std::nullopt;
  error = Unreplaceable(to, *target);
  if (!error.empty()) return std::nullopt;
  std::optional<TempFile> temp = TempFile::Create(FolderOf(*target), error);
  if (!temp) return std::nullopt;
  return Placement(to, *target, std::move(*temp));
}

std::string Placement::Commit(const fs::path& from) {
  Descriptor in(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
  if (in.get() < 0) return Reason("cannot open the repaired document", from);
  // The target may have changed during the repair.
  std::string error = Unreplaceable(m_to, m_target);
  if (!error.empty()) return error;
  // On the target's file system the repaired document itself can take the
  // place of a copy when nothing tells the two apart, which saves copying
  // it; where that fails for any reason (a bind mount the link cannot
  // cross, say), the copy is made after all.
  if (std::optional<TempFile> taken = TempFile::TakeOver(::fcntl(in.get(), F_DUPFD_CLOEXEC, 0), m_temp);
      taken && Install(*taken).empty())
    return {};
  const fs::path folder = FolderOf(m_target);
  error = CopyContents(in.get(), Quoted(from), m_temp.Descriptor(), "a new file in " + Quoted(folder));
  return error.empty() ? Install(m_temp) : error;
}

std::string Placement::Install(TempFile& file) {
  const fs::path folder = FolderOf(m_target);
  if (::fchmod(file.Descriptor(), ModeFor(m_target)) != 0) return Reason("cannot set permissions in", folder);
  if (::fsync(file.Descriptor()) != 0) return Reason("cannot write in", folder);
  std::string error = file.Link(m_target);
  if (error.empty()) SyncFolder(folder);
  return error;
}

void RemoveEngineFile(const fs::path& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(path.c_str());
}

}  // namespace quillon::placement
