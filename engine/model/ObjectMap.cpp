#include "model/ObjectMap.h"

#include "model/PDFObject.h"

namespace quillon {

CPDFObjectMap::CPDFObjectMap() : m_pBuckets(std::make_unique<Node*[]>(kBuckets)) {}

CPDFObjectMap::~CPDFObjectMap() { RemoveAll(); }

CPDFObjectMap::Node* CPDFObjectMap::FindNode(uint64_t nKey) const {
  if (!m_pBuckets) return nullptr;
  for (Node* p = m_pBuckets[BucketOf(static_cast<uint32_t>(nKey))]; p != nullptr; p = p->pNext)
    if (p->nKey == nKey) return p;
  return nullptr;
}

void CPDFObjectMap::Add(uint64_t nKey, CPDFObject* pObject) {
  if (pObject == nullptr) return;
  // Owned from here on, so a failure cannot leak the object.
  std::unique_ptr<CPDFObject> pOwned(pObject);
  if (!m_pBuckets) m_pBuckets = std::make_unique<Node*[]>(kBuckets);
  Node* pNode = FindNode(nKey);
  if (pNode == nullptr) {
    Node*& pHead = m_pBuckets[BucketOf(static_cast<uint32_t>(nKey))];
    pNode = new Node{nKey, std::make_unique<CPDFObjectArray>(), pHead};
    pHead = pNode;
    ++m_nKeys;
  }
  pNode->pCopies->Append(pOwned.release());
  ++m_nObjects;
}

CPDFObjectArray* CPDFObjectMap::Lookup(uint32_t nNum, uint32_t nGen) const {
  const Node* pNode = FindNode(MakeObjectKey({nNum, nGen}));
  return pNode != nullptr ? pNode->pCopies.get() : nullptr;
}

void CPDFObjectMap::RemoveAll() {
  if (m_pBuckets) {
    for (uint32_t i = 0; i < kBuckets; ++i) {
      for (Node* p = m_pBuckets[i]; p != nullptr;) {
        Node* pNext = p->pNext;
        delete p;
        p = pNext;
      }
    }
    m_pBuckets.reset();
  }
  m_nKeys = 0;
  m_nObjects = 0;
}

}  // namespace quillon
