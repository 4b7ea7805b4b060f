// The in-memory PDF objects that a repair recovers, and how each writes itself
// back out in PDF syntax.
//
// Ownership: every object has exactly one owner, and the signatures say who:
// a std::unique_ptr is handed over, a plain pointer is only looked at. An
// array owns its elements, a dictionary its values, a stream its dictionary
// and data, the object map the top-level parsed objects, the CPDFFile the
// objects reconstruction makes. A reference never owns its target.
//
// Basic objects (booleans, reals, strings, names, null) keep the exact source
// bytes and write them back unchanged; integers, references, arrays,
// dictionaries and streams are re-formatted. Every Write ends with CR LF.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "model/ObjectArray.h"
#include "model/ObjectDict.h"
#include "model/ObjectMemory.h"

namespace quillon {

class CFile;
class CPDFObjectMap;
class CSourceSnapshot;
class CPDFBasicObject;
class CPDFInteger;
class CPDFArray;
class CPDFDict;
class CPDFStream;
class CPDFIndirectRef;

// Kind codes held in m_nType.
enum PDFObjectKind : int32_t {
  PDF_BOOLEAN = 0,
  PDF_INTEGER = 1,
  PDF_REAL = 2,
  PDF_STRING = 3,
  PDF_NAME = 4,
  PDF_ARRAY = 5,
  PDF_DICT = 6,
  PDF_STREAM = 7,
  PDF_NULL = 8,
  PDF_INDIRECT_REF = 9,
};

// An object number and a generation number.
struct CNumberPair {
  uint32_t nNum = 0;
  uint32_t nGen = 0;
  friend bool operator==(const CNumberPair&, const CNumberPair&) = default;
};

// A reference without a usable number: unconvertible numbers in the source,
// or a reference that reconstruction creates with its target set.
inline constexpr CNumberPair REF_UNNUMBERED{4294967294u, 4294967295u};
// The filing pair of an object whose header had no usable numbers.
inline constexpr CNumberPair OBJ_UNNUMBERED{4294967295u, 4294967295u};

// Object key of the object map: generation in the high 32 bits.
inline constexpr uint64_t MakeObjectKey(CNumberPair pair) { return (uint64_t{pair.nGen} << 32) | pair.nNum; }

// Creation serial of the next object; set to 1 at the start of every repair.
extern uint64_t g_nObjectSerial;

class CPDFObject : public CPooled {
 public:
  CPDFObject(const CPDFObject&) = delete;
  CPDFObject& operator=(const CPDFObject&) = delete;
  virtual ~CPDFObject() = default;

  // Appends the object in PDF syntax to out, ending with CR LF.
  virtual void Write(CFile& out) const = 0;

  // The object as its own class when it has that kind, else null. A pages
  // node is a dictionary; a stream is not.
  CPDFBasicObject* AsBasic();
  const CPDFBasicObject* AsBasic() const;
  CPDFInteger* AsInteger();
  const CPDFInteger* AsInteger() const;
  CPDFArray* AsArray();
  const CPDFArray* AsArray() const;
  CPDFDict* AsDict();
  const CPDFDict* AsDict() const;
  CPDFStream* AsStream();
  const CPDFStream* AsStream() const;
  CPDFIndirectRef* AsReference();
  const CPDFIndirectRef* AsReference() const;
  // Whether it is a name whose bytes are exactly these.
  bool IsName(std::string_view name) const;

  // Packed into 16 bytes behind the table pointer: a repair holds millions
  // of objects.
  uint32_t m_nObjNum = 0;    // output number, given by the writer
  const int16_t m_nType;     // a PDFObjectKind
  uint16_t m_nGenNum = 0;    // output generation: the writer numbers afresh, always 0
  const uint64_t m_nSerial;  // creation order

