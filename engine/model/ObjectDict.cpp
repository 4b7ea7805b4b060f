#include "model/ObjectDict.h"

#include <memory>

#include "model/PDFObject.h"

namespace quillon {

CPDFObjectDict::~CPDFObjectDict() { RemoveAll(); }

bool CPDFObjectDict::Lookup(const std::u16string& strKey, CPDFObject** ppValue) const {
  CPDFObject* const* pSlot = m_map.Find(strKey);
  if (pSlot == nullptr) return false;
  *ppValue = *pSlot;
  return true;
}

void CPDFObjectDict::SetAt(const std::u16string& strKey, CPDFObject* pValue) {
  // Owned from here on, so a failed insertion cannot leak the value.
  std::unique_ptr<CPDFObject> pOwned(pValue);
  RemoveKey(strKey);
  m_map.InsertFront(strKey, pOwned.get());
  pOwned.release();
}

bool CPDFObjectDict::RemoveKey(const std::u16string& strKey) {
  CPDFObject* pOld = nullptr;
  if (!m_map.Remove(strKey, &pOld)) return false;
  delete pOld;
  return true;
}

void CPDFObjectDict::RemoveAll() {
  m_map.ForEach([](const std::u16string&, CPDFObject* pValue) { delete pValue; });
  m_map.RemoveAll();
}

}  // namespace quillon
