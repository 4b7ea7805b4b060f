// What the repair report says of the pages of the rebuilt tree.
#pragma once

namespace quillon {

class CPDFDict;
class CRepairReport;

// Walks the tree from root in page order and counts the pages, and those
// whose content or fonts are missing: a page's content is missing when
// "/Contents" is there but does not resolve to a stream or to an array of
// streams; its fonts are missing when its resources (its own, or the
// nearest ancestor's) do not resolve to a dictionary, or a value of their
// "/Font" dictionary does not resolve to one.
void AuditPages(CPDFDict& root, CRepairReport& report);

}  // namespace quillon
