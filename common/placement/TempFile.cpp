#include "placement/TempFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "pathname/PathName.h"

namespace quillon::placement {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kHiddenPrefix = ".quillon-";
constexpr std::string_view kNameCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t kRandomLength = 6;  // as mkstemp's "XXXXXX"
constexpr int kNameTries = 100;      // hidden names tried before giving up on a crowded folder

std::string Quoted(const fs::path& path) { return "'" + pathname::DisplayBytes(path.native()) + "'"; }

fs::path FdEntry(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// A hidden name not taken when it was drawn; linkat tells whether it still is.
fs::path RandomHiddenName(const fs::path& folder) {
  static std::mt19937 generator{std::random_device{}()};
  std::uniform_int_distribution<size_t> pick(0, kNameCharacters.size() - 1);
  std::string name(kHiddenPrefix);
  for (size_t i = 0; i < kRandomLength; ++i) name += kNameCharacters[pick(generator)];
  return folder / name;
}

}  // namespace

TempFile::TempFile(int fd, fs::path folder, fs::path name)
    : m_fd(fd), m_folder(std::move(folder)), m_name(std::move(name)) {}

TempFile::TempFile(TempFile&& other) noexcept
    : m_fd(other.m_fd),
      m_folder(std::move(other.m_folder)),
      m_name(std::move(other.m_name)),
      m_linked(other.m_linked) {
  other.m_fd = -1;
  other.m_name.clear();
}

TempFile& TempFile::operator=(TempFile&& other) noexcept {
  if (this == &other) return *this;
  Discard();
  m_fd = other.m_fd;
  m_folder = std::move(other.m_folder);
  m_name = std::move(other.m_name);
  m_linked = other.m_linked;
  other.m_fd = -1;
  other.m_name.clear();
  return *this;
}

TempFile::~TempFile() { Discard(); }

void TempFile::Discard() {
  if (m_fd >= 0) ::close(m_fd);
  if (!m_linked && !m_name.empty()) ::unlink(m_name.c_str());
  m_fd = -1;
  m_name.clear();
}

std::optional<TempFile> TempFile::Create(const fs::path& folder, std::string& error) {
  int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  // A file without a name gets one through its /proc entry only; without
  // /proc it could never be placed.
  if (fd >= 0 && ::access(FdEntry(fd).c_str(), F_OK) == 0) return TempFile(fd, folder, {});
  if (fd >= 0) ::close(fd);

  std::string pattern = (folder / kHiddenPrefix).native() + "XXXXXX";
  fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) {
    error = "cannot create a temporary file in " + Quoted(folder) + ": " + std::strerror(errno);
    return std::nullopt;
  }
  return TempFile(fd, folder, pattern);
}

std::optional<TempFile> TempFile::TakeOver(int fd, const TempFile& replaced) {
  if (fd < 0) return std::nullopt;
  struct stat file {
  }, created{};
  const bool bFits = ::fstat(fd, &file) == 0 && ::fstat(replaced.m_fd, &created) == 0 &&
                     S_ISREG(file.st_mode) && file.st_nlink == 1 && file.st_uid == ::geteuid() &&
                     file.st_dev == created.st_dev && file.st_gid == created.st_gid &&
                     ::flistxattr(fd, nullptr, 0) == 0 && ::flistxattr(replaced.m_fd, nullptr, 0) == 0;
  if (bFits) return TempFile(fd, replaced.m_folder, {});
  ::close(fd);
  return std::nullopt;
}

fs::path TempFile::OpenName() const { return m_name.empty() ? FdEntry(m_fd) : m_name; }

std::string TempFile::Link(const fs::path& to) {
  auto failed = [&to](std::string_view what) {
    return "cannot " + std::string(what) + " " + Quoted(to) + ": " + std::strerror(errno);
  };
  if (!m_name.empty()) {
    if (::rename(m_name.c_str(), to.c_str()) != 0) return failed("replace");
    m_linked = true;
    return {};
  }
  const fs::path entry = FdEntry(m_fd);
  if (::linkat(AT_FDCWD, entry.c_str(), AT_FDCWD, to.c_str(), AT_SYMLINK_FOLLOW) == 0) {
    m_linked = true;
    return {};
  }
  if (errno != EEXIST) return failed("create");
  // linkat never replaces a file: the complete file gets a hidden name of
  // its own first, and rename(2) puts that over the old one in one step.
  for (int tries = 0; tries < kNameTries; ++tries) {
    const fs::path hidden = RandomHiddenName(m_folder);
    if (::linkat(AT_FDCWD, entry.c_str(), AT_FDCWD, hidden.c_str(), AT_SYMLINK_FOLLOW) != 0) {
      if (errno == EEXIST) continue;
      return failed("replace");
    }
    if (::rename(hidden.c_str(), to.c_str()) != 0) {
      std::string reason = failed("replace");
      ::unlink(hidden.c_str());
      return reason;
    }
    m_linked = true;
    return {};
  }
  errno = EEXIST;
  return failed("replace");
}

}  // namespace quillon::placement
