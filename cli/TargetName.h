// Where the repaired document goes when the user names no file for it.
#pragma once

#include <string>

namespace quillon::cli {

// The name the workbench proposes: the source without its extension,
// "_fixed", then the extension with its dot. "/docs/Report.PDF" gives
// "/docs/Report_fixed.PDF", "/docs.old/Report" gives "/docs.old/Report_fixed".
std::string TargetFileName(const std::string& source);

// The destination of a repair: the proposed name when none was given, that
// name's file-name part inside the folder when the given one is a folder or
// ends with "/".
std::string ResolveDestination(const std::string& source, const std::string& given);

}  // namespace quillon::cli
