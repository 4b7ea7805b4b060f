// CPDFObjectDict: the entries of a dictionary, a hash table from key to an
// owned object whose iteration order shows in the output.
//
// 17 buckets; the hash starts at 0 and becomes hash * 33 + byte for every
// byte of the key (modulo 2^32); bucket = hash % 17. Iteration visits buckets
// 0..16, each most recently inserted entry first. Keys compare exactly.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "model/TextHashMap.h"

namespace quillon {

class CPDFObject;

class CPDFObjectDict {
 public:
  CPDFObjectDict() = default;
  CPDFObjectDict(const CPDFObjectDict&) = delete;
  CPDFObjectDict& operator=(const CPDFObjectDict&) = delete;
  ~CPDFObjectDict();

  size_t GetCount() const { return m_map.GetCount(); }
  // Whether the key is present; its value (possibly null) into *ppValue.
  bool Lookup(std::string_view key, CPDFObject** ppValue) const;
  // Removes the key if present (deleting its value), then inserts the key at
  // the front of its bucket with pValue.
  void SetAt(std::string_view key, std::unique_ptr<CPDFObject> pValue);
  // Removes the key and deletes its value; false when it was absent.
  bool RemoveKey(std::string_view key);
  // Deletes every entry.
  void RemoveAll();

  // Calls f(std::string_view key, const CPDFObject* value) in iteration order.
  template <class F>
  void ForEach(F&& f) const {
    m_map.ForEach([&f](std::string_view key, const std::unique_ptr<CPDFObject>& pValue) {
      const CPDFObject* pConst = pValue.get();
      f(key, pConst);
    });
  }
  // Calls f(CPDFObject* value) in iteration order, for changing values in place.
  template <class F>
  void ForEachValue(F&& f) {
    m_map.ForEach([&f](std::string_view, const std::unique_ptr<CPDFObject>& pValue) { f(pValue.get()); });
  }

 private:
  CTextHashMap<std::unique_ptr<CPDFObject>> m_map;
};

}  // namespace quillon
