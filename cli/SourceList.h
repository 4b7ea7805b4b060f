// The sources named in a list file (--from-list).
#pragma once

#include <string>
#include <vector>

namespace quillon::cli {

// Appends the lines of `path` ("-": standard input) to `sources`: each line a
// name as it stands, bytes and spaces included; empty lines are skipped. False
// and the reason in `error` when the list cannot be read.
bool ReadSourceList(const std::string& path, std::vector<std::string>& sources, std::string& error);

}  // namespace quillon::cli
