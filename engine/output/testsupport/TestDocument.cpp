#include "output/testsupport/TestDocument.h"

namespace quillon::testing {

CPDFDict* CTestDocument::AddDict(uint32_t nNum, const char* pszType) {
  CPDFDict* pDict = Add(nNum, std::make_unique<CPDFDict>());
  if (pszType != nullptr) pDict->SetEntry("/Type", NewName(pszType));
  return pDict;
}

std::unique_ptr<CPDFArray> CTestDocument::RefArray(const std::vector<uint32_t>& numbers) {
  auto pArray = std::make_unique<CPDFArray>();
  for (uint32_t nNum : numbers) pArray->m_elements.Append(Ref(nNum));
  return pArray;
}

std::unique_ptr<CPDFBasicObject> NewName(const char* pszName) {
  return std::make_unique<CPDFBasicObject>(PDF_NAME, pszName);
}

std::unique_ptr<CPDFInteger> NewInteger(int32_t nValue) { return std::make_unique<CPDFInteger>(nValue); }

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