 protected:
  explicit CPDFObject(int32_t nType);
};

// A stream's data in memory.
class CPDFByteArray : public CPooledBytes, public CPooled {
 public:
  using CPooledBytes::CPooledBytes;
};

// Booleans, reals, strings, names and null: the source bytes verbatim.
class CPDFBasicObject : public CPDFObject {
 public:
  // A copy of nLength bytes, or nLength zero bytes when pBytes is null.
  CPDFBasicObject(int32_t nType, const uint8_t* pBytes, size_t nLength);
  // The bytes of a text, such as "/Pages".
  CPDFBasicObject(int32_t nType, std::string_view text);
  void Write(CFile& out) const override;

  // The bytes up to the first NUL, as keys and type names take them.
  std::string_view GetKeyText() const;
  // Whether GetKeyText() is exactly text.
  bool KeyTextIs(std::string_view text) const;

  CPooledBytes m_data;
};

class CPDFInteger : public CPDFObject {
 public:
  CPDFInteger() : CPDFObject(PDF_INTEGER) {}
  explicit CPDFInteger(int32_t nValue) : CPDFObject(PDF_INTEGER), m_nValue(nValue) {}
  void Write(CFile& out) const override;

  int32_t m_nValue = 0;
};

class CPDFArray : public CPDFObject {
 public:
  CPDFArray() : CPDFObject(PDF_ARRAY) {}
  void Write(CFile& out) const override;

  CPDFObjectArray m_elements;
};

class CPDFDict : public CPDFObject {
 public:
  CPDFDict() : CPDFObject(PDF_DICT) {}
  void Write(CFile& out) const override;

  // Whether the key is present; its value (possibly null) into *ppValue.
  bool Lookup(std::string_view key, CPDFObject** ppValue) const;
  // The key's value; null when the key is absent (or has no value).
  CPDFObject* GetObjectFor(std::string_view key) const;
  // The key's value when it has that kind, else null.
  CPDFDict* GetDictFor(std::string_view key) const;
  CPDFArray* GetArrayFor(std::string_view key) const;
  const CPDFInteger* GetIntegerFor(std::string_view key) const;
  // Replaces the entry, deleting the old value.
  void SetEntry(std::string_view key, std::unique_ptr<CPDFObject> pValue);
  // Removes the entry and deletes its value; false when it was absent.
  bool RemoveEntry(std::string_view key);
  // Creates the value in place of the key's old one and returns it.
  template <class T, class... Args>
  T* SetNewFor(std::string_view key, Args&&... args) {
    auto pValue = std::make_unique<T>(std::forward<Args>(args)...);
    T* pRaw = pValue.get();
    SetEntry(key, std::move(pValue));
    return pRaw;
  }
  // The "/Type" value's bytes up to the first NUL when it is a name, else
  // empty; valid while the entry stays.
  std::string_view GetTypeName() const;
  // The "/Type" value when it is a name, else null.
  const CPDFBasicObject* GetTypeValue() const;

  // The entries, in their order; they change only through SetEntry and
  // RemoveEntry.
  const CPDFObjectDict& GetEntries() const { return m_entries; }
  // Calls f(CPDFObject* value) for every value in order, to change the values
  // in place; the entries stay.
  template <class F>
  void ForEachValue(F&& f) {
    m_entries.ForEachValue(std::forward<F>(f));
  }

 private:
  CPDFObjectDict m_entries;
  // GetTypeValue's answer once asked, until "/Type" is set again: rebuilding
  // the page tree asks every node for its type over and over.
  mutable const CPDFBasicObject* m_pTypeValue = nullptr;
  mutable bool m_bTypeValueKnown = false;
};

// A page-tree node: "/Type" "/Pages", "/Kids" [] and "/Count" 0 at creation.
class CPDFPageTree : public CPDFDict {
 public:
  CPDFPageTree();
};

// Stream data that stays in the source file: nLength bytes from nOffset on,
// copied into the output when the stream is written.
struct CSourceRange {
  const CSourceSnapshot* pSource = nullptr;  // not owned
  uint64_t nOffset = 0;
  uint64_t nLength = 0;
};

class CPDFStream : public CPDFObject {
 public:
  // Data in memory. Either may be null; then nothing is written.
  CPDFStream(std::unique_ptr<CPDFDict> pDict, std::unique_ptr<CPDFByteArray> pData);
  // Data that stays in the source file.
  CPDFStream(std::unique_ptr<CPDFDict> pDict, CSourceRange range);
  void Write(CFile& out) const override;

