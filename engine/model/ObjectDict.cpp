#include "model/ObjectDict.h"

#include "model/PDFObject.h"

namespace quillon {

CPDFObjectDict::~CPDFObjectDict() = default;

bool CPDFObjectDict::Lookup(std::string_view key, CPDFObject** ppValue) const {
  const std::unique_ptr<CPDFObject>* pSlot = m_map.Find(key);
  if (pSlot == nullptr) return false;
  *ppValue = pSlot->get();
  return true;
}

void CPDFObjectDict::SetAt(std::string_view key, std::unique_ptr<CPDFObject> pValue) {
  m_map.Replace(key, std::move(pValue));
}

bool CPDFObjectDict::RemoveKey(std::string_view key) { return m_map.Remove(key, nullptr); }

void CPDFObjectDict::RemoveAll() { m_map.RemoveAll(); }

}  // namespace quillon
