// The number of pages of a document the engine wrote.
#pragma once

#include <string>

namespace quillon::cli {

// The /Count of the page tree's root, found from the trailer's /Root through
// the catalog's /Pages and the cross-reference table. Reads only the form the
// engine writes (one cross-reference section from object 0, each key on a
// line of its own followed by a tab), and only the few parts it needs, so it
// costs nothing next to the repair; -1 for anything else.
int CountPages(const std::string& path);

}  // namespace quillon::cli