  // The length of the data, wherever it is.
  uint64_t GetDataLength() const;
  // Copies up to nCount bytes of the data from nOffset on; how many.
  size_t ReadData(uint64_t nOffset, uint8_t* pTarget, size_t nCount) const;

  std::unique_ptr<CPDFDict> m_pDict;
  std::unique_ptr<CPDFByteArray> m_pData;  // null when the data stays in the source
  CSourceRange m_range;                    // pSource set when the data stays in the source
};

class CPDFIndirectRef : public CPDFObject {
 public:
  CPDFIndirectRef(CNumberPair pair, CPDFObject* pTarget, const CPDFObjectMap* pObjects);
  void Write(CFile& out) const override;

  // The target when set; else the last copy filed under the number pair.
  CPDFObject* Resolve() const;

  uint32_t m_nNum;
  uint32_t m_nGen;
  CPDFObject* m_pTarget;            // not owned
  const CPDFObjectMap* m_pObjects;  // not owned
};

namespace object_kinds {

inline bool IsBasicKind(int32_t nType) {
  return nType == PDF_BOOLEAN || nType == PDF_REAL || nType == PDF_STRING || nType == PDF_NAME ||
         nType == PDF_NULL;
}

// The object as T when it has T's kind; the one place where a kind test
// becomes a cast. Inline, because reconstruction asks millions of times.
template <class T, class O>
T* As(O* pObject, bool bHasKind) {
  return bHasKind ? static_cast<T*>(pObject) : nullptr;
}

}  // namespace object_kinds

inline CPDFBasicObject* CPDFObject::AsBasic() {
  return object_kinds::As<CPDFBasicObject>(this, object_kinds::IsBasicKind(m_nType));
}
inline const CPDFBasicObject* CPDFObject::AsBasic() const {
  return object_kinds::As<const CPDFBasicObject>(this, object_kinds::IsBasicKind(m_nType));
}
inline CPDFInteger* CPDFObject::AsInteger() {
  return object_kinds::As<CPDFInteger>(this, m_nType == PDF_INTEGER);
}
inline const CPDFInteger* CPDFObject::AsInteger() const {
  return object_kinds::As<const CPDFInteger>(this, m_nType == PDF_INTEGER);
}
inline CPDFArray* CPDFObject::AsArray() { return object_kinds::As<CPDFArray>(this, m_nType == PDF_ARRAY); }
inline const CPDFArray* CPDFObject::AsArray() const {
  return object_kinds::As<const CPDFArray>(this, m_nType == PDF_ARRAY);
}
inline CPDFDict* CPDFObject::AsDict() { return object_kinds::As<CPDFDict>(this, m_nType == PDF_DICT); }
inline const CPDFDict* CPDFObject::AsDict() const {
  return object_kinds::As<const CPDFDict>(this, m_nType == PDF_DICT);
}
inline CPDFStream* CPDFObject::AsStream() {
  return object_kinds::As<CPDFStream>(this, m_nType == PDF_STREAM);
}
inline const CPDFStream* CPDFObject::AsStream() const {
  return object_kinds::As<const CPDFStream>(this, m_nType == PDF_STREAM);
}
inline CPDFIndirectRef* CPDFObject::AsReference() {
  return object_kinds::As<CPDFIndirectRef>(this, m_nType == PDF_INDIRECT_REF);
}
inline const CPDFIndirectRef* CPDFObject::AsReference() const {
  return object_kinds::As<const CPDFIndirectRef>(this, m_nType == PDF_INDIRECT_REF);
}

}  // namespace quillon
