// The cross-reference table of the written document.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quillon {

class CFile;

// One line of the table: an object written at an offset, or the free entry.
class CXRefEntry {
 public:
  CXRefEntry(bool bInUse, uint64_t nOffset, uint32_t nObjNum, uint32_t nGenNum)
      : m_bInUse(bInUse ? 1 : 0), m_nOffset(nOffset), m_nObjNum(nObjNum), m_nGenNum(nGenNum) {}
  // The 20-byte line: ten-digit offset (more only when it needs more), a
  // five-digit generation and "n" or "f", then CR LF.
  void Write(CFile& out) const;

  int32_t m_bInUse;
  uint64_t m_nOffset;
  uint32_t m_nObjNum;
  uint32_t m_nGenNum;
};

// The entries of the table, held side by side: one for every object of the
// document, all of them alive while the last objects are written.
class CXRefEntryArray {
 public:
  // Room for nCount entries without growing.
  void Reserve(size_t nCount) { m_entries.reserve(nCount); }
  void Add(const CXRefEntry& entry) { m_entries.push_back(entry); }
  size_t GetCount() const { return m_entries.size(); }
  // Null for an index outside the array.
  const CXRefEntry* GetAt(size_t nIndex) const {
    return nIndex < m_entries.size() ? &m_entries[nIndex] : nullptr;
  }

 private:
  std::vector<CXRefEntry> m_entries;
};

// Writes the entries nFirst to nLast as one subsection: the line of the
// first object number and the count, then each entry's line. Writes nothing
// unless both indexes hold entries, nFirst <= nLast and the object numbers
// run without a gap from the first entry to the last.
void WriteXRefSubsection(const CXRefEntryArray& entries, size_t nFirst, size_t nLast, CFile& out);

}  // namespace quillon
