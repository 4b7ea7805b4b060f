// CTextHashMap: the table behind dictionaries and the type map, keyed by the
// bytes of a name, whose iteration order is part of the output.
//
// The order is that of a hash table of 17 buckets: the hash starts at 0 and
// becomes hash * 33 + byte for every byte of the key (taken as unsigned),
// modulo 2^32; an entry belongs to bucket hash % 17. Iteration visits the
// buckets in ascending order and, within a bucket, the most recently
// inserted entry first. Key comparison is exact, byte by byte. A value is
// destroyed with its entry; a std::unique_ptr value deletes what it owns
// then, a plain pointer value does not.
//
// The entries themselves lie side by side in one array, in the order they
// were inserted - most dictionaries have a handful, and walking them is
// cheaper than following a node per entry. Keys are interned
// (model/InternedKey.h), so an entry is a key pointer and a value, and keys
// compare as pointers. A removed entry is marked dead and dropped when the
// dead outnumber the living. Tables of many entries also keep an index from
// hash to entry, so that a lookup stays one or two probes however large the
// table grows.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "io/Limits.h"
#include "model/InternedKey.h"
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

  size_t GetCount() const { return m_nLive; }

  // The value slot of the key, or null when the key is absent.
  V* Find(std::string_view key) const {
    if (m_nLive == 0) return nullptr;
    const ptrdiff_t n = IndexOf(CInternedKey::Find(key, HashKeyText(key)));
    return n < 0 ? nullptr : const_cast<V*>(&m_entries[static_cast<size_t>(n)].value);
  }

  // Removes the key if present, then inserts it as the most recent entry of
  // its bucket with value (the old value is destroyed). The hash is taken
  // and the interned key looked up once; when the insertion fails, the
  // table is as it was.
  void Replace(std::string_view key, V value) {
    const uint32_t nHash = HashKeyText(key);
    const CInternedKey* pKey = CInternedKey::Find(key, nHash);
    const ptrdiff_t nOld = IndexOf(pKey);
    if (nOld >= 0 && !m_pIndex) {
      // A small table moves the entry behind the others, which keep their
      // order: it becomes the most recent without growing the table.
      const auto pOld = m_entries.begin() + nOld;
      pOld->value = std::move(value);
      std::rotate(pOld, pOld + 1, m_entries.end());
      return;
    }
    Append(key, std::move(value), nHash, pKey);
    if (nOld >= 0) Kill(static_cast<size_t>(nOld));
  }

  // Inserts a key that is not present as the most recent entry of its bucket.
  V& InsertFront(std::string_view key, V value) {
    return Append(key, std::move(value), HashKeyText(key), nullptr);
  }

  // Removes the key's entry and gives its value back; false when absent.
  bool Remove(std::string_view key, V* pRemoved) {
    if (m_nLive == 0) return false;
    const ptrdiff_t n = IndexOf(CInternedKey::Find(key, HashKeyText(key)));
    if (n < 0) return false;
    if (pRemoved != nullptr) *pRemoved = std::move(m_entries[static_cast<size_t>(n)].value);
    Kill(static_cast<size_t>(n));
    return true;
  }

  void RemoveAll() {
    m_entries.clear();
    m_entries.shrink_to_fit();
    m_pIndex.reset();
    m_nLive = 0;
  }

  // Calls f(std::string_view key, value) in iteration order.
  template <class F>
  void ForEach(F&& f) const {
    if (m_nLive == 0) return;
    // A counting sort of the living entries by bucket, each bucket's from
    // the newest back.
    std::array<uint32_t, limits::kTextHashBuckets + 1> starts{};
    for (const Entry& entry : m_entries)
      if (entry.IsLive()) ++starts[entry.GetHash() % limits::kTextHashBuckets + 1];
    for (size_t b = 1; b < starts.size(); ++b) starts[b] += starts[b - 1];
    constexpr size_t kOnStack = 32;
    std::array<uint32_t, kOnStack> onStack;
    std::vector<uint32_t> onHeap;
    uint32_t* pOrder = onStack.data();
    if (m_nLive > kOnStack) {
      onHeap.resize(m_nLive);
      pOrder = onHeap.data();
    }
    for (size_t n = m_entries.size(); n-- > 0;)
      if (m_entries[n].IsLive())
        pOrder[starts[m_entries[n].GetHash() % limits::kTextHashBuckets]++] = static_cast<uint32_t>(n);
    for (size_t i = 0; i < m_nLive; ++i) {
      const Entry& entry = m_entries[pOrder[i]];
      f(entry.key.Get()->GetText(), entry.value);
    }
  }

 private:
  struct Entry {
    Entry(std::string_view text, V valueIn, uint32_t nHash, const CInternedKey* pFound)
        : key(text, nHash, pFound), value(std::move(valueIn)) {}
    bool IsLive() const { return key.Get() != nullptr; }
    uint32_t GetHash() const { return key.Get()->GetHash(); }
    CKeyRef key;  // none in a dead entry
    V value;
  };
  // From the hash to the entries, open addressing: entry number + 1, 0 for
  // a free slot; a power of two long, at most half full counting the dead
  // entries. An entry that dies keeps its slot until the index is rebuilt.
  using CIndex = std::vector<uint32_t, CPoolAllocator<uint32_t>>;
  // Tables up to this many entries are searched from end to start.
  static constexpr size_t kUnindexedEntries = 16;
  static constexpr size_t kGrownByOne = 8;

  // The entry of the interned key; -1 when it has none. A key that nothing
  // holds (null) is in no table.
  ptrdiff_t IndexOf(const CInternedKey* pKey) const {
    if (pKey == nullptr) return -1;
    auto matches = [pKey](const Entry& entry) { return entry.key.Get() == pKey; };
    if (m_pIndex) {
      const size_t nMask = m_pIndex->size() - 1;
      for (size_t n = pKey->GetHash() & nMask;; n = (n + 1) & nMask) {
        const uint32_t nSlot = (*m_pIndex)[n];
        if (nSlot == 0) return -1;
        if (matches(m_entries[nSlot - 1])) return static_cast<ptrdiff_t>(nSlot - 1);
      }
    }
    for (size_t n = m_entries.size(); n-- > 0;)
      if (matches(m_entries[n])) return static_cast<ptrdiff_t>(n);
    return -1;
  }

  // pFound: the interned key of these bytes when it was looked up, else null.
  V& Append(std::string_view key, V value, uint32_t nHash, const CInternedKey* pFound) {
    // Most dictionaries have a few entries: up to kGrownByOne the array
    // grows one entry at a time, so that it ends without unused room; beyond,
    // it doubles.
    if (m_entries.size() == m_entries.capacity() && m_entries.size() < kGrownByOne)
      m_entries.reserve(m_entries.size() + 1);
    m_entries.emplace_back(key, std::move(value), nHash, pFound);
    ++m_nLive;
    if (m_pIndex && m_entries.size() * 2 <= m_pIndex->size()) {
      Index(m_entries.size() - 1);
    } else if (m_entries.size() > kUnindexedEntries) {
      try {
        Reindex();
      } catch (...) {
        --m_nLive;
        m_entries.pop_back();
        throw;
      }
    }
    return m_entries.back().value;
  }

  void Kill(size_t n) {
    Entry& entry = m_entries[n];
    entry.key.Reset();
    entry.value = V();
    --m_nLive;
    if (m_entries.size() - m_nLive > m_nLive) Compact();
  }

  // Drops the dead entries, keeping the order of the living.
  void Compact() noexcept {
    m_entries.erase(
        std::remove_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return !e.IsLive(); }),
        m_entries.end());
    // The index shrinks or goes with the entries; without memory for a new
    // one the table is searched from end to start.
    try {
      Reindex();
    } catch (...) {
      m_pIndex.reset();
    }
  }

  void Reindex() {
    if (m_entries.size() <= kUnindexedEntries) {
      m_pIndex.reset();
      return;
    }
    size_t nSize = 64;
    while (nSize < m_entries.size() * 2) nSize *= 2;
    auto pIndex = std::make_unique<CIndex>(nSize, 0);
    m_pIndex.swap(pIndex);
    for (size_t n = 0; n < m_entries.size(); ++n)
      if (m_entries[n].IsLive()) Index(n);
  }

  void Index(size_t n) {
    const size_t nMask = m_pIndex->size() - 1;
    size_t nSlot = m_entries[n].GetHash() & nMask;
    while ((*m_pIndex)[nSlot] != 0) nSlot = (nSlot + 1) & nMask;
    (*m_pIndex)[nSlot] = static_cast<uint32_t>(n + 1);
  }

  std::vector<Entry, CPoolAllocator<Entry>> m_entries;
  std::unique_ptr<CIndex> m_pIndex;
  uint32_t m_nLive = 0;
};

}  // namespace quillon
