#include "model/PDFFile.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/PDFObject.h"

namespace quillon {
namespace {

CPDFDict* DictOfType(const char* pszType) {
  auto* pDict = new CPDFDict;
  pDict->SetEntry(u"/Type", new CPDFBasicObject(PDF_NAME, pszType));
  return pDict;
}

class BuildTypeMapTest : public ::testing::Test {
 protected:
  void File(uint32_t nNum, CPDFObject* pObject) { m_file.m_objects.Add(MakeObjectKey({nNum, 0}), pObject); }

  // The copies arrays of the given numbers, for comparing with a type array.
  CPDFObjectTypeArray CopiesOf(std::initializer_list<uint32_t> numbers) const {
    CPDFObjectTypeArray copies;
    for (uint32_t nNum : numbers) copies.push_back(m_file.m_objects.Lookup(nNum, 0));
    return copies;
  }

  CPDFFile m_file{nullptr};
};

TEST_F(BuildTypeMapTest, GroupsByTheTypeOfTheLastCopyInMapOrder) {
  File(20, DictOfType("/Page"));
  File(1, DictOfType("/Catalog"));
  File(2, DictOfType("/Page"));
  File(2, new CPDFInteger(5));
  File(3, DictOfType("/Catalog"));
  File(3, new CPDFDict);
  auto* pStreamDict = DictOfType("/XObject");
  File(4, new CPDFStream(pStreamDict, new CPDFByteArray));
  auto* pRefType = new CPDFDict;
  pRefType->SetEntry(u"/Type", new CPDFIndirectRef({9, 0}, nullptr, &m_file.m_objects));
  File(5, pRefType);
  File(6, DictOfType("/Page"));
  File(7, new CPDFPageTree);
  File(9, new CPDFBasicObject(PDF_NAME, "/Catalog"));

  m_file.BuildTypeMap();
  m_file.BuildTypeMap();  // a rebuild replaces the earlier one

  const struct {
    std::u16string type;
    CPDFObjectTypeArray expected;
  } cases[] = {
      {u"/Catalog", CopiesOf({1})},
      {u"/Page", CopiesOf({6, 20})},
      {u"/Pages", CopiesOf({7})},
      {u"", CopiesOf({9, 5, 4, 3, 2})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type.begin(), c.type.end()));
    const CPDFObjectTypeArray* pTypes = m_file.m_types.Lookup(c.type);
    ASSERT_NE(pTypes, nullptr);
    EXPECT_EQ(*pTypes, c.expected);
  }
  EXPECT_EQ(m_file.m_types.Lookup(u"/XObject"), nullptr);
}

TEST_F(BuildTypeMapTest, EmptyMapGivesEmptyTypeMap) {
  File(1, DictOfType("/Catalog"));
  m_file.BuildTypeMap();
  m_file.m_objects.RemoveAll();
  m_file.BuildTypeMap();
  EXPECT_EQ(m_file.m_types.Lookup(u""), nullptr);
  EXPECT_EQ(m_file.m_types.Lookup(u"/Catalog"), nullptr);
}

}  // namespace
}  // namespace quillon
