#include "crypt/DictValues.h"

#include <charconv>

#include "crypt/PdfString.h"
#include "model/PDFObject.h"

namespace quillon {

const CPDFObject* Resolved(const CPDFObject* pObject) {
  const CPDFIndirectRef* pRef = pObject != nullptr ? pObject->AsReference() : nullptr;
  return pRef != nullptr ? pRef->Resolve() : pObject;
}

const CPDFDict* ResolvedDict(const CPDFObject* pObject) {
  const CPDFObject* pTarget = Resolved(pObject);
  return pTarget != nullptr ? pTarget->AsDict() : nullptr;
}

std::optional<int64_t> ReadInteger(const CPDFObject* pObject) {
  pObject = Resolved(pObject);
  if (pObject == nullptr) return std::nullopt;
  if (const CPDFInteger* pInteger = pObject->AsInteger()) return pInteger->m_nValue;
  if (pObject->m_nType != PDF_REAL) return std::nullopt;
  const CPooledBytes& text = pObject->AsBasic()->m_data;
  const char* pBegin = reinterpret_cast<const char*>(text.data());
  const char* pEnd = pBegin + text.size();
  if (pBegin != pEnd && *pBegin == '+') ++pBegin;
  int64_t nValue = 0;
  const auto [pStop, error] = std::from_chars(pBegin, pEnd, nValue);
  if (error != std::errc() || pStop != pEnd) return std::nullopt;
  return nValue;
}

CBytes ReadString(const CPDFObject* pObject) {
  pObject = Resolved(pObject);
  if (pObject == nullptr || pObject->m_nType != PDF_STRING) return {};
  return DecodeString(*pObject->AsBasic());
}

}  // namespace quillon
