#include "output/KidsIndex.h"

#include <algorithm>
#include <memory>

#include "model/PDFObject.h"
#include "output/PageNodes.h"
#include "output/TargetRef.h"

namespace quillon {

namespace {

bool IsReference(const CPDFObject* pElement) {
  return pElement != nullptr && pElement->AsReference() != nullptr;
}

}  // namespace

CKidsIndex::CKidsIndex(CPDFArray& kids) : m_kids(kids) {
  for (const CPDFObject* pElement : kids.m_elements) {
    if (!IsReference(pElement)) continue;
    const CPDFObject* pTarget = ResolveElement(pElement);
    ++StateOf(pTarget).nListed;
    if (pTarget != nullptr) m_nNewestSerial = std::max(m_nNewestSerial, pTarget->m_nSerial);
  }
}

CKidsIndex::~CKidsIndex() = default;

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
  std::unique_ptr<CPDFObject> pReference = NewTargetRef(pChild);
  ++StateOf(pChild).nListed;
  const uint64_t nSerial = pChild->m_nSerial;
  if (m_pending.empty() && nSerial >= m_nNewestSerial) {
    // No live element is newer than the child: it goes at the end.
    m_kids.m_elements.Append(std::move(pReference));
    m_nNewestSerial = nSerial;
  } else {
    m_pending.push_back({nSerial, std::move(pReference)});
  }
}

void CKidsIndex::Flush() {
  if (m_pending.empty()) return;
  // Inserted one by one, each new reference would go after every element
  // whose running maximum of live serials does not exceed its child's, the
  // earlier new ones included: their own serials are their maxima, and the
  // maxima of the old elements do not change. So the new references, ordered
  // by serial and then by call, merge with the old elements by that maximum,
  // old ones first on a tie.
  std::stable_sort(m_pending.begin(), m_pending.end(),
                   [](const CPendingKid& a, const CPendingKid& b) { return a.nSerial < b.nSerial; });
  std::vector<CPDFObjectArray::CInsertion> insertions;
  insertions.reserve(m_pending.size());
  auto itPending = m_pending.begin();
  // 0 while no element resolves to a live target; every serial exceeds it.
  uint64_t nMaxSerial = 0;
  size_t nIndex = 0;
  for (const CPDFObject* pElement : m_kids.m_elements) {
    const CPDFObject* pTarget = ResolveElement(pElement);
    if (pTarget != nullptr && !IsRemoved(pTarget)) nMaxSerial = std::max(nMaxSerial, pTarget->m_nSerial);
    for (; itPending != m_pending.end() && itPending->nSerial < nMaxSerial; ++itPending)
      insertions.push_back({nIndex, std::move(itPending->pReference)});
    ++nIndex;
  }
  for (; itPending != m_pending.end(); ++itPending)
    insertions.push_back({nIndex, std::move(itPending->pReference)});
  m_nNewestSerial = std::max(m_nNewestSerial, m_pending.back().nSerial);
  m_pending.clear();
  m_kids.m_elements.InsertAll(std::move(insertions));
}

void CKidsIndex::Remove(const CPDFObject* pTarget) {
  if (!Lists(pTarget)) return;
  Flush();
  CTargetState& state = StateOf(pTarget);
  state.nListed = 0;
  state.bRemoved = true;
  m_bAnyRemoved = true;
}

std::vector<CPDFObject*> CKidsIndex::ReferencedTargets() {
  Flush();
  std::vector<CPDFObject*> targets;
  for (const CPDFObject* pElement : m_kids.m_elements) {
    if (!IsReference(pElement)) continue;
    CPDFObject* pTarget = ResolveElement(pElement);
    if (!IsRemoved(pTarget)) targets.push_back(pTarget);
  }
  return targets;
}

void CKidsIndex::Compact() {
  Flush();
  if (!m_bAnyRemoved) return;
  DeleteWhere(
      [this](bool bReference, const CPDFObject* pTarget) { return bReference && IsRemoved(pTarget); });
  for (auto& [pTarget, state] : m_targets) state.bRemoved = false;
  m_bAnyRemoved = false;
}

void CKidsIndex::Prune(const std::function<bool(const CPDFObject* pTarget)>& keep) {
  Flush();
  DeleteWhere([this, &keep](bool bReference, const CPDFObject* pTarget) {
    return !bReference || IsRemoved(pTarget) || !keep(pTarget);
  });
}

void CKidsIndex::DeleteWhere(const std::function<bool(bool bReference, const CPDFObject* pTarget)>& doomed) {
  m_kids.m_elements.DeleteIf([this, &doomed](const CPDFObject* pElement) {
    const bool bReference = IsReference(pElement);
    const CPDFObject* pTarget = bReference ? ResolveElement(pElement) : nullptr;
    if (!doomed(bReference, pTarget)) return false;
    if (bReference && !IsRemoved(pTarget)) --StateOf(pTarget).nListed;
    return true;
  });
}

}  // namespace quillon
