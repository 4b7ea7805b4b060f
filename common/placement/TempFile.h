// A new file of this process in a given folder, made so that nothing of it
// stays behind when the process ends before the file gets its real name.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace quillon::placement {

class TempFile {
 public:
  // Without a name (O_TMPFILE) where the folder's file system allows it: the
  // system discards such a file with its last descriptor, even after a
  // SIGKILL. Elsewhere under a short hidden name ".quillon-XXXXXX", mode
  // 0600, so that any name that fits beside it fits the file system. Nothing
  // and the reason in `error` when neither can be made.
  static std::optional<TempFile> Create(const std::filesystem::path& folder, std::string& error);
  // A finished file of this process that lies elsewhere on the file system
  // of `folder`, given by a descriptor of its own (which the result takes
  // over) when it can take the place of `replaced`, a file created in
  // `folder`: a regular file of one name, of this process's user and of
  // replaced's group, with extended attributes (access lists, security
  // labels) on neither. Link gives it its name in `folder` then; its other
  // name stays. Nothing (and fd closed) when it cannot take the place.
  static std::optional<TempFile> TakeOver(int fd, const TempFile& replaced);

  TempFile(TempFile&& other) noexcept;
  TempFile& operator=(TempFile&& other) noexcept;
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  // Closes the file; a named one that was not linked into place is deleted.
  ~TempFile();

  int Descriptor() const { return m_fd; }
  // A name that opens the file from this process: its own, or the
  // descriptor's entry in /proc/self/fd for a file without a name.
  std::filesystem::path OpenName() const;
  // The hidden name, empty for a file without one.
  const std::filesystem::path& HiddenName() const { return m_name; }

  // Gives the file the name `to` in its folder, replacing a file of that
  // name whole (through a hidden name and rename(2) where a name exists).
  // The reason of a failure, else empty; the file keeps its place then.
  std::string Link(const std::filesystem::path& to);

 private:
  TempFile(int fd, std::filesystem::path folder, std::filesystem::path name);
  void Discard();

  int m_fd;
  std::filesystem::path m_folder;
  std::filesystem::path m_name;  // empty: the file has no name
  bool m_linked = false;
};

}  // namespace quillon::placement
