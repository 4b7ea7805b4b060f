// Putting the engine's repaired file at the user's destination, and the
// checks and clean-up around it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "placement/TempFile.h"

namespace quillon::placement {

// True when both names lead to one file: the same device and inode when both
// exist (links of either kind included), else the same canonical path.
bool IsSameFile(const std::filesystem::path& a, const std::filesystem::path& b);

// The place of one repaired document, prepared before the repair so that a
// destination that cannot be written is refused before any work is done.
class Placement {
 public:
  // Follows symbolic links from `to` to the file they end at (which need not
  // exist: a dangling link's target is created), refuses a target that
  // exists and is not a regular file (a folder, device, FIFO or socket), and
  // creates the temporary file in the target's folder, which tells at once
  // whether that folder exists and can be written. Nothing and the reason in
  // `error` when the document cannot go there.
  static std::optional<Placement> Prepare(const std::filesystem::path& to, std::string& error);

  // `to` with its links followed: the file that is replaced or created. The
  // links themselves stay as they are.
  const std::filesystem::path& Target() const { return m_target; }

  // Copies `from` into the temporary file (or, on the target's file
  // system, takes `from` itself where TempFile::TakeOver allows), gives it
  // the permission bits 0777 of the target it replaces (never set-user-id,
  // set-group-id or sticky), or 0666 less the umask for a new one, flushes
  // it to the disk and puts it in the target's place, so that the target is
  // replaced whole or not at all. Returns the reason of a failure, empty on
  // success; after a failure the target is as it was and no temporary file
  // remains.
  std::string Commit(const std::filesystem::path& from);

 private:
  Placement(std::filesystem::path to, std::filesystem::path target, TempFile temp);
  // Gives the finished file its permission bits, flushes it and puts it in
  // the target's place; the reason of a failure, else empty.
  std::string Install(TempFile& file);

  std::filesystem::path m_to;
  std::filesystem::path m_target;
  TempFile m_temp;
};

// Deletes the engine's own file; anything but a regular file is left alone.
void RemoveEngineFile(const std::filesystem::path& path);

}  // namespace quillon::placement
