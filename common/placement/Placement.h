// Putting the engine's repaired file at the user's destination, and the
// checks and clean-up around it.
#pragma once

#include <filesystem>
#include <string>

namespace quillon::placement {

// True when both names lead to one file: the same device and inode when both
// exist (links of either kind included), else the same canonical path.
bool IsSameFile(const std::filesystem::path& a, const std::filesystem::path& b);

// Copies `from` to a new file in the folder of `to`, flushes it to the disk
// and renames it over `to`, so that `to` is replaced whole or not at all. A
// replaced file's permissions carry over; a new file gets 0666 less the
// umask. Returns the reason of a failure, empty on success; after a failure
// `to` is as it was and no temporary file remains.
std::string PlaceDocument(const std::filesystem::path& from, const std::filesystem::path& to);

// Deletes the engine's own file; anything but a regular file is left alone.
void RemoveEngineFile(const std::filesystem::path& path);

}  // namespace quillon::placement
