#include "model/InternedKey.h"

#include <cstring>
#include <limits>
#include <new>
#include <vector>

#include "model/ObjectMemory.h"

namespace quillon {

// The keys held, by hash: open addressing, a power of two long, at most half
// full; emptied slots are filled again from the probe sequence behind them.
class CKeyTable {
 public:
  const CInternedKey* Find(std::string_view text, uint32_t nHash) const {
    if (m_slots.empty()) return nullptr;
    for (size_t n = nHash & Mask();; n = (n + 1) & Mask()) {
      const CInternedKey* pKey = m_slots[n];
      if (pKey == nullptr) return nullptr;
      if (pKey->m_nHash == nHash && pKey->GetText() == text) return pKey;
    }
  }

  const CInternedKey* Acquire(std::string_view text, uint32_t nHash, const CInternedKey* pFound) {
    const CInternedKey* pKey = pFound != nullptr ? pFound : Find(text, nHash);
    if (pKey == nullptr) pKey = Add(text, nHash);
    if (pKey->m_nHolders != std::numeric_limits<uint32_t>::max()) ++pKey->m_nHolders;
    return pKey;
  }

  void Release(const CInternedKey* pKey) noexcept {
    if (pKey->m_nHolders == std::numeric_limits<uint32_t>::max() || --pKey->m_nHolders != 0) return;
    Unlist(pKey);
    const size_t nBytes = sizeof(CInternedKey) + pKey->m_nLength;
    pKey->~CInternedKey();
    FreeObjectMemory(const_cast<CInternedKey*>(pKey), nBytes);
    if (m_nCount == 0) std::vector<const CInternedKey*>().swap(m_slots);
  }

 private:
  size_t Mask() const { return m_slots.size() - 1; }

  const CInternedKey* Add(std::string_view text, uint32_t nHash) {
    if ((m_nCount + 1) * 2 > m_slots.size()) Grow();
    void* pMemory = AllocateObjectMemory(sizeof(CInternedKey) + text.size());
    auto* pKey = new (pMemory) CInternedKey(nHash, text.size());
    if (!text.empty())
      std::memcpy(static_cast<char*>(pMemory) + sizeof(CInternedKey), text.data(), text.size());
    Place(pKey);
    ++m_nCount;
    return pKey;
  }

  void Grow() {
    std::vector<const CInternedKey*> slots(m_slots.empty() ? 64 : m_slots.size() * 2, nullptr);
    slots.swap(m_slots);
    for (const CInternedKey* pKey : slots)
      if (pKey != nullptr) Place(pKey);
  }

  void Place(const CInternedKey* pKey) {
    size_t n = pKey->m_nHash & Mask();
    while (m_slots[n] != nullptr) n = (n + 1) & Mask();
    m_slots[n] = pKey;
  }

  void Unlist(const CInternedKey* pKey) noexcept {
    size_t nHole = pKey->m_nHash & Mask();
    while (m_slots[nHole] != pKey) nHole = (nHole + 1) & Mask();
    m_slots[nHole] = nullptr;
    --m_nCount;
    // Linear probing: the keys behind the hole whose probe passes it move up.
    for (size_t n = (nHole + 1) & Mask(); m_slots[n] != nullptr; n = (n + 1) & Mask()) {
      const CInternedKey* pMoved = m_slots[n];
      m_slots[n] = nullptr;
      Place(pMoved);
    }
  }

  std::vector<const CInternedKey*> m_slots;
  size_t m_nCount = 0;
};

namespace {

// Never destroyed, so that a dictionary that outlives the process's other
// static objects still finds it.
CKeyTable& Table() {
  static CKeyTable& table = *new CKeyTable;
  return table;
}

}  // namespace

const CInternedKey* CInternedKey::Find(std::string_view text, uint32_t nHash) {
  return Table().Find(text, nHash);
}

const CInternedKey* CInternedKey::Acquire(std::string_view text, uint32_t nHash, const CInternedKey* pFound) {
  return Table().Acquire(text, nHash, pFound);
}

void CInternedKey::Release(const CInternedKey* pKey) noexcept { Table().Release(pKey); }

}  // namespace quillon
