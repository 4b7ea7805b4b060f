// Recomputing "/Count" over the rebuilt page tree.
#pragma once

namespace quillon {

class CPDFDict;

// Walks the tree from the root through the "/Kids" references in order,
// visiting every node once (a node met again, through a loop or a second
// listing, counts nothing), and gives every pages node reached the number of
// page nodes below it. "/Count" is set only where it is not already an
// integer of that value; nodes outside the root's subtree keep theirs.
void RecomputePageCounts(CPDFDict& root);

}  // namespace quillon
