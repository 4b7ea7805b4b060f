#include "output/KidsIndex.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/PDFObject.h"
#include "output/PageNodes.h"
#include "output/TestDocument.h"

namespace quillon {
namespace {

using testing::CTestDocument;

// Kids 3, 7 and 9, created in the order of their numbers, and a page 5
// created between 3 and 7; the kids are listed as 7 9 3.
class KidsIndexTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (uint32_t n : {3, 5, 7, 9}) m_doc.AddDict(n, "/Page");
    m_kids.m_elements.Append(m_doc.Ref(7));
    m_kids.m_elements.Append(m_doc.Ref(9));
    m_kids.m_elements.Append(m_doc.Ref(3));
  }

  CPDFObject* Object(uint32_t nNum) { return m_doc.m_file.m_objects.Lookup(nNum, 0)->GetLast(); }

  CTestDocument m_doc;
  CPDFArray m_kids;
};

TEST_F(KidsIndexTest, ARemovedKidNoLongerPlacesOthersEvenBeforeCompaction) {
  CKidsIndex index(m_kids);
  index.Remove(Object(7));
  index.Remove(Object(9));
  EXPECT_FALSE(index.Lists(Object(7)));
  EXPECT_TRUE(index.Lists(Object(3)));

  index.InsertBySerial(Object(5));
  // 5 goes at the end: after 3, the only kid left that is older than it.
  EXPECT_EQ(index.ReferencedTargets(), (std::vector<CPDFObject*>{Object(3), Object(5)}));
  EXPECT_EQ(m_kids.m_elements.GetCount(), 4u);
  index.Compact();
  EXPECT_EQ(m_kids.m_elements.GetCount(), 2u);

  index.InsertBySerial(Object(7));
  EXPECT_TRUE(index.Lists(Object(7)));
  EXPECT_EQ(index.ReferencedTargets(), (std::vector<CPDFObject*>{Object(3), Object(5), Object(7)}));
}

TEST_F(KidsIndexTest, ReinsertingARemovedTargetKeepsOnlyTheNewReference) {
  CKidsIndex index(m_kids);
  index.Remove(Object(9));
  index.InsertBySerial(Object(9));
  EXPECT_EQ(index.ReferencedTargets(), (std::vector<CPDFObject*>{Object(7), Object(3), Object(9)}));
  EXPECT_EQ(m_kids.m_elements.GetCount(), 3u);
}

}  // namespace
}  // namespace quillon
