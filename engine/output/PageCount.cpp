#include "output/PageCount.h"

#include <unordered_set>
#include <vector>

#include "model/PDFObject.h"
#include "model/PdfNames.h"
#include "output/PageNodes.h"

namespace quillon {

namespace {

void SetCount(CPDFDict& node, int32_t nPages) {
  const CPDFInteger* pCount = node.GetIntegerFor(names::kCount);
  if (pCount != nullptr && pCount->m_nValue == nPages) return;
  node.SetNewFor<CPDFInteger>(names::kCount, nPages);
}

// A pages node on the walk's own stack, which replaces recursion so that
// arbitrarily deep trees cannot exhaust the machine stack.
struct CPendingNode {
  CPDFDict* pNode;
  const CPDFArray* pKids;  // null when "/Kids" is not an array
  size_t nNextKid;
  int32_t nPages;
};

}  // namespace

void RecomputePageCounts(CPDFDict& root) {
  std::unordered_set<const CPDFObject*> visited{&root};
  std::vector<CPendingNode> pending{{&root, FindKids(root), 0, 0}};
  while (!pending.empty()) {
    CPendingNode& top = pending.back();
    if (top.pKids != nullptr && top.nNextKid < top.pKids->m_elements.GetCount()) {
      CPDFObject* pKid = ResolveElement(top.pKids->m_elements.GetAt(top.nNextKid++));
      if (pKid == nullptr || !visited.insert(pKid).second) continue;
      if (IsPageNode(pKid)) {
        ++top.nPages;
      } else if (CPDFDict* pPages = AsPagesNode(pKid)) {
        pending.push_back({pPages, FindKids(*pPages), 0, 0});  // top is invalid from here on
      }
      continue;
    }
    const int32_t nPages = top.nPages;
    SetCount(*top.pNode, nPages);
    pending.pop_back();
    if (!pending.empty()) pending.back().nPages += nPages;
  }
}

}  // namespace quillon
