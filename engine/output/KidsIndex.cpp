#include "output/KidsIndex.h"

#include <algorithm>

#include "model/PDFObject.h"
#include "output/PageNodes.h"
#include "output/TargetRef.h"

namespace quillon {

namespace {

bool IsReference(const CPDFObject* pElement) {
  return pElement != nullptr && pElement->m_nType == PDF_INDIRECT_REF;
}

}  // namespace

CKidsIndex::CKidsIndex(CPDFArray& kids) : m_kids(kids) {
  for (const CPDFObject* pElement : kids.m_elements)
    if (IsReference(pElement)) ++StateOf(ResolveElement(pElement)).nListed;
  RefreshMaxSerials();
}

bool CKidsIndex::Lists(const CPDFObject* pChild) const {
  auto it = m_targets.find(pChild);
  return it != m_targets.end() && it->second.nListed > 0;
}

bool CKidsIndex::IsRemoved(const CPDFObject* pTarget) const {
  auto it = m_targets.find(pTarget);
  return it != m_targets.end() && it->second.bRemoved;
}

void CKidsIndex::InsertBySerial(CPDFObject* pChild) {
  // The old elements of a removed target go first, or the new one would
  // count as removed with them.
  if (IsRemoved(pChild)) Compact();
  if (m_bMaxSerialsStale) RefreshMaxSerials();
  const uint64_t nSerial = pChild->m_nSerial;
  auto it = std::upper_bound(m_maxSerials.begin(), m_maxSerials.end(), nSerial);
  m_kids.m_elements.InsertAt(static_cast<size_t>(it - m_maxSerials.begin()), NewTargetRef(pChild));
  ++StateOf(pChild).nListed;
  // Every live target before the insertion point is older than the child and
  // every maximum after it already exceeds the child's serial, so no other
  // running maximum changes.
  m_maxSerials.insert(it, nSerial);
}

void CKidsIndex::Remove(const CPDFObject* pTarget) {
  auto it = m_targets.find(pTarget);
  if (it == m_targets.end() || it->second.nListed == 0) return;
  it->second.nListed = 0;
  it->second.bRemoved = true;
  // References that resolve to nothing never take part in the maximum.
  if (pTarget != nullptr) m_bMaxSerialsStale = true;
}

std::vector<CPDFObject*> CKidsIndex::ReferencedTargets() const {
  std::vector<CPDFObject*> targets;
  for (const CPDFObject* pElement : m_kids.m_elements) {
    if (!IsReference(pElement)) continue;
    CPDFObject* pTarget = ResolveElement(pElement);
    if (!IsRemoved(pTarget)) targets.push_back(pTarget);
  }
  return targets;
}

void CKidsIndex::Compact() {
  DeleteWhere(
      [this](bool bReference, const CPDFObject* pTarget) { return bReference && IsRemoved(pTarget); });
  for (auto& [pTarget, state] : m_targets) state.bRemoved = false;
}

void CKidsIndex::Prune(const std::function<bool(const CPDFObject* pTarget)>& keep) {
  DeleteWhere([this, &keep](bool bReference, const CPDFObject* pTarget) {
    return !bReference || IsRemoved(pTarget) || !keep(pTarget);
  });
}

void CKidsIndex::RefreshMaxSerials() {
  m_maxSerials.clear();
  m_maxSerials.reserve(m_kids.m_elements.GetCount());
  uint64_t nMax = 0;
  for (const CPDFObject* pElement : m_kids.m_elements) {
    const CPDFObject* pTarget = IsReference(pElement) ? ResolveElement(pElement) : nullptr;
    if (pTarget != nullptr && !IsRemoved(pTarget)) nMax = std::max(nMax, pTarget->m_nSerial);
    m_maxSerials.push_back(nMax);
  }
  m_bMaxSerialsStale = false;
}

void CKidsIndex::DeleteWhere(const std::function<bool(bool bReference, const CPDFObject* pTarget)>& doomed) {
  bool bAnyDeleted = false;
  // From the last element to the first, so that the indexes still to be
  // visited stay valid.
  for (size_t n = m_kids.m_elements.GetCount(); n-- > 0;) {
    const CPDFObject* pElement = m_kids.m_elements.GetAt(n);
    const bool bReference = IsReference(pElement);
    const CPDFObject* pTarget = bReference ? ResolveElement(pElement) : nullptr;
    if (!doomed(bReference, pTarget)) continue;
    if (bReference && !IsRemoved(pTarget)) --StateOf(pTarget).nListed;
    m_kids.m_elements.DeleteAt(n);
    bAnyDeleted = true;
  }
  if (bAnyDeleted) m_bMaxSerialsStale = true;
}

}  // namespace quillon
