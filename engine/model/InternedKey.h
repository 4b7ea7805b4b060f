// CInternedKey: the bytes of a dictionary key, held once however many
// dictionaries use it - a document's dictionaries share a few dozen names
// among hundreds of thousands of entries. Two entries have the same key
// exactly when they hold the same CInternedKey.
//
// The keys are the process's, like the object pool: one repair at a time
// per process. A key lives while some CKeyRef holds it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quillon {

class CInternedKey {
 public:
  CInternedKey(const CInternedKey&) = delete;
  CInternedKey& operator=(const CInternedKey&) = delete;

  // The key of these bytes when something holds it, else null; nHash is
  // HashKeyText(text).
  static const CInternedKey* Find(std::string_view text, uint32_t nHash);

  std::string_view GetText() const { return {reinterpret_cast<const char*>(this + 1), m_nLength}; }
  uint32_t GetHash() const { return m_nHash; }

 private:
  friend class CKeyRef;
  friend class CKeyTable;
  CInternedKey(uint32_t nHash, size_t nLength) : m_nHash(nHash), m_nLength(nLength) {}

  // The key of these bytes with one holder more; pFound is that key when the
  // caller has looked it up already, else null. Throws std::bad_alloc.
  static const CInternedKey* Acquire(std::string_view text, uint32_t nHash, const CInternedKey* pFound);
  // One holder fewer; the key goes with its last.
  static void Release(const CInternedKey* pKey) noexcept;

  const uint32_t m_nHash;
  mutable uint32_t m_nHolders = 0;  // beyond 2^32 - 1 holders a key simply stays
  const size_t m_nLength;
  // The bytes follow the object.
};

// A holder of an interned key; moving hands the hold over.
class CKeyRef {
 public:
  CKeyRef() = default;
  // pFound: the key of these bytes when it was looked up already, else null.
  CKeyRef(std::string_view text, uint32_t nHash, const CInternedKey* pFound)
      : m_pKey(CInternedKey::Acquire(text, nHash, pFound)) {}
  CKeyRef(CKeyRef&& other) noexcept : m_pKey(other.m_pKey) { other.m_pKey = nullptr; }
  CKeyRef& operator=(CKeyRef&& other) noexcept {
    if (this != &other) {
      Reset();
      m_pKey = other.m_pKey;
      other.m_pKey = nullptr;
    }
    return *this;
  }
  ~CKeyRef() { Reset(); }

  const CInternedKey* Get() const { return m_pKey; }
  void Reset() noexcept {
    if (m_pKey != nullptr) CInternedKey::Release(m_pKey);
    m_pKey = nullptr;
  }

 private:
  const CInternedKey* m_pKey = nullptr;
};

}  // namespace quillon
