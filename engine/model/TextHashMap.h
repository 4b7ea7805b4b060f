// CTextHashMap: the hash table behind dictionaries and the type map, keyed by
// the bytes of a name, whose iteration order is part of the output.
//
// The hash starts at 0 and becomes hash * 33 + byte for every byte of the key
// (taken as unsigned), modulo 2^32; an entry lives in bucket hash % 17.
// Iteration visits the buckets in ascending order and, within a bucket, the
// most recently inserted entry first. Key comparison is exact, byte by byte.
// A value is destroyed with its entry; a std::unique_ptr value deletes what
// it owns then, a plain pointer value does not.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "io/Limits.h"
#include "model/ObjectMemory.h"

namespace quillon {

inline uint32_t HashKeyText(std::string_view key) {
  uint32_t nHash = 0;
  for (char c : key) nHash = nHash * 33u + static_cast<uint8_t>(c);
  return nHash;
}

template <class V>
class CTextHashMap {
 public:
  CTextHashMap() = default;
  CTextHashMap(const CTextHashMap&) = delete;
  CTextHashMap& operator=(const CTextHashMap&) = delete;
  ~CTextHashMap() { RemoveAll(); }

  size_t GetCount() const { return m_nCount; }

  // The value slot of the key, or null when the key is absent.
  V* Find(std::string_view key) const {
    const uint32_t nHash = HashKeyText(key);
    for (Node* p = m_buckets[nHash % limits::kTextHashBuckets].get(); p != nullptr; p = p->pNext.get())
      if (p->nHash == nHash && std::string_view(p->strKey) == key) return &p->value;
    return nullptr;
  }

  // Removes the key if present, then inserts it at the front of its bucket
  // with value (the old value is destroyed). The hash is taken once, and a
  // present key's node is reused.
  void Replace(std::string_view key, V value) {
    const uint32_t nHash = HashKeyText(key);
    std::unique_ptr<Node>& head = m_buckets[nHash % limits::kTextHashBuckets];
    for (std::unique_ptr<Node>* pp = &head; *pp; pp = &(*pp)->pNext) {
      if ((*pp)->nHash != nHash || std::string_view((*pp)->strKey) != key) continue;
      std::unique_ptr<Node> pNode = std::move(*pp);
      *pp = std::move(pNode->pNext);
      pNode->value = std::move(value);
      pNode->pNext = std::move(head);
      head = std::move(pNode);
      return;
    }
    auto pNode = std::make_unique<Node>(key, std::move(value), nHash);
    pNode->pNext = std::move(head);
    head = std::move(pNode);
    ++m_nCount;
  }

  // Inserts a key that is not present at the front of its bucket.
  V& InsertFront(std::string_view key, V value) {
    // Allocated before the chain is touched, so that a failed allocation
    // leaves the bucket as it was.
    auto pNode = std::make_unique<Node>(key, std::move(value));
    auto& head = m_buckets[pNode->nHash % limits::kTextHashBuckets];
    pNode->pNext = std::move(head);
    head = std::move(pNode);
    ++m_nCount;
    return head->value;
  }

  // Removes the key's entry and gives its value back; false when absent.
  bool Remove(std::string_view key, V* pRemoved) {
    for (std::unique_ptr<Node>* pp = &m_buckets[BucketOf(key)]; *pp; pp = &(*pp)->pNext) {
      if (std::string_view((*pp)->strKey) != key) continue;
      if (pRemoved != nullptr) *pRemoved = std::move((*pp)->value);
      *pp = std::move((*pp)->pNext);
      --m_nCount;
      return true;
    }
    return false;
  }

  void RemoveAll() {
    for (auto& head : m_buckets) {
      // Unlink iteratively so that a long chain cannot exhaust the stack.
      while (head) head = std::move(head->pNext);
    }
    m_nCount = 0;
  }

  // Calls f(std::string_view key, value) in iteration order.
  template <class F>
  void ForEach(F&& f) const {
    for (const auto& head : m_buckets)
      for (const Node* p = head.get(); p != nullptr; p = p->pNext.get())
        f(std::string_view(p->strKey), p->value);
  }

 private:
  struct Node : CPooled {
    Node(std::string_view key, V valueIn, uint32_t nHashIn)
        : nHash(nHashIn), strKey(key), value(std::move(valueIn)) {}
    Node(std::string_view key, V valueIn) : Node(key, std::move(valueIn), HashKeyText(key)) {}
    uint32_t nHash;
    CPooledString strKey;
    V value;
    std::unique_ptr<Node> pNext;
  };

  static size_t BucketOf(std::string_view key) { return HashKeyText(key) % limits::kTextHashBuckets; }

  std::array<std::unique_ptr<Node>, limits::kTextHashBuckets> m_buckets;
  size_t m_nCount = 0;
};

}  // namespace quillon
