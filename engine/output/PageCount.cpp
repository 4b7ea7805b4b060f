#include "output/PageCount.h"

#include <vector>

#include "model/ObjectMarks.h"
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
  CPDFArray* pKids;
  size_t nNextKid;
  int32_t nPages;
  std::vector<size_t> repeats;  // indexes of the kids met before, ascending
};

// The node's "/Kids" array, an empty one when it has none.
CPDFArray* EnsureKids(CPDFDict& node) {
  CPDFArray* pKids = FindKids(node);
  return pKids != nullptr ? pKids : node.SetNewFor<CPDFArray>(names::kKids);
}

// Deletes the elements at the indexes, which ascend.
void DeleteRepeats(CPDFArray& kids, const std::vector<size_t>& repeats) {
  size_t nIndex = 0;
  auto itNext = repeats.begin();
  kids.m_elements.DeleteIf([&](const CPDFObject*) {
    const bool bDoomed = itNext != repeats.end() && *itNext == nIndex;
    if (bDoomed) ++itNext;
    ++nIndex;
    return bDoomed;
  });
}

}  // namespace

void RemoveRepeatsAndCountPages(CPDFDict& root) {
  // A damaged root may name a parent; a loop back to it is cut below.
  root.RemoveEntry(names::kParent);
  CObjectMarks visited;
  visited.Mark(root);
  std::vector<CPendingNode> pending;
  pending.push_back({&root, EnsureKids(root), 0, 0, {}});
  while (!pending.empty()) {
    CPendingNode& top = pending.back();
    if (top.nNextKid < top.pKids->m_elements.GetCount()) {
      const size_t nKid = top.nNextKid++;
      CPDFObject* pKid = ResolveElement(top.pKids->m_elements.GetAt(nKid));
      if (pKid == nullptr) continue;
      if (!visited.Mark(*pKid)) {
        top.repeats.push_back(nKid);
      } else if (IsPageNode(pKid)) {
        pKid->AsDict()->RemoveEntry(names::kKids);
        ++top.nPages;
      } else if (CPDFDict* pPages = AsPagesNode(pKid)) {
        pending.push_back({pPages, EnsureKids(*pPages), 0, 0, {}});  // top is invalid from here on
      }
      continue;
    }
    if (!top.repeats.empty()) DeleteRepeats(*top.pKids, top.repeats);
    const int32_t nPages = top.nPages;
    SetCount(*top.pNode, nPages);
    pending.pop_back();
    if (!pending.empty()) pending.back().nPages += nPages;
  }
}

}  // namespace quillon
