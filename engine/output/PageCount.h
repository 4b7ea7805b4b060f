// Settling the rebuilt page tree: every node in one place, and "/Count".
#pragma once

namespace quillon {

class CPDFDict;

// Walks the tree from the root through the "/Kids" references in order,
// depth first, and keeps every node in the first place the walk meets it: a
// reference to a node met before - listed twice, or a loop back to a node
// above - is removed from the "/Kids" array that holds it, a "/Parent" of
// the root is removed, a pages node reached without a "/Kids" array gets an
// empty one and a page reached loses the "/Kids" it has (readers tell a
// page from a pages node by its kids), so that the tree written is a tree. Gives every pages node reached the
// number of page nodes below it; "/Count" is set only where it is not already an integer of that value, and
// nodes outside the root's subtree keep theirs.
void RemoveRepeatsAndCountPages(CPDFDict& root);

}  // namespace quillon
