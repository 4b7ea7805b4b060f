#include "output/PageNodes.h"

#include "model/PdfNames.h"

namespace quillon {

namespace {

std::string_view TypeOf(const CPDFObject* pObject) {
  const CPDFDict* pDict = pObject != nullptr ? pObject->AsDict() : nullptr;
  return pDict != nullptr ? pDict->GetTypeName() : std::string_view();
}

}  // namespace

bool IsPageNode(const CPDFObject* pObject) { return TypeOf(pObject) == names::kPage; }

bool IsPagesNode(const CPDFObject* pObject) { return TypeOf(pObject) == names::kPages; }

bool IsPageTreeNode(const CPDFObject* pObject) {
  const std::string_view type = TypeOf(pObject);
  return type == names::kPage || type == names::kPages;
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
