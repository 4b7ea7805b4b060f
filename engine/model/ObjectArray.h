// CPDFObjectArray: a growable array of object pointers that owns its
// elements. Null elements are allowed (Write skips them).
#pragma once

#include <cstddef>
#include <vector>

namespace quillon {

class CPDFObject;

class CPDFObjectArray {
 public:
  CPDFObjectArray() = default;
  CPDFObjectArray(const CPDFObjectArray&) = delete;
  CPDFObjectArray& operator=(const CPDFObjectArray&) = delete;
  virtual ~CPDFObjectArray();

  size_t GetCount() const { return m_items.size(); }
  // Throws CInvalidArgException for an index outside 0..count-1.
  CPDFObject* GetAt(size_t nIndex) const;
  // Takes ownership, also when it throws.
  void Append(CPDFObject* pObject);
  // Takes ownership, also when it throws; nIndex may equal the count (appends).
  void InsertAt(size_t nIndex, CPDFObject* pObject);
  // The last element, or null when empty.
  CPDFObject* GetLast() const;
  // Deletes the element and moves the following ones down.
  void DeleteAt(size_t nIndex);
  // Deletes every element.
  void RemoveAll();

  auto begin() const { return m_items.begin(); }
  auto end() const { return m_items.end(); }

 private:
  std::vector<CPDFObject*> m_items;
};

}  // namespace quillon
