#include "model/ObjectMap.h"

#include <gtest/gtest.h>

#include <vector>

#include "io/Limits.h"
#include "model/PDFObject.h"

namespace quillon {
namespace {

std::vector<CNumberPair> VisitOrder(const CPDFObjectMap& objects) {
  std::vector<CNumberPair> order;
  objects.ForEach([&order](uint64_t nKey, const CPDFObjectArray&) {
    order.push_back({static_cast<uint32_t>(nKey), static_cast<uint32_t>(nKey >> 32)});
  });
  return order;
}

void File(CPDFObjectMap& objects, CNumberPair pair) {
  objects.Add(MakeObjectKey(pair), std::make_unique<CPDFInteger>(1));
}

TEST(PDFObjectMap, VisitsBlocksOfSixteenInOrderEachMostRecentFirst) {
  constexpr uint32_t kWrapped = 16 * limits::kObjectMapBuckets + 1;  // shares the first bucket
  const struct {
    const char* name;
    std::vector<CNumberPair> filed;
    std::vector<CNumberPair> visited;
  } cases[] = {
      {"1 to 20 ascending",
       {{1, 0},  {2, 0},  {3, 0},  {4, 0},  {5, 0},  {6, 0},  {7, 0},  {8, 0},  {9, 0},  {10, 0},
        {11, 0}, {12, 0}, {13, 0}, {14, 0}, {15, 0}, {16, 0}, {17, 0}, {18, 0}, {19, 0}, {20, 0}},
       {{15, 0}, {14, 0}, {13, 0}, {12, 0}, {11, 0}, {10, 0}, {9, 0},  {8, 0},  {7, 0},  {6, 0},
        {5, 0},  {4, 0},  {3, 0},  {2, 0},  {1, 0},  {20, 0}, {19, 0}, {18, 0}, {17, 0}, {16, 0}}},
      {"5 before 3", {{5, 0}, {3, 0}}, {{3, 0}, {5, 0}}},
      {"20 before 3", {{20, 0}, {3, 0}}, {{3, 0}, {20, 0}}},
      {"generations share a chain", {{7, 0}, {8, 0}, {7, 1}}, {{7, 1}, {8, 0}, {7, 0}}},
      {"a later copy does not move its key", {{7, 0}, {8, 0}, {7, 0}}, {{8, 0}, {7, 0}}},
      {"high numbers wrap to low buckets",
       {{17, 0}, {kWrapped, 0}, {2, 0}},
       {{2, 0}, {kWrapped, 0}, {17, 0}}},
      {"unnumbered objects in bucket 36797",
       {{16 * 36798, 0}, OBJ_UNNUMBERED, {16 * 36797, 0}},
       {{16 * 36797, 0}, OBJ_UNNUMBERED, {16 * 36798, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPDFObjectMap objects;
    for (CNumberPair pair : c.filed) File(objects, pair);
    EXPECT_EQ(VisitOrder(objects), c.visited);
  }
}

TEST(PDFObjectMap, KeepsEveryCopyInFileOrder) {
  CPDFObjectMap objects;
  auto pFirstOwned = std::make_unique<CPDFInteger>(1);
  auto pSecondOwned = std::make_unique<CPDFInteger>(2);
  const CPDFObject* pFirst = pFirstOwned.get();
  const CPDFObject* pSecond = pSecondOwned.get();
  objects.Add(MakeObjectKey({7, 0}), std::move(pFirstOwned));
  File(objects, {7, 1});
  objects.Add(MakeObjectKey({7, 0}), std::move(pSecondOwned));
  objects.Add(MakeObjectKey({9, 0}), nullptr);

  EXPECT_EQ(objects.m_nObjects, 3);
  EXPECT_EQ(objects.GetCount(), 2u);
  const CPDFObjectArray* pCopies = objects.Lookup(7, 0);
  ASSERT_NE(pCopies, nullptr);
  ASSERT_EQ(pCopies->GetCount(), 2u);
  EXPECT_EQ(pCopies->GetAt(0), pFirst);
  EXPECT_EQ(pCopies->GetAt(1), pSecond);
  ASSERT_NE(objects.Lookup(7, 1), nullptr);
  EXPECT_EQ(objects.Lookup(7, 1)->GetCount(), 1u);
  EXPECT_EQ(objects.Lookup(7, 2), nullptr);
  EXPECT_EQ(objects.Lookup(9, 0), nullptr);
}

TEST(PDFObjectMap, EmptyAgainAfterRemoveAllAndUsableAfterwards) {
  CPDFObjectMap objects;
  EXPECT_TRUE(VisitOrder(objects).empty());
  for (uint32_t n = 0; n < 1000; ++n) File(objects, {n, n % 3});
  File(objects, {5, 0});

  objects.RemoveAll();
  EXPECT_EQ(objects.m_nObjects, 0);
  EXPECT_EQ(objects.GetCount(), 0u);
  EXPECT_EQ(objects.Lookup(5, 2), nullptr);
  EXPECT_TRUE(VisitOrder(objects).empty());
  objects.RemoveAll();

  File(objects, {20, 0});
  File(objects, {3, 0});
  File(objects, {3, 0});
  EXPECT_EQ(objects.m_nObjects, 3);
  EXPECT_EQ(VisitOrder(objects), (std::vector<CNumberPair>{{3, 0}, {20, 0}}));
}

TEST(PDFObjectMap, RemovingKeysAndCopiesLeavesTheRestFindable) {
  CPDFObjectMap objects;
  // Enough keys that the index probes past occupied slots; a bucket's chain
  // of several keys, and a key with two copies (4).
  for (uint32_t n = 1; n <= 3000; ++n)
    objects.Add(MakeObjectKey({n, 0}), std::make_unique<CPDFInteger>(1), n);
  auto pLaterOwned = std::make_unique<CPDFInteger>(2);
  const CPDFObject* pLater = pLaterOwned.get();
  objects.Add(MakeObjectKey({4, 0}), std::move(pLaterOwned), 9000);
  EXPECT_EQ(objects.GetLastOffset(MakeObjectKey({4, 0})), 9000u);

  for (uint32_t n = 2; n <= 3000; n += 3) EXPECT_TRUE(objects.RemoveKey(MakeObjectKey({n, 0}))) << n;
  EXPECT_FALSE(objects.RemoveKey(MakeObjectKey({2, 0})));
  EXPECT_TRUE(objects.RemoveCopy(MakeObjectKey({4, 0}), pLater));
  EXPECT_FALSE(objects.RemoveCopy(MakeObjectKey({4, 0}), pLater));
  for (uint32_t n = 1; n <= 3000; ++n) EXPECT_EQ(objects.Lookup(n, 0) != nullptr, n % 3 != 2) << n;
  ASSERT_NE(objects.Lookup(4, 0), nullptr);
  EXPECT_EQ(objects.Lookup(4, 0)->GetCount(), 1u);
  EXPECT_EQ(objects.GetCount(), 2000u);
  EXPECT_EQ(objects.m_nObjects, 2000);
  EXPECT_EQ(VisitOrder(objects).size(), 2000u);
  EXPECT_FALSE(objects.GetLastOffset(MakeObjectKey({2, 0})));

  // A key's only copy takes the key with it; the key can come back.
  const CPDFObject* pOnly = objects.Lookup(1, 0)->GetAt(0);
  EXPECT_TRUE(objects.RemoveCopy(MakeObjectKey({1, 0}), pOnly));
  EXPECT_EQ(objects.Lookup(1, 0), nullptr);
  File(objects, {1, 0});
  EXPECT_NE(objects.Lookup(1, 0), nullptr);
}

}  // namespace
}  // namespace quillon
