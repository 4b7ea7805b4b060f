#include "output/testsupport/PlainKids.h"

#include "model/PDFObject.h"
#include "output/PageNodes.h"
#include "output/TargetRef.h"

namespace quillon::testing {

namespace {

bool IsReference(const CPDFObject* pElement) {
  return pElement != nullptr && pElement->AsReference() != nullptr;
}

bool IsReferenceTo(const CPDFObject* pElement, const CPDFObject* pTarget) {
  return IsReference(pElement) && ResolveElement(pElement) == pTarget;
}

}  // namespace

bool PlainLists(const CPDFObjectArray& kids, const CPDFObject* pTarget) {
  for (const CPDFObject* pElement : kids)
    if (IsReferenceTo(pElement, pTarget)) return true;
  return false;
}

void PlainInsertBySerial(CPDFObjectArray& kids, CPDFObject* pChild) {
  size_t nAt = 0;
  for (; nAt < kids.GetCount(); ++nAt) {
    const CPDFObject* pTarget = ResolveElement(kids.GetAt(nAt));
    if (pTarget != nullptr && pTarget->m_nSerial > pChild->m_nSerial) break;
  }
  kids.InsertAt(nAt, NewTargetRef(pChild));
}

void PlainRemove(CPDFObjectArray& kids, const CPDFObject* pTarget) {
  for (size_t n = kids.GetCount(); n-- > 0;)
    if (IsReferenceTo(kids.GetAt(n), pTarget)) kids.DeleteAt(n);
}

void PlainPrune(CPDFObjectArray& kids, const std::function<bool(const CPDFObject* pTarget)>& keep) {
  for (size_t n = kids.GetCount(); n-- > 0;)
    if (!IsReference(kids.GetAt(n)) || !keep(ResolveElement(kids.GetAt(n)))) kids.DeleteAt(n);
}

}  // namespace quillon::testing
