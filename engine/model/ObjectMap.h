// CPDFObjectMap: every indirect object parsed from the source, filed by
// object key (generation << 32 | number). Nothing filed is ever dropped: all
// copies of a number pair stay in file order, references resolve to the last.
//
// 199999 buckets, allocated once at construction (and again on the first Add
// after RemoveAll); hash = object number >> 4, so objects are visited in
// blocks of sixteen numbers, each block's keys most recently first-filed
// first. The map owns its copies arrays and, through them, the objects.
//
// Beside the buckets, whose order is the output's, an open-addressing index
// from key to node makes a lookup - every reference's resolution - one or
// two probes instead of a walk along a bucket's chain.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "io/Limits.h"
#include "model/ObjectArray.h"
#include "model/ObjectMemory.h"

namespace quillon {

class CPDFObject;

class CPDFObjectMap {
 public:
  CPDFObjectMap();
  CPDFObjectMap(const CPDFObjectMap&) = delete;
  CPDFObjectMap& operator=(const CPDFObjectMap&) = delete;
  virtual ~CPDFObjectMap();

  // Files a parsed indirect object (ignores null); a new key goes to the
  // front of its bucket, a later copy of a known key never moves it.
  // nOffset: where the copy stands in the source (for an object-stream
  // member, where its stream does).
  void Add(uint64_t nKey, std::unique_ptr<CPDFObject> pObject, uint64_t nOffset = 0);
  // Where the last copy filed under the key stands in the source; null when
  // the key is absent.
  std::optional<uint64_t> GetLastOffset(uint64_t nKey) const;
  // Deletes the copy (and the key, when it was the key's only copy); false
  // when it is not filed under the key.
  bool RemoveCopy(uint64_t nKey, const CPDFObject* pCopy);
  // Deletes the key with every copy; false when absent.
  bool RemoveKey(uint64_t nKey);
  // The copies array filed under the pair, or null.
  CPDFObjectArray* Lookup(uint32_t nNum, uint32_t nGen) const;
  // Deletes every copies array and object; m_nObjects becomes 0.
  void RemoveAll();
  // Number of distinct keys.
  size_t GetCount() const { return m_nKeys; }

  // Calls f(uint64_t key, CPDFObjectArray& copies) in iteration order.
  template <class F>
  void ForEach(F&& f) const {
    if (!m_pBuckets) return;
    for (uint32_t i = 0; i < limits::kObjectMapBuckets; ++i)
      for (const Node* p = m_pBuckets[i].get(); p != nullptr; p = p->pNext.get()) f(p->nKey, p->copies);
  }

  int32_t m_nObjects = 0;  // objects added since the last RemoveAll, copies included

 private:
  struct Node : CPooled {
    explicit Node(uint64_t nKeyIn) : nKey(nKeyIn) {}
    uint64_t nKey;
    uint64_t nLastOffset = 0;
    // In the node itself, one step less for every reference resolved;
    // mutable, as Lookup and ForEach hand it out for changing.
    mutable CPDFObjectArray copies;
    std::unique_ptr<Node> pNext;
  };

  static uint32_t BucketOf(uint32_t nNum) { return (nNum >> 4) % limits::kObjectMapBuckets; }
  Node* FindNode(uint64_t nKey) const;
  void IndexNode(Node* pNode);
  void UnindexNode(const Node* pNode);

  std::unique_ptr<std::unique_ptr<Node>[]> m_pBuckets;
  size_t m_nKeys = 0;
  std::vector<Node*> m_index;  // open addressing, a power of two long, at most half full
};

}  // namespace quillon
