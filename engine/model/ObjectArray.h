// CPDFObjectArray: a growable array of owned objects. Null elements are
// allowed (Write skips them).
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "model/ObjectMemory.h"

namespace quillon {

class CPDFObject;

class CPDFObjectArray : public CPooled {
  using Items = std::vector<std::unique_ptr<CPDFObject>, CPoolAllocator<std::unique_ptr<CPDFObject>>>;

 public:
  // Visits the elements as plain pointers; the array keeps them.
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = CPDFObject*;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = CPDFObject*;

    const_iterator() = default;
    explicit const_iterator(Items::const_iterator it) : m_it(it) {}
    CPDFObject* operator*() const { return m_it->get(); }
    const_iterator& operator++() {
      ++m_it;
      return *this;
    }
    const_iterator operator++(int) { return const_iterator(m_it++); }
    friend bool operator==(const const_iterator&, const const_iterator&) = default;

   private:
    Items::const_iterator m_it;
  };

  CPDFObjectArray();
  CPDFObjectArray(const CPDFObjectArray&) = delete;
  CPDFObjectArray& operator=(const CPDFObjectArray&) = delete;
  ~CPDFObjectArray();

  size_t GetCount() const { return m_items.size(); }
  // Throws CInvalidArgException for an index outside 0..count-1.
  CPDFObject* GetAt(size_t nIndex) const;
  void Append(std::unique_ptr<CPDFObject> pObject);
  // nIndex may equal the count (appends); throws CInvalidArgException beyond.
  void InsertAt(size_t nIndex, std::unique_ptr<CPDFObject> pObject);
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
    std::unique_ptr<CPDFObject> pObject;
  };
  // Makes all the insertions in one pass, so that k insertions into n
  // elements cost n + k moves rather than k times n. The indexes must not
  // decrease along the list; objects given the same index keep the list's
  // order. Throws CInvalidArgException for an index out of range or out of
  // order, leaving the array as it was.
  void InsertAll(std::vector<CInsertion> insertions);
  // Deletes every element for which doomed is true and moves the others
  // down in one pass, keeping their order; returns how many were deleted.
  // doomed sees every element once, first to last; when it throws, the
  // elements it doomed until then are deleted and all others stay, in order.
  size_t DeleteIf(const std::function<bool(const CPDFObject*)>& doomed);

  const_iterator begin() const { return const_iterator(m_items.begin()); }
  const_iterator end() const { return const_iterator(m_items.end()); }

 private:
  Items m_items;
};

}  // namespace quillon
