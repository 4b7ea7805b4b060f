#include "model/ObjectArray.h"

#include <memory>

#include "io/Exceptions.h"
#include "model/PDFObject.h"

namespace quillon {

CPDFObjectArray::~CPDFObjectArray() { RemoveAll(); }

CPDFObject* CPDFObjectArray::GetAt(size_t nIndex) const {
  if (nIndex >= m_items.size()) throw CInvalidArgException();
  return m_items[nIndex];
}

void CPDFObjectArray::Append(CPDFObject* pObject) { InsertAt(m_items.size(), pObject); }

void CPDFObjectArray::InsertAt(size_t nIndex, CPDFObject* pObject) {
  // Owned from here on, so a failure cannot leak the object.
  std::unique_ptr<CPDFObject> pOwned(pObject);
  if (nIndex > m_items.size()) throw CInvalidArgException();
  m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(nIndex), pOwned.get());
  pOwned.release();
}

CPDFObject* CPDFObjectArray::GetLast() const { return m_items.empty() ? nullptr : m_items.back(); }

void CPDFObjectArray::DeleteAt(size_t nIndex) {
  CPDFObject* pObject = GetAt(nIndex);
  m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(nIndex));
  delete pObject;
}

void CPDFObjectArray::RemoveAll() {
  for (CPDFObject* pObject : m_items) delete pObject;
  m_items.clear();
}

}  // namespace quillon
