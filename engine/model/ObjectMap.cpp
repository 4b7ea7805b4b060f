#include "model/ObjectMap.h"

#include "model/PDFObject.h"

namespace quillon {

CPDFObjectMap::CPDFObjectMap()
    : m_pBuckets(std::make_unique<std::unique_ptr<Node>[]>(limits::kObjectMapBuckets)) {}

CPDFObjectMap::~CPDFObjectMap() { RemoveAll(); }

CPDFObjectMap::Node* CPDFObjectMap::FindNode(uint64_t nKey) const {
  if (!m_pBuckets) return nullptr;
  for (Node* p = m_pBuckets[BucketOf(static_cast<uint32_t>(nKey))].get(); p != nullptr; p = p->pNext.get())
    if (p->nKey == nKey) return p;
  return nullptr;
}

void CPDFObjectMap::Add(uint64_t nKey, std::unique_ptr<CPDFObject> pObject) {
  if (pObject == nullptr) return;
  if (!m_pBuckets) m_pBuckets = std::make_unique<std::unique_ptr<Node>[]>(limits::kObjectMapBuckets);
  Node* pNode = FindNode(nKey);
  if (pNode == nullptr) {
    // Everything is allocated before the chain is touched, so that a failed
    // allocation leaves the bucket as it was.
    auto pNew = std::make_unique<Node>(nKey, std::make_unique<CPDFObjectArray>());
    std::unique_ptr<Node>& pHead = m_pBuckets[BucketOf(static_cast<uint32_t>(nKey))];
    pNew->pNext = std::move(pHead);
    pHead = std::move(pNew);
    pNode = pHead.get();
    ++m_nKeys;
  }
  pNode->pCopies->Append(std::move(pObject));
  ++m_nObjects;
}

CPDFObjectArray* CPDFObjectMap::Lookup(uint32_t nNum, uint32_t nGen) const {
  const Node* pNode = FindNode(MakeObjectKey({nNum, nGen}));
  return pNode != nullptr ? pNode->pCopies.get() : nullptr;
}

void CPDFObjectMap::RemoveAll() {
  if (m_pBuckets) {
    // Unlinked one by one so that a long chain cannot exhaust the stack.
    for (uint32_t i = 0; i < limits::kObjectMapBuckets; ++i)
      while (m_pBuckets[i]) m_pBuckets[i] = std::move(m_pBuckets[i]->pNext);
    m_pBuckets.reset();
  }
  m_nKeys = 0;
  m_nObjects = 0;
}

}  // namespace quillon
