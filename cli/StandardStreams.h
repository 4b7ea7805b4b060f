// Standard input as the source and standard output as the destination.
#pragma once

#include <optional>
#include <string>

#include "placement/TempFile.h"

namespace quillon::cli {

// Reads standard input to its end into a private temporary file in the
// engine's temporary folder ($TMPDIR, else /tmp), so that the engine gets a
// file it can read twice, of any size the disk holds; a pipe, a terminal or
// a redirected file alike. The file goes with the object. Nothing and the
// reason in `error` when it cannot be read or written or a stop was asked for
// while waiting for input.
std::optional<placement::TempFile> SpoolStandardInput(std::string& error);

// Copies the repaired document to standard output; the reason of a failure
// (a closed pipe among them), else empty.
std::string CopyToStandardOutput(const std::string& path);

}  // namespace quillon::cli
