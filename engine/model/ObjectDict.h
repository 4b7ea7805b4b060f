// CPDFObjectDict: the entries of a dictionary, a hash table from key text to
// an owned object pointer whose iteration order shows in the output.
//
// 17 buckets; the hash starts at 0 and becomes hash * 33 + unit for every
// UTF-16 unit of the key (modulo 2^32); bucket = hash % 17. Iteration visits
// buckets 0..16, each most recently inserted entry first. Keys compare exactly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "model/TextHashMap.h"

namespace quillon {

class CPDFObject;

class CPDFObjectDict {
 public:
  CPDFObjectDict() = default;
  CPDFObjectDict(const CPDFObjectDict&) = delete;
  CPDFObjectDict& operator=(const CPDFObjectDict&) = delete;
  virtual ~CPDFObjectDict();

  size_t GetCount() const { return m_map.GetCount(); }
  bool Lookup(const std::u16string& strKey, CPDFObject** ppValue) const;
  // Removes the key if present (deleting its value), then inserts the key at
  // the front of its bucket with pValue, which the dictionary now owns (also
  // when it throws).
  void SetAt(const std::u16string& strKey, CPDFObject* pValue);
  // Removes the key and deletes its value; false when it was absent.
  bool RemoveKey(const std::u16string& strKey);
  // Deletes every value.
  void RemoveAll();

  // Calls f(const std::u16string& key, CPDFObject* value) in iteration order.
  template <class F>
  void ForEach(F&& f) const {
    m_map.ForEach(f);
  }

 private:
  CTextHashMap<CPDFObject*> m_map;
};

}  // namespace quillon
