// CTextHashMap: the hash table behind dictionaries and the type map, keyed by
// text, whose iteration order is part of the output.
//
// The hash starts at 0 and becomes hash * 33 + unit for every UTF-16 unit of
// the key, modulo 2^32; an entry lives in bucket hash % kBuckets. Iteration
// visits the buckets in ascending order and, within a bucket, the most
// recently inserted entry first. Key comparison is exact, unit by unit.
// The map never deletes what its values point to: owners do that.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace quillon {

// Buckets of every dictionary and of the type map.
inline constexpr uint32_t kTextHashBuckets = 17;

inline uint32_t HashKeyText(const std::u16string& strKey) {
  uint32_t nHash = 0;
  for (char16_t unit : strKey) nHash = nHash * 33u + unit;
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
  V* Find(const std::u16string& strKey) const {
    for (Node* p = m_buckets[BucketOf(strKey)].get(); p != nullptr; p = p->pNext.get())
      if (p->strKey == strKey) return &p->value;
    return nullptr;
  }

  // Inserts a key that is not present at the front of its bucket.
  V& InsertFront(const std::u16string& strKey, V value) {
    auto& head = m_buckets[BucketOf(strKey)];
    auto pNode = std::make_unique<Node>(Node{strKey, std::move(value), std::move(head)});
    head = std::move(pNode);
    ++m_nCount;
    return head->value;
  }

  // Removes the key's entry and gives its value back; false when absent.
  bool Remove(const std::u16string& strKey, V* pRemoved) {
    for (std::unique_ptr<Node>* pp = &m_buckets[BucketOf(strKey)]; *pp; pp = &(*pp)->pNext) {
      if ((*pp)->strKey != strKey) continue;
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

  // Calls f(key, value) in iteration order.
  template <class F>
  void ForEach(F&& f) const {
    for (const auto& head : m_buckets)
      for (const Node* p = head.get(); p != nullptr; p = p->pNext.get()) f(p->strKey, p->value);
  }

 private:
  struct Node {
    std::u16string strKey;
    V value;
    std::unique_ptr<Node> pNext;
  };

  static size_t BucketOf(const std::u16string& strKey) { return HashKeyText(strKey) % kTextHashBuckets; }

  std::array<std::unique_ptr<Node>, kTextHashBuckets> m_buckets;
  size_t m_nCount = 0;
};

}  // namespace quillon
