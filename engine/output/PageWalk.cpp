#include "output/PageWalk.h"

#include <vector>

#include "model/ObjectMarks.h"
#include "model/PDFObject.h"
#include "model/PdfNames.h"
#include "output/PageNodes.h"

namespace quillon {

namespace {

// A pages node on the walk's stack, with what its kids inherit.
struct CPendingNode {
  const CPDFArray* pKids;
  size_t nNextKid;
  CInherited inherited;
};

// What the kids of node inherit, given what node inherits.
CInherited Passed(CPDFDict& node, const CInherited& from) {
  CInherited inherited = from;
  if (const CPDFObject* pResources = node.GetObjectFor(names::kResources)) {
    inherited.pResources = pResources;
    inherited.pResourcesHolder = &node;
  }
  inherited.bMediaBox = inherited.bMediaBox || IsRectangle(node.GetObjectFor(names::kMediaBox));
  return inherited;
}

}  // namespace

CPDFObject* Designated(CPDFObject* pValue) {
  if (pValue == nullptr) return nullptr;
  const CPDFIndirectRef* pRef = pValue->AsReference();
  return pRef != nullptr ? pRef->Resolve() : pValue;
}

const CPDFObject* Designated(const CPDFObject* pValue) {
  if (pValue == nullptr) return nullptr;
  const CPDFIndirectRef* pRef = pValue->AsReference();
  return pRef != nullptr ? pRef->Resolve() : pValue;
}

bool IsRectangle(const CPDFObject* pValue) {
  const CPDFObject* pTarget = Designated(pValue);
  const CPDFArray* pArray = pTarget != nullptr ? pTarget->AsArray() : nullptr;
  if (pArray == nullptr || pArray->m_elements.GetCount() != 4) return false;
  for (const CPDFObject* pElement : pArray->m_elements)
    if (pElement == nullptr || (pElement->m_nType != PDF_INTEGER && pElement->m_nType != PDF_REAL))
      return false;
  return true;
}

void ForEachPage(CPDFDict& root,
                 const std::function<void(CPDFDict& page, const CInherited& inherited)>& visit) {
  CObjectMarks visited;
  visited.Mark(root);
  std::vector<CPendingNode> pending{{FindKids(root), 0, Passed(root, CInherited())}};
  while (!pending.empty()) {
    CPendingNode& top = pending.back();
    if (top.pKids == nullptr || top.nNextKid >= top.pKids->m_elements.GetCount()) {
      pending.pop_back();
      continue;
    }
    CPDFObject* pKid = ResolveElement(top.pKids->m_elements.GetAt(top.nNextKid++));
    if (pKid == nullptr || !visited.Mark(*pKid)) continue;
    if (CPDFDict* pPages = AsPagesNode(pKid)) {
      const CInherited inherited = Passed(*pPages, top.inherited);
      pending.push_back({FindKids(*pPages), 0, inherited});  // top is invalid from here on
    } else if (IsPageNode(pKid)) {
      visit(*pKid->AsDict(), top.inherited);
    }
  }
}

}  // namespace quillon
