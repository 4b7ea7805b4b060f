#include "output/PageNodes.h"

#include "model/PdfNames.h"

namespace quillon {

namespace {

// The dictionary's "/Type" name, or null.
const CPDFBasicObject* TypeOf(const CPDFObject* pObject) {
  const CPDFDict* pDict = pObject != nullptr ? pObject->AsDict() : nullptr;
  return pDict != nullptr ? pDict->GetTypeValue() : nullptr;
}

}  // namespace

bool IsPageNode(const CPDFObject* pObject) {
  const CPDFBasicObject* pType = TypeOf(pObject);
  return pType != nullptr && pType->KeyTextIs(names::kPage);
}

bool IsPagesNode(const CPDFObject* pObject) {
  const CPDFBasicObject* pType = TypeOf(pObject);
  return pType != nullptr && pType->KeyTextIs(names::kPages);
}

bool IsPageTreeNode(const CPDFObject* pObject) {
  const CPDFBasicObject* pType = TypeOf(pObject);
  return pType != nullptr && (pType->KeyTextIs(names::kPage) || pType->KeyTextIs(names::kPages));
}

CPDFDict* AsPageTreeNode(CPDFObject* pObject) {
  return IsPageTreeNode(pObject) ? pObject->AsDict() : nullptr;
}

CPDFDict* AsPagesNode(CPDFObject* pObject) { return IsPagesNode(pObject) ? pObject->AsDict() : nullptr; }

CPDFObject* GetParentNode(const CPDFObject* pNode) {
  if (!IsPageTreeNode(pNode)) return nullptr;
  return ResolveElement(pNode->AsDict()->GetObjectFor(names::kParent));
}

CPDFArray* FindKids(const CPDFDict& node) { return node.GetArrayFor(names::kKids); }

CPDFObject* ResolveElement(const CPDFObject* pElement) {
  const CPDFIndirectRef* pReference = pElement != nullptr ? pElement->AsReference() : nullptr;
  return pReference != nullptr ? pReference->Resolve() : nullptr;
}

}  // namespace quillon
