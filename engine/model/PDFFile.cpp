#include "model/PDFFile.h"

#include <memory>

#include "model/PDFObject.h"

namespace quillon {

CPDFObjectTypeArray* CPDFObjectTypeMap::Lookup(const std::u16string& strType) const {
  CPDFObjectTypeArray* const* pSlot = m_map.Find(strType);
  return pSlot != nullptr ? *pSlot : nullptr;
}

CPDFObjectTypeArray& CPDFObjectTypeMap::GetOrCreate(const std::u16string& strType) {
  if (CPDFObjectTypeArray* pTypes = Lookup(strType)) return *pTypes;
  auto pTypes = std::make_unique<CPDFObjectTypeArray>();
  m_map.InsertFront(strType, pTypes.get());
  return *pTypes.release();
}

void CPDFObjectTypeMap::RemoveAll() {
  m_map.ForEach([](const std::u16string&, CPDFObjectTypeArray* pTypes) { delete pTypes; });
  m_map.RemoveAll();
}

void CPDFFile::BuildTypeMap() {
  m_types.RemoveAll();
  m_objects.ForEach([this](uint64_t, CPDFObjectArray& copies) {
    const CPDFObject* pLast = copies.GetLast();
    if (pLast == nullptr) return;
    std::u16string strType;
    // Only the last copy decides, and only a plain dictionary has a type here:
    // a stream's dictionary does not count.
    if (pLast->m_nType == PDF_DICT) strType = static_cast<const CPDFDict*>(pLast)->GetTypeName();
    m_types.GetOrCreate(strType).push_back(&copies);
  });
}

}  // namespace quillon
