#include "output/KidsIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "model/PDFObject.h"
#include "output/PageNodes.h"
#include "output/testsupport/PlainKids.h"
#include "output/testsupport/TestDocument.h"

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

// Each element as the number of what it resolves to: 0 for nothing, -1 for
// an element that is not a reference.
std::vector<int> Targets(const CPDFArray& kids, const std::vector<CPDFObject*>& objects) {
  std::vector<int> numbers;
  for (const CPDFObject* pElement : kids.m_elements) {
    if (pElement == nullptr || pElement->m_nType != PDF_INDIRECT_REF) {
      numbers.push_back(-1);
      continue;
    }
    auto it = std::find(objects.begin(), objects.end(), ResolveElement(pElement));
    numbers.push_back(static_cast<int>(it - objects.begin()));  // null is objects[0]
  }
  return numbers;
}

std::vector<CPDFObject*> ReferencedTargets(const CPDFArray& kids) {
  std::vector<CPDFObject*> targets;
  for (const CPDFObject* pElement : kids.m_elements)
    if (pElement->m_nType == PDF_INDIRECT_REF) targets.push_back(ResolveElement(pElement));
  return targets;
}

// Random calls in every order the index allows, with the same changes made
// the plain way beside them, compared whenever the index shows its array.
TEST(KidsIndex, SameArrayAsThePlainOperationsUnderRandomCalls) {
  constexpr int kRuns = 2000;
  constexpr uint32_t kNumbers = 12;  // objects 1..12, some never filed
  std::mt19937 random(20240611);
  auto pick = [&random](uint32_t nBelow) { return static_cast<uint32_t>(random() % nBelow); };
  for (int nRun = 0; nRun < kRuns; ++nRun) {
    SCOPED_TRACE("run " + std::to_string(nRun));
    g_nObjectSerial = 1;
    CTestDocument doc;
    std::vector<CPDFObject*> objects(kNumbers + 1, nullptr);  // by number; null: never filed
    std::vector<uint64_t> serials;
    for (uint32_t nNum = 1; nNum <= kNumbers; ++nNum) {
      if (pick(4) == 0) continue;
      // Some take the serial of an earlier one: equal and unordered serials.
      if (!serials.empty() && pick(3) == 0)
        g_nObjectSerial = serials[pick(static_cast<uint32_t>(serials.size()))];
      objects[nNum] = doc.AddDict(nNum, "/Page");
      serials.push_back(objects[nNum]->m_nSerial);
    }
    CPDFArray indexed;
    CPDFArray plain;
    for (uint32_t nKid = pick(8); nKid > 0; --nKid) {
      const uint32_t nNum = pick(kNumbers + 1);  // 0: a direct element
      auto element = [&]() -> std::unique_ptr<CPDFObject> {
        if (nNum == 0) return std::make_unique<CPDFInteger>(0);
        return doc.Ref(nNum);
      };
      indexed.m_elements.Append(element());
      plain.m_elements.Append(element());
    }

    CKidsIndex index(indexed);
    for (uint32_t nCall = pick(24); nCall > 0; --nCall) {
      CPDFObject* pObject = objects[pick(kNumbers + 1)];
      switch (pick(8)) {
        case 0:
          index.Remove(pObject);
          testing::PlainRemove(plain.m_elements, pObject);
          break;
        case 1:
          index.Compact();
          EXPECT_EQ(Targets(indexed, objects), Targets(plain, objects));
          break;
        case 2:
          EXPECT_EQ(index.ReferencedTargets(), ReferencedTargets(plain));
          break;
        case 3: {
          const CPDFObject* pDropped = objects[pick(kNumbers + 1)];
          auto keep = [pDropped](const CPDFObject* pTarget) { return pTarget != pDropped; };
          index.Prune(keep);
          testing::PlainPrune(plain.m_elements, keep);
          EXPECT_EQ(Targets(indexed, objects), Targets(plain, objects));
          break;
        }
        default:
          ASSERT_EQ(index.Lists(pObject), testing::PlainLists(plain.m_elements, pObject));
          if (pObject != nullptr && !index.Lists(pObject)) {
            index.InsertBySerial(pObject);
            testing::PlainInsertBySerial(plain.m_elements, pObject);
          }
      }
    }
    index.Compact();
    ASSERT_EQ(Targets(indexed, objects), Targets(plain, objects));
  }
}

}  // namespace
}  // namespace quillon
