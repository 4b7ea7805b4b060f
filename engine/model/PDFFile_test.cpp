#include "model/PDFFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/PDFObject.h"

namespace quillon {
namespace {

std::unique_ptr<CPDFDict> DictOfType(const char* pszType) {
  auto pDict = std::make_unique<CPDFDict>();
  pDict->SetNewFor<CPDFBasicObject>("/Type", PDF_NAME, pszType);
  return pDict;
}

class BuildTypeMapTest : public ::testing::Test {
 protected:
  void File(uint32_t nNum, std::unique_ptr<CPDFObject> pObject) {
    m_file.m_objects.Add(MakeObjectKey({nNum, 0}), std::move(pObject));
  }

  // The copies arrays of the given numbers, for comparing with a type array.
  CPDFObjectTypeArray CopiesOf(std::initializer_list<uint32_t> numbers) const {
    CPDFObjectTypeArray copies;
    for (uint32_t nNum : numbers) copies.push_back(m_file.m_objects.Lookup(nNum, 0));
    return copies;
  }

  CPDFFile m_file;
};

TEST_F(BuildTypeMapTest, GroupsByTheTypeOfTheLastCopyInMapOrder) {
  File(20, DictOfType("/Page"));
  File(1, DictOfType("/Catalog"));
  File(2, DictOfType("/Page"));
  File(2, std::make_unique<CPDFInteger>(5));
  File(3, DictOfType("/Catalog"));
  File(3, std::make_unique<CPDFDict>());
  File(4, std::make_unique<CPDFStream>(DictOfType("/XObject"), std::make_unique<CPDFByteArray>()));
  auto pRefType = std::make_unique<CPDFDict>();
  pRefType->SetNewFor<CPDFIndirectRef>("/Type", CNumberPair{9, 0}, nullptr, &m_file.m_objects);
  File(5, std::move(pRefType));
  File(6, DictOfType("/Page"));
  File(7, std::make_unique<CPDFPageTree>());
  File(9, std::make_unique<CPDFBasicObject>(PDF_NAME, "/Catalog"));

  m_file.BuildTypeMap();
  m_file.BuildTypeMap();  // a rebuild replaces the earlier one

  const struct {
    std::string type;
    CPDFObjectTypeArray expected;
  } cases[] = {
      {"/Catalog", CopiesOf({1})},
      {"/Page", CopiesOf({6, 20})},
      {"/Pages", CopiesOf({7})},
      {"", CopiesOf({9, 5, 4, 3, 2})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    const CPDFObjectTypeArray* pTypes = m_file.m_types.Lookup(c.type);
    ASSERT_NE(pTypes, nullptr);
    EXPECT_EQ(*pTypes, c.expected);
  }
  EXPECT_EQ(m_file.m_types.Lookup("/XObject"), nullptr);
}

TEST_F(BuildTypeMapTest, EmptyMapGivesEmptyTypeMap) {
  File(1, DictOfType("/Catalog"));
  m_file.BuildTypeMap();
  m_file.m_objects.RemoveAll();
  m_file.BuildTypeMap();
  EXPECT_EQ(m_file.m_types.Lookup(""), nullptr);
  EXPECT_EQ(m_file.m_types.Lookup("/Catalog"), nullptr);
}

}  // namespace
}  // namespace quillon
