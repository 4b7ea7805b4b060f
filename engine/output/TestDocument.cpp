#include "output/TestDocument.h"

namespace quillon::testing {

CPDFDict* CTestDocument::AddDict(uint32_t nNum, const char* pszType) {
  auto* pDict = Add(nNum, new CPDFDict);
  if (pszType != nullptr) pDict->SetEntry(u"/Type", NewName(pszType));
  return pDict;
}

CPDFArray* CTestDocument::RefArray(const std::vector<uint32_t>& numbers) {
  auto* pArray = new CPDFArray;
  for (uint32_t nNum : numbers) pArray->m_elements.Append(Ref(nNum));
  return pArray;
}

CPDFBasicObject* NewName(const char* pszName) { return new CPDFBasicObject(PDF_NAME, pszName); }

CPDFArray* NewArray(std::initializer_list<CPDFObject*> elements) {
  auto* pArray = new CPDFArray;
  for (CPDFObject* pElement : elements) pArray->m_elements.Append(pElement);
  return pArray;
}

bool FixedTime(std::tm& tmLocal) {
  tmLocal = {};
  tmLocal.tm_year = 2024 - 1900;
  tmLocal.tm_mon = 2;
  tmLocal.tm_mday = 7;
  tmLocal.tm_hour = 9;
  tmLocal.tm_min = 5;
  tmLocal.tm_sec = 3;
  return true;
}

}  // namespace quillon::testing
