// CPDFObjectArray: a growable array of object pointers that owns its
// elements. Null elements are allowed (Write skips them).
#pragma once

#include <cstddef>
#include <functional>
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

  // An object to insert and the index, counted before any of the insertions,
  // of the element it goes before (the count appends).
  struct CInsertion {
    size_t nIndex;
    CPDFObject* pObject;
  };
  // Makes all the insertions in one pass, so that k insertions into n
  // elements cost n + k moves rather than k times n. The indexes must not
  // decrease along the list; objects given the same index keep the list's
  // order. Takes ownership of every object, also when it throws
  // (CInvalidArgException for an index out of range or out of order).
  void InsertAll(const std::vector<CInsertion>& insertions);
  // Deletes every element for which doomed is true and moves the others
  // down in one pass, keeping their order; returns how many were deleted.
  // doomed sees every element once, first to last; when it throws, the
  // elements it doomed until then are deleted and all others stay, in order.
  size_t DeleteIf(const std::function<bool(const CPDFObject*)>& doomed);

  auto begin() const { return m_items.begin(); }
  auto end() const { return m_items.end(); }

 private:
  std::vector<CPDFObject*> m_items;
};

}  // namespace quillon
