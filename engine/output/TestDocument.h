// Documents assembled object by object for the tests and the benchmark of
// this folder, filed the way the parser files what it reads, and a fixed
// repair clock for their dates.
#pragma once

#include <cstdint>
#include <ctime>
#include <initializer_list>
#include <vector>

#include "model/PDFFile.h"
#include "model/PDFObject.h"

namespace quillon::testing {

class CTestDocument {
 public:
  explicit CTestDocument(CRepairer* pRepairer = nullptr) : m_file(pRepairer) {}

  // Files pObject under (nNum, 0), after every earlier copy of that number.
  template <class T>
  T* Add(uint32_t nNum, T* pObject) {
    m_file.m_objects.Add(MakeObjectKey({nNum, 0}), pObject);
    return pObject;
  }
  // A dictionary whose "/Type" is the name pszType (no "/Type" when null).
  CPDFDict* AddDict(uint32_t nNum, const char* pszType);

  // A reference "nNum 0 R" as the parser makes it.
  CPDFIndirectRef* Ref(uint32_t nNum) { return new CPDFIndirectRef({nNum, 0}, nullptr, &m_file.m_objects); }
  CPDFArray* RefArray(const std::vector<uint32_t>& numbers);

  CPDFFile m_file;
};

CPDFBasicObject* NewName(const char* pszName);
CPDFArray* NewArray(std::initializer_list<CPDFObject*> elements);

// A repair clock that always reads 2024-03-07 09:05:03, so that the dates
// the output records are known in advance.
bool FixedTime(std::tm& tmLocal);

}  // namespace quillon::testing
