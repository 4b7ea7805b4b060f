#include "output/PageTree.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "model/PDFFile.h"
#include "model/PDFObject.h"
#include "output/KidsIndex.h"
#include "output/PageCount.h"
#include "output/PageNodes.h"
#include "output/TargetRef.h"

namespace quillon {

namespace {

const std::u16string kKeyPages = u"/Pages";
const std::u16string kKeyParent = u"/Parent";
const std::u16string kKeyKids = u"/Kids";

// What the catalog's "/Pages" reference designates, or null.
CPDFObject* ResolvePagesRoot(const CPDFDict& catalog) {
  CPDFObject* pPages = nullptr;
  catalog.Lookup(kKeyPages, &pPages);
  return ResolveElement(pPages);
}

// The last copy of every number typed "/Pages", then of every number typed
// "/Page", each group in the object map's order.
std::vector<CPDFObject*> CollectCandidates(const CPDFFile& file) {
  std::vector<CPDFObject*> candidates;
  for (const char16_t* pszType : {u"/Pages", u"/Page"}) {
    const CPDFObjectTypeArray* pTyped = file.m_types.Lookup(pszType);
    if (pTyped == nullptr) continue;
    for (const CPDFObjectArray* pCopies : *pTyped) candidates.push_back(pCopies->GetLast());
  }
  return candidates;
}

// The link repairs, with the kids index of every pages node touched so far.
class CPageTreeBuilder {
 public:
  // Makes pChild a kid of pParent when that is a pages node, and points the
  // child's "/Parent" at it (at nothing when it is not a pages node).
  void AttachToParent(CPDFObject* pParent, CPDFObject* pChild);
  // Makes the node's own "/Parent" and "/Kids" links mutual.
  void ReconcileNode(CPDFObject* pNode);
  // Keeps in the node's "/Kids" only references to nodes that name it as
  // their parent.
  void PruneKids(CPDFObject* pNode);
  // Brings every "/Kids" array up to date with the insertions its index
  // still holds back.
  void Finish();

 private:
  // Null when the node's "/Kids" is not an array.
  CKidsIndex* FindIndex(CPDFDict& node);
  // First gives the node an empty "/Kids" array when it has none.
  CKidsIndex& EnsureIndex(CPDFDict& node);

  std::unordered_map<const CPDFDict*, CKidsIndex> m_indexes;
};

CKidsIndex* CPageTreeBuilder::FindIndex(CPDFDict& node) {
  CPDFArray* pKids = FindKids(node);
  if (pKids == nullptr) return nullptr;
  return &m_indexes.try_emplace(&node, *pKids).first->second;
}

CKidsIndex& CPageTreeBuilder::EnsureIndex(CPDFDict& node) {
  if (FindKids(node) == nullptr) node.SetEntry(kKeyKids, new CPDFArray);
  return *FindIndex(node);
}

void CPageTreeBuilder::AttachToParent(CPDFObject* pParent, CPDFObject* pChild) {
  const bool bParentIsPages = IsPagesNode(pParent);
  const bool bChildIsNode = IsPageTreeNode(pChild);
  if (bParentIsPages) {
    CKidsIndex& kids = EnsureIndex(*static_cast<CPDFDict*>(pParent));
    if (!bChildIsNode)
      kids.Remove(pChild);
    else if (!kids.Lists(pChild))
      kids.InsertBySerial(pChild);
  }
  if (bChildIsNode)
    static_cast<CPDFDict*>(pChild)->SetEntry(kKeyParent, NewTargetRef(bParentIsPages ? pParent : nullptr));
}

void CPageTreeBuilder::ReconcileNode(CPDFObject* pNode) {
  if (!IsPageTreeNode(pNode)) return;
  auto* pDict = static_cast<CPDFDict*>(pNode);
  CPDFObject* pParentRef = nullptr;
  if (pDict->Lookup(kKeyParent, &pParentRef) && pParentRef != nullptr &&
      pParentRef->m_nType == PDF_INDIRECT_REF)
    AttachToParent(ResolveElement(pParentRef), pNode);

  if (!IsPagesNode(pNode)) return;
  CKidsIndex* pKids = FindIndex(*pDict);
  if (pKids == nullptr) return;
  // Resolved up front: the calls below remove the elements that resolve to
  // anything but a page tree node, yet every element present now is handed
  // over exactly once.
  for (CPDFObject* pKid : pKids->ReferencedTargets()) AttachToParent(pNode, pKid);
  pKids->Compact();
}

void CPageTreeBuilder::PruneKids(CPDFObject* pNode) {
  if (!IsPagesNode(pNode)) return;
  CKidsIndex* pKids = FindIndex(*static_cast<CPDFDict*>(pNode));
  if (pKids == nullptr) return;
  pKids->Prune([pNode](const CPDFObject* pKid) { return GetParentNode(pKid) == pNode; });
}

void CPageTreeBuilder::Finish() {
  for (auto& [pNode, kids] : m_indexes) kids.Flush();
}

}  // namespace

CPDFObject* BuildPageTree(CPDFDict* pCatalog, CPDFFile& file) {
  CPDFObject* pRoot = pCatalog != nullptr ? ResolvePagesRoot(*pCatalog) : nullptr;
  // A root that is not a pages node could not hold the orphans; what it names
  // is then just another candidate.
  if (!IsPagesNode(pRoot)) {
    pRoot = new CPDFPageTree;
    file.m_created.Append(pRoot);
  }

  const std::vector<CPDFObject*> candidates = CollectCandidates(file);
  CPageTreeBuilder builder;
  for (CPDFObject* pNode : candidates) builder.ReconcileNode(pNode);
  // After the first pass a node's "/Parent" resolves to something only when
  // it names a pages node; the nodes left without one go under the root.
  for (CPDFObject* pNode : candidates)
    if (pNode != pRoot && IsPageTreeNode(pNode) && GetParentNode(pNode) == nullptr)
      builder.AttachToParent(pRoot, pNode);
  for (CPDFObject* pNode : candidates) builder.PruneKids(pNode);
  builder.Finish();

  RecomputePageCounts(*static_cast<CPDFDict*>(pRoot));
  return pRoot;
}

}  // namespace quillon
