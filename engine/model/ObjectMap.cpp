#include "model/ObjectMap.h"

#include <algorithm>

#include "model/PDFObject.h"

namespace quillon {

CPDFObjectMap::CPDFObjectMap()
    : m_pBuckets(std::make_unique<std::unique_ptr<Node>[]>(limits::kObjectMapBuckets)) {}

CPDFObjectMap::~CPDFObjectMap() { RemoveAll(); }

namespace {

// Sixteen neighbouring numbers share a run of neighbouring slots, so that a
// walk through the objects in the order of their numbers stays in the same
// stretch of the index; the runs themselves are spread over the index, so
// that numbers far apart - of whatever pattern - seldom meet.
size_t IndexSlot(uint64_t nKey, size_t nMask) {
  const auto nRun = static_cast<size_t>(((nKey >> 4) * 0x9E3779B97F4A7C15ull) >> 32);
  return ((nRun << 4) | static_cast<size_t>(nKey & 15)) & nMask;
}

}  // namespace

CPDFObjectMap::Node* CPDFObjectMap::FindNode(uint64_t nKey) const {
  if (m_index.empty()) return nullptr;
  const size_t nMask = m_index.size() - 1;
  for (size_t n = IndexSlot(nKey, nMask);; n = (n + 1) & nMask) {
    Node* pNode = m_index[n];
    if (pNode == nullptr || pNode->nKey == nKey) return pNode;
  }
}

void CPDFObjectMap::IndexNode(Node* pNode) {
  if ((m_nKeys + 1) * 2 > m_index.size()) {
    std::vector<Node*> old(std::max<size_t>(64, m_index.size() * 2), nullptr);
    old.swap(m_index);
    for (Node* pOld : old)
      if (pOld != nullptr) IndexNode(pOld);
  }
  const size_t nMask = m_index.size() - 1;
  size_t n = IndexSlot(pNode->nKey, nMask);
  while (m_index[n] != nullptr) n = (n + 1) & nMask;
  m_index[n] = pNode;
}

void CPDFObjectMap::Add(uint64_t nKey, std::unique_ptr<CPDFObject> pObject, uint64_t nOffset) {
  if (pObject == nullptr) return;
  if (!m_pBuckets) m_pBuckets = std::make_unique<std::unique_ptr<Node>[]>(limits::kObjectMapBuckets);
  Node* pNode = FindNode(nKey);
  if (pNode == nullptr) {
    // Everything is allocated before the chain is touched, so that a failed
    // allocation leaves the bucket as it was.
    auto pNew = std::make_unique<Node>(nKey);
    IndexNode(pNew.get());
    std::unique_ptr<Node>& pHead = m_pBuckets[BucketOf(static_cast<uint32_t>(nKey))];
    pNew->pNext = std::move(pHead);
    pHead = std::move(pNew);
    pNode = pHead.get();
    ++m_nKeys;
  }
  pNode->copies.Append(std::move(pObject));
  pNode->nLastOffset = nOffset;
  ++m_nObjects;
}

std::optional<uint64_t> CPDFObjectMap::GetLastOffset(uint64_t nKey) const {
  const Node* pNode = FindNode(nKey);
  return pNode != nullptr ? std::optional<uint64_t>(pNode->nLastOffset) : std::nullopt;
}

void CPDFObjectMap::UnindexNode(const Node* pNode) {
  // Linear probing: the entries after the hole that belong before it move up.
  const size_t nMask = m_index.size() - 1;
  size_t nHole = IndexSlot(pNode->nKey, nMask);
  while (m_index[nHole] != pNode) nHole = (nHole + 1) & nMask;
  m_index[nHole] = nullptr;
  for (size_t n = (nHole + 1) & nMask; m_index[n] != nullptr; n = (n + 1) & nMask) {
    Node* pMoved = m_index[n];
    m_index[n] = nullptr;
    size_t nSlot = IndexSlot(pMoved->nKey, nMask);
    while (m_index[nSlot] != nullptr) nSlot = (nSlot + 1) & nMask;
    m_index[nSlot] = pMoved;
  }
}

bool CPDFObjectMap::RemoveKey(uint64_t nKey) {
  Node* pNode = FindNode(nKey);
  if (pNode == nullptr) return false;
  m_nObjects -= static_cast<int32_t>(pNode->copies.GetCount());
  UnindexNode(pNode);
  for (std::unique_ptr<Node>* pp = &m_pBuckets[BucketOf(static_cast<uint32_t>(nKey))]; *pp;
       pp = &(*pp)->pNext) {
    if (pp->get() != pNode) continue;
    *pp = std::move((*pp)->pNext);
    break;
  }
  --m_nKeys;
  return true;
}

bool CPDFObjectMap::RemoveCopy(uint64_t nKey, const CPDFObject* pCopy) {
  Node* pNode = FindNode(nKey);
  if (pNode == nullptr) return false;
  if (pNode->copies.GetCount() == 1 && pNode->copies.GetAt(0) == pCopy) return RemoveKey(nKey);
  if (pNode->copies.DeleteIf([pCopy](const CPDFObject* p) { return p == pCopy; }) == 0) return false;
  --m_nObjects;
  return true;
}

CPDFObjectArray* CPDFObjectMap::Lookup(uint32_t nNum, uint32_t nGen) const {
  const Node* pNode = FindNode(MakeObjectKey({nNum, nGen}));
  return pNode != nullptr ? &pNode->copies : nullptr;
}

void CPDFObjectMap::RemoveAll() {
  if (m_pBuckets) {
    // Unlinked one by one so that a long chain cannot exhaust the stack.
    for (uint32_t i = 0; i < limits::kObjectMapBuckets; ++i)
      while (m_pBuckets[i]) m_pBuckets[i] = std::move(m_pBuckets[i]->pNext);
    m_pBuckets.reset();
  }
  m_index.clear();
  m_index.shrink_to_fit();
  m_nKeys = 0;
  m_nObjects = 0;
}

}  // namespace quillon
