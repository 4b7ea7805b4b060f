#include "model/PDFFile.h"

#include "model/PDFObject.h"

namespace quillon {

CPDFObjectTypeArray* CPDFObjectTypeMap::Lookup(std::string_view type) const {
  const std::unique_ptr<CPDFObjectTypeArray>* pSlot = m_map.Find(type);
  return pSlot != nullptr ? pSlot->get() : nullptr;
}

CPDFObjectTypeArray& CPDFObjectTypeMap::GetOrCreate(std::string_view type) {
  if (CPDFObjectTypeArray* pTypes = Lookup(type)) return *pTypes;
  return *m_map.InsertFront(type, std::make_unique<CPDFObjectTypeArray>());
}

CPDFFile::~CPDFFile() = default;

void CPDFFile::BuildTypeMap() {
  m_types.RemoveAll();
  m_objects.ForEach([this](uint64_t, CPDFObjectArray& copies) {
    const CPDFObject* pLast = copies.GetLast();
    if (pLast == nullptr) return;
    // Only the last copy decides, and only a plain dictionary has a type here:
    // a stream's dictionary does not count.
    const CPDFDict* pDict = pLast->AsDict();
    m_types.GetOrCreate(pDict != nullptr ? pDict->GetTypeName() : std::string_view()).push_back(&copies);
  });
}

}  // namespace quillon
