#include "output/PageNodes.h"

#include <string>

namespace quillon {

namespace {

const std::u16string kKeyParent = u"/Parent";
const std::u16string kKeyKids = u"/Kids";

std::u16string TypeOf(const CPDFObject* pObject) {
  if (pObject == nullptr || pObject->m_nType != PDF_DICT) return {};
  return static_cast<const CPDFDict*>(pObject)->GetTypeName();
}

}  // namespace

bool IsPageNode(const CPDFObject* pObject) { return TypeOf(pObject) == u"/Page"; }

bool IsPagesNode(const CPDFObject* pObject) { return TypeOf(pObject) == u"/Pages"; }

bool IsPageTreeNode(const CPDFObject* pObject) {
  const std::u16string strType = TypeOf(pObject);
  return strType == u"/Page" || strType == u"/Pages";
}

CPDFObject* GetParentNode(const CPDFObject* pNode) {
  if (!IsPageTreeNode(pNode)) return nullptr;
  CPDFObject* pParent = nullptr;
  static_cast<const CPDFDict*>(pNode)->Lookup(kKeyParent, &pParent);
  return ResolveElement(pParent);
}

CPDFArray* FindKids(const CPDFDict& node) {
  CPDFObject* pKids = nullptr;
  if (!node.Lookup(kKeyKids, &pKids) || pKids == nullptr || pKids->m_nType != PDF_ARRAY) return nullptr;
  return static_cast<CPDFArray*>(pKids);
}

CPDFObject* ResolveElement(const CPDFObject* pElement) {
  if (pElement == nullptr || pElement->m_nType != PDF_INDIRECT_REF) return nullptr;
  return static_cast<const CPDFIndirectRef*>(pElement)->Resolve();
}

}  // namespace quillon
