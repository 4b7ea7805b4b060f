#include "output/PageAudit.h"

#include <unordered_set>
#include <vector>

#include "io/RepairReport.h"
#include "model/PDFObject.h"
#include "model/PdfNames.h"
#include "output/PageNodes.h"

namespace quillon {

namespace {

// What a value designates: a reference's target, else the value itself.
const CPDFObject* Designated(const CPDFObject* pValue) {
  if (pValue == nullptr) return nullptr;
  const CPDFIndirectRef* pRef = pValue->AsReference();
  return pRef != nullptr ? pRef->Resolve() : pValue;
}

bool ContentResolves(const CPDFDict& page) {
  const CPDFObject* pContents = page.GetObjectFor(names::kContents);
  if (pContents == nullptr) return true;  // a blank page
  const CPDFObject* pTarget = Designated(pContents);
  if (pTarget != nullptr && pTarget->AsStream() != nullptr) return true;
  const CPDFArray* pArray = pTarget != nullptr ? pTarget->AsArray() : nullptr;
  if (pArray == nullptr) return false;
  for (const CPDFObject* pElement : pArray->m_elements) {
    const CPDFObject* pStream = Designated(pElement);
    if (pStream == nullptr || pStream->AsStream() == nullptr) return false;
  }
  return true;
}

bool FontsResolve(const CPDFObject* pResources) {
  if (pResources == nullptr) return true;
  const CPDFObject* pTarget = Designated(pResources);
  const CPDFDict* pDict = pTarget != nullptr ? pTarget->AsDict() : nullptr;
  if (pDict == nullptr) return false;
  const CPDFObject* pFontValue = pDict->GetObjectFor(names::kFont);
  if (pFontValue == nullptr) return true;
  const CPDFObject* pFonts = Designated(pFontValue);
  if (pFonts == nullptr || pFonts->AsDict() == nullptr) return false;
  bool bAll = true;
  pFonts->AsDict()->GetEntries().ForEach([&bAll](std::string_view, const CPDFObject* pFont) {
    const CPDFObject* pFontDict = Designated(pFont);
    if (pFontDict == nullptr || pFontDict->AsDict() == nullptr) bAll = false;
  });
  return bAll;
}

// A pages node on the walk's own stack, with the resources its pages
// inherit.
struct CPendingNode {
  const CPDFArray* pKids;
  size_t nNextKid;
  const CPDFObject* pResources;
};

}  // namespace

void AuditPages(const CPDFDict& root, CRepairReport& report) {
  std::unordered_set<const CPDFObject*> visited{&root};
  std::vector<CPendingNode> pending{{FindKids(root), 0, root.GetObjectFor(names::kResources)}};
  while (!pending.empty()) {
    CPendingNode& top = pending.back();
    if (top.pKids == nullptr || top.nNextKid >= top.pKids->m_elements.GetCount()) {
      pending.pop_back();
      continue;
    }
    CPDFObject* pKid = ResolveElement(top.pKids->m_elements.GetAt(top.nNextKid++));
    if (pKid == nullptr || !visited.insert(pKid).second) continue;
    const CPDFDict* pNode = pKid->AsDict();
    if (IsPagesNode(pKid)) {
      const CPDFObject* pResources = pNode->GetObjectFor(names::kResources);
      pending.push_back({FindKids(*pNode), 0, pResources != nullptr ? pResources : top.pResources});
      continue;  // top is invalid from here on
    }
    if (!IsPageNode(pKid)) continue;
    ++report.nPages;
    const CPDFObject* pOwn = pNode->GetObjectFor(names::kResources);
    const bool bContent = ContentResolves(*pNode);
    const bool bFonts = FontsResolve(pOwn != nullptr ? pOwn : top.pResources);
    if (!bContent) ++report.nPagesWithoutContent;
    if (!bFonts) ++report.nPagesWithoutFonts;
    if (!bContent || !bFonts) report.damagedPages.Add({report.nPages, bContent, bFonts});
  }
}

}  // namespace quillon
