#include "output/PageTree.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include "model/PDFFile.h"
#include "model/PDFObject.h"
#include "model/PdfNames.h"
#include "output/KidsIndex.h"
#include "output/PageAudit.h"
#include "output/PageCount.h"
#include "output/PageNodes.h"
#include "output/TargetRef.h"

namespace quillon {

namespace {

// What the catalog's "/Pages" reference designates, or null.
CPDFObject* ResolvePagesRoot(const CPDFDict& catalog) {
  return ResolveElement(catalog.GetObjectFor(names::kPages));
}

// The last copy of every number typed "/Pages", then of every number typed
// "/Page", each group in the object map's order.
std::vector<CPDFObject*> CollectCandidates(const CPDFFile& file) {
  std::vector<CPDFObject*> candidates;
  for (std::string_view type : {names::kPages, names::kPage}) {
    const CPDFObjectTypeArray* pTyped = file.m_types.Lookup(type);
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
  const CPDFDict* m_pLastNode = nullptr;  // the node FindIndex was last asked for, and its index
  CKidsIndex* m_pLastIndex = nullptr;
};

CKidsIndex* CPageTreeBuilder::FindIndex(CPDFDict& node) {
  // Once a node has an index its "/Kids" stays that array, and most calls
  // in a row are for the same parent.
  if (&node == m_pLastNode) return m_pLastIndex;
  CPDFArray* pKids = FindKids(node);
  if (pKids == nullptr) return nullptr;
  m_pLastNode = &node;
  m_pLastIndex = &m_indexes.try_emplace(&node, *pKids).first->second;
  return m_pLastIndex;
}

CKidsIndex& CPageTreeBuilder::EnsureIndex(CPDFDict& node) {
  if (FindKids(node) == nullptr) node.SetNewFor<CPDFArray>(names::kKids);
  return *FindIndex(node);
}

void CPageTreeBuilder::AttachToParent(CPDFObject* pParent, CPDFObject* pChild) {
  CPDFDict* pParentNode = AsPagesNode(pParent);
  CPDFDict* pChildNode = AsPageTreeNode(pChild);
  if (pParentNode != nullptr) {
    CKidsIndex& kids = EnsureIndex(*pParentNode);
    if (pChildNode == nullptr)
      kids.Remove(pChild);
    else if (!kids.Lists(pChild))
      kids.InsertBySerial(pChild);
  }
  if (pChildNode != nullptr) pChildNode->SetEntry(names::kParent, NewTargetRef(pParentNode));
}

void CPageTreeBuilder::ReconcileNode(CPDFObject* pNode) {
  CPDFDict* pDict = AsPageTreeNode(pNode);
  if (pDict == nullptr) return;
  const CPDFObject* pParentRef = pDict->GetObjectFor(names::kParent);
  if (pParentRef != nullptr && pParentRef->AsReference() != nullptr)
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
  CPDFDict* pPages = AsPagesNode(pNode);
  if (pPages == nullptr) return;
  CKidsIndex* pKids = FindIndex(*pPages);
  if (pKids == nullptr) return;
  pKids->Prune([pNode](const CPDFObject* pKid) { return GetParentNode(pKid) == pNode; });
}

void CPageTreeBuilder::Finish() {
  for (auto& [pNode, kids] : m_indexes) kids.Flush();
}

}  // namespace

CPDFObject* BuildPageTree(CPDFDict* pCatalog, CPDFFile& file) {
  CRepairReport& report = file.m_report;
  CPDFDict* pRoot = AsPagesNode(pCatalog != nullptr ? ResolvePagesRoot(*pCatalog) : nullptr);
  report.bPageTreeFound = pRoot != nullptr;
  if (pRoot != nullptr) {
    if (const CPDFInteger* pCount = pRoot->GetIntegerFor(names::kCount))
      report.nPagesPromised = pCount->m_nValue;
  }
  // A root that is not a pages node could not hold the orphans; what it names
  // is then just another candidate.
  if (pRoot == nullptr) {
    auto pNewRoot = std::make_unique<CPDFPageTree>();
    pRoot = pNewRoot.get();
    file.m_created.Append(std::move(pNewRoot));
  }

  const std::vector<CPDFObject*> candidates = CollectCandidates(file);
  CPageTreeBuilder builder;
  for (CPDFObject* pNode : candidates) builder.ReconcileNode(pNode);
  // After the first pass a node's "/Parent" resolves to something only when
  // it names a pages node; the nodes left without one go under the root.
  for (CPDFObject* pNode : candidates) {
    if (pNode == pRoot || !IsPageTreeNode(pNode) || GetParentNode(pNode) != nullptr) continue;
    builder.AttachToParent(pRoot, pNode);
    if (IsPageNode(pNode)) ++report.nPagesReattached;
  }
  for (CPDFObject* pNode : candidates) builder.PruneKids(pNode);
  builder.Finish();

  RemoveRepeatsAndCountPages(*pRoot);
  report.bReconstructed = true;
  AuditPages(*pRoot, report);
  return pRoot;
}

}  // namespace quillon
