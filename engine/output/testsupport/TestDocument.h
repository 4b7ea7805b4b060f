// Documents assembled object by object for the tests and the benchmark of
// the page tree, filed the way the parser files what it reads, and a fixed
// repair clock for their dates.
#pragma once

#include <cstdint>
#include <ctime>
#include <memory>
#include <utility>
#include <vector>

#include "model/PDFFile.h"
#include "model/PDFObject.h"

namespace quillon::testing {

class CTestDocument {
 public:
  // Files pObject under (nNum, 0), after every earlier copy of that number,
  // and returns it.
  template <class T>
  T* Add(uint32_t nNum, std::unique_ptr<T> pObject) {
    T* pRaw = pObject.get();
    m_file.m_objects.Add(MakeObjectKey({nNum, 0}), std::move(pObject));
    return pRaw;
  }
  // A dictionary whose "/Type" is the name pszType (no "/Type" when null).
  CPDFDict* AddDict(uint32_t nNum, const char* pszType);

  // A reference "nNum 0 R" as the parser makes it.
  std::unique_ptr<CPDFIndirectRef> Ref(uint32_t nNum) {
    return std::make_unique<CPDFIndirectRef>(CNumberPair{nNum, 0}, nullptr, &m_file.m_objects);
  }
  std::unique_ptr<CPDFArray> RefArray(const std::vector<uint32_t>& numbers);

  CPDFFile m_file;
};

std::unique_ptr<CPDFBasicObject> NewName(const char* pszName);
std::unique_ptr<CPDFInteger> NewInteger(int32_t nValue);

// An array of the elements (objects or nullptr), in order.
template <class... T>
std::unique_ptr<CPDFArray> NewArray(T&&... elements) {
  auto pArray = std::make_unique<CPDFArray>();
  (pArray->m_elements.Append(std::unique_ptr<CPDFObject>(std::forward<T>(elements))), ...);
  return pArray;
}

// A repair clock that always reads 2024-03-07 09:05:03, so that the dates
// the output records are known in advance.
bool FixedTime(std::tm& tmLocal);

}  // namespace quillon::testing
