#include "model/ObjectArray.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <vector>

#include "io/Exceptions.h"
#include "model/PDFObject.h"

namespace quillon {
namespace {

// An integer that records its value when it is deleted.
class CTrackedInteger : public CPDFInteger {
 public:
  CTrackedInteger(int32_t nValue, std::multiset<int32_t>* pDeleted)
      : CPDFInteger(nValue), m_pDeleted(pDeleted) {}
  ~CTrackedInteger() override { m_pDeleted->insert(m_nValue); }

 private:
  std::multiset<int32_t>* m_pDeleted;
};

class ObjectArrayBatchTest : public ::testing::Test {
 protected:
  std::unique_ptr<CPDFObject> Tracked(int32_t nValue) {
    return std::make_unique<CTrackedInteger>(nValue, &m_deleted);
  }
  // Insertions of tracked integers: each pair is an index and a value.
  std::vector<CPDFObjectArray::CInsertion> Insertions(
      std::initializer_list<std::pair<size_t, int32_t>> items) {
    std::vector<CPDFObjectArray::CInsertion> insertions;
    for (auto [nIndex, nValue] : items) insertions.push_back({nIndex, Tracked(nValue)});
    return insertions;
  }

  // The array holding the given values, in order.
  void Fill(std::initializer_list<int32_t> values) {
    for (int32_t nValue : values) m_array.Append(Tracked(nValue));
  }

  std::vector<int32_t> Values() const {
    std::vector<int32_t> values;
    for (const CPDFObject* pObject : m_array) values.push_back(pObject->AsInteger()->m_nValue);
    return values;
  }

  std::multiset<int32_t> m_deleted;
  CPDFObjectArray m_array;  // after m_deleted, so that its elements go first
};

TEST_F(ObjectArrayBatchTest, InsertAllPlacesEachObjectBeforeTheElementItNames) {
  Fill({10, 20, 30});
  m_array.InsertAll(Insertions({{0, 1}, {0, 2}, {2, 25}, {3, 40}, {3, 41}}));
  EXPECT_EQ(Values(), (std::vector<int32_t>{1, 2, 10, 20, 25, 30, 40, 41}));
  m_array.InsertAll({});
  EXPECT_EQ(m_array.GetCount(), 8u);
  EXPECT_TRUE(m_deleted.empty());

  CPDFObjectArray empty;
  empty.InsertAll(Insertions({{0, 7}}));
  EXPECT_EQ(empty.GetCount(), 1u);
}

TEST_F(ObjectArrayBatchTest, InsertAllRejectsBadIndexesWithoutLeakingOrChanging) {
  Fill({10, 20});
  EXPECT_THROW(m_array.InsertAll(Insertions({{1, 1}, {3, 2}})), CInvalidArgException);  // beyond the count
  EXPECT_THROW(m_array.InsertAll(Insertions({{2, 3}, {1, 4}})), CInvalidArgException);  // out of order
  EXPECT_EQ(Values(), (std::vector<int32_t>{10, 20}));
  EXPECT_EQ(m_deleted, (std::multiset<int32_t>{1, 2, 3, 4}));
}

TEST_F(ObjectArrayBatchTest, DeleteIfDeletesTheDoomedAndKeepsTheOrderOfTheRest) {
  Fill({1, 2, 3, 4, 5, 6});
  m_array.Append(nullptr);
  std::vector<const CPDFObject*> seen;
  const size_t nDeleted = m_array.DeleteIf([&seen](const CPDFObject* pObject) {
    seen.push_back(pObject);
    return pObject == nullptr || static_cast<const CPDFInteger*>(pObject)->m_nValue % 3 != 1;
  });
  EXPECT_EQ(nDeleted, 5u);
  EXPECT_EQ(Values(), (std::vector<int32_t>{1, 4}));
  EXPECT_EQ(m_deleted, (std::multiset<int32_t>{2, 3, 5, 6}));
  ASSERT_EQ(seen.size(), 7u);
  EXPECT_EQ(seen.back(), nullptr);  // every element once, first to last

  EXPECT_EQ(m_array.DeleteIf([](const CPDFObject*) { return false; }), 0u);
  EXPECT_EQ(Values(), (std::vector<int32_t>{1, 4}));
}

TEST_F(ObjectArrayBatchTest, DeleteIfThatThrowsKeepsEveryElementNotYetDeleted) {
  Fill({1, 2, 3, 4, 5});
  EXPECT_THROW(m_array.DeleteIf([](const CPDFObject* pObject) {
    const int32_t nValue = static_cast<const CPDFInteger*>(pObject)->m_nValue;
    if (nValue == 4) throw std::runtime_error("stop");
    return nValue == 2;
  }),
               std::runtime_error);
  EXPECT_EQ(Values(), (std::vector<int32_t>{1, 3, 4, 5}));
  EXPECT_EQ(m_deleted, (std::multiset<int32_t>{2}));
}

}  // namespace
}  // namespace quillon
