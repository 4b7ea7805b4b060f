#include "model/PDFObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MemoryFile.h"
#include "io/Exceptions.h"
#include "model/ObjectMap.h"

namespace quillon {
namespace {

std::string Written(const CPDFObject& object) {
  testing::CMemoryFile out;
  object.Write(out);
  return out.m_bytes;
}

std::unique_ptr<CPDFBasicObject> Basic(int32_t nType, std::string_view bytes) {
  return std::make_unique<CPDFBasicObject>(nType, reinterpret_cast<const uint8_t*>(bytes.data()),
                                           bytes.size());
}

// An array of the elements (objects or nullptr), in order.
template <class... T>
std::unique_ptr<CPDFArray> ArrayOf(T&&... elements) {
  auto pArray = std::make_unique<CPDFArray>();
  (pArray->m_elements.Append(std::unique_ptr<CPDFObject>(std::forward<T>(elements))), ...);
  return pArray;
}

// A name that records its own deletion.
class CTrackedName : public CPDFBasicObject {
 public:
  explicit CTrackedName(bool* pDeleted) : CPDFBasicObject(PDF_NAME, "/Old"), m_pDeleted(pDeleted) {}
  ~CTrackedName() override { *m_pDeleted = true; }

 private:
  bool* m_pDeleted;
};

TEST(PDFObjectWrite, EveryKindWritesItsBytes) {
  const std::string longString = "(" + std::string(1000, 'x') + ")";
  const struct {
    const char* name;
    std::function<std::unique_ptr<CPDFObject>()> make;
    std::string expected;
  } cases[] = {
      {"integer", [] { return std::make_unique<CPDFInteger>(7); }, "7\r\n"},
      {"negative integer", [] { return std::make_unique<CPDFInteger>(-42); }, "-42\r\n"},
      {"zero", [] { return std::make_unique<CPDFInteger>(0); }, "0\r\n"},
      {"smallest integer", [] { return std::make_unique<CPDFInteger>(INT32_MIN); }, "-2147483648\r\n"},
      {"largest integer", [] { return std::make_unique<CPDFInteger>(INT32_MAX); }, "2147483647\r\n"},
      {"real with point last", [] { return Basic(PDF_REAL, "3."); }, "3.\r\n"},
      {"real beyond 32 bits", [] { return Basic(PDF_REAL, "2147483648"); }, "2147483648\r\n"},
      {"negative real", [] { return Basic(PDF_REAL, "-.5"); }, "-.5\r\n"},
      {"literal string", [] { return Basic(PDF_STRING, "(a\\)(b)\r\n\xE9\\\n)"); },
       "(a\\)(b)\r\n\xE9\\\n)\r\n"},
      {"hex string", [] { return Basic(PDF_STRING, "< 41 4\n2 >"); }, "< 41 4\n2 >\r\n"},
      {"long string", [&] { return Basic(PDF_STRING, longString); }, longString + "\r\n"},
      {"name", [] { return Basic(PDF_NAME, "/A#20B"); }, "/A#20B\r\n"},
      {"name from text", [] { return std::make_unique<CPDFBasicObject>(PDF_NAME, "/Pages"); }, "/Pages\r\n"},
      {"boolean", [] { return Basic(PDF_BOOLEAN, "false"); }, "false\r\n"},
      {"null", [] { return Basic(PDF_NULL, "null"); }, "null\r\n"},
      {"zero bytes without source", [] { return std::make_unique<CPDFBasicObject>(PDF_STRING, nullptr, 3); },
       std::string("\0\0\0\r\n", 5)},
      {"empty array", [] { return std::make_unique<CPDFArray>(); }, "[\r\n]\r\n"},
      {"empty dictionary", [] { return std::make_unique<CPDFDict>(); }, "<<\r\n>>\r\n"},
      {"nested array",
       [] {
         return ArrayOf(std::make_unique<CPDFInteger>(1), ArrayOf(std::make_unique<CPDFInteger>(2)),
                        Basic(PDF_NAME, "/A"));
       },
       "[\r\n1\r\n[\r\n2\r\n]\r\n/A\r\n]\r\n"},
      {"array skips null elements",
       [] { return ArrayOf(nullptr, std::make_unique<CPDFInteger>(1), nullptr); }, "[\r\n1\r\n]\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<CPDFObject> pObject = c.make();
    EXPECT_EQ(Written(*pObject), c.expected);
  }
}

TEST(PDFObjectWrite, DictionaryOmitsEmptyKeysAndNullValues) {
  CPDFDict dict;
  dict.SetEntry("", std::make_unique<CPDFInteger>(1));
  dict.SetEntry("/N", nullptr);
  dict.SetEntry("/A", ArrayOf(std::make_unique<CPDFInteger>(2)));
  // A key is written up to its first NUL.
  dict.SetEntry(std::string_view("/Z\0B", 4), std::make_unique<CPDFInteger>(3));
  EXPECT_EQ(dict.GetEntries().GetCount(), 4u);
  EXPECT_EQ(Written(dict), "<<\r\n/A\t[\r\n2\r\n]\r\n/Z\t3\r\n>>\r\n");
}

TEST(PDFObjectWrite, DictionaryOrderFollowsBucketsAndRecentInsertion) {
  CPDFPageTree node;
  CPDFDict parent;
  parent.m_nObjNum = 3;
  node.SetEntry("/Parent", std::make_unique<CPDFIndirectRef>(REF_UNNUMBERED, &parent, nullptr));
  EXPECT_EQ(Written(node), "<<\r\n/Type\t/Pages\r\n/Kids\t[\r\n]\r\n/Parent\t3 0 R\r\n/Count\t0\r\n>>\r\n");

  CPDFDict info;
  for (const char* key : {"/Producer", "/Creator", "/CreationDate", "/ModDate"})
    info.SetEntry(key, std::make_unique<CPDFInteger>(1));
  EXPECT_EQ(Written(info), "<<\r\n/CreationDate\t1\r\n/Creator\t1\r\n/ModDate\t1\r\n/Producer\t1\r\n>>\r\n");
}

TEST(PDFDict, SetEntryOnPresentKeyReplacesAndMovesToFront) {
  // "/Creator" and "/CreationDate" share a bucket.
  CPDFDict dict;
  bool bOldDeleted = false;
  dict.SetEntry("/Creator", std::make_unique<CTrackedName>(&bOldDeleted));
  dict.SetEntry("/CreationDate", std::make_unique<CPDFInteger>(2));
  dict.SetEntry("/Creator", std::make_unique<CPDFInteger>(3));
  EXPECT_TRUE(bOldDeleted);
  EXPECT_EQ(dict.GetEntries().GetCount(), 2u);
  EXPECT_EQ(Written(dict), "<<\r\n/Creator\t3\r\n/CreationDate\t2\r\n>>\r\n");
}

// The order a table of 17 hashed buckets gives, each bucket's most recent
// entry first, against which dictionaries of every size are checked.
class CBucketModel {
 public:
  static size_t BucketOf(const std::string& key) {
    uint32_t nHash = 0;
    for (char c : key) nHash = nHash * 33u + static_cast<uint8_t>(c);
    return nHash % 17;
  }
  void Set(const std::string& key, int nValue) {
    Remove(key);
    auto& bucket = m_buckets[BucketOf(key)];
    bucket.insert(bucket.begin(), {key, nValue});
  }
  bool Remove(const std::string& key) {
    auto& bucket = m_buckets[BucketOf(key)];
    const auto it =
        std::find_if(bucket.begin(), bucket.end(), [&](const auto& entry) { return entry.first == key; });
    if (it == bucket.end()) return false;
    bucket.erase(it);
    return true;
  }
  std::vector<std::pair<std::string, int>> Entries() const {
    std::vector<std::pair<std::string, int>> entries;
    for (const auto& bucket : m_buckets) entries.insert(entries.end(), bucket.begin(), bucket.end());
    return entries;
  }

 private:
  std::vector<std::pair<std::string, int>> m_buckets[17];
};

std::vector<std::pair<std::string, int>> EntriesOf(const CPDFDict& dict) {
  std::vector<std::pair<std::string, int>> entries;
  dict.GetEntries().ForEach([&](std::string_view key, const CPDFObject* pValue) {
    entries.emplace_back(std::string(key), pValue->AsInteger()->m_nValue);
  });
  return entries;
}

TEST(PDFDict, EverySizeKeepsTheOrderOfHashedBuckets) {
  // Small dictionaries and large ones (which index their entries), through
  // insertions, replacements and removals in a fixed pseudo-random mix.
  for (int nKeys : {3, 16, 17, 40, 700}) {
    SCOPED_TRACE(nKeys);
    CPDFDict dict;
    CBucketModel model;
    uint32_t nState = 12345;
    for (int nStep = 0; nStep < nKeys * 6; ++nStep) {
      nState = nState * 1103515245u + 12345u;
      const std::string key = "/K" + std::to_string((nState >> 8) % static_cast<uint32_t>(nKeys));
      if ((nState >> 4) % 4 == 0) {
        EXPECT_EQ(dict.RemoveEntry(key), model.Remove(key)) << key;
      } else {
        dict.SetNewFor<CPDFInteger>(key, nStep);
        model.Set(key, nStep);
      }
    }
    EXPECT_EQ(EntriesOf(dict), model.Entries());
    EXPECT_EQ(dict.GetEntries().GetCount(), model.Entries().size());
    for (const auto& [key, nValue] : model.Entries()) {
      const CPDFInteger* pValue = dict.GetIntegerFor(key);
      ASSERT_NE(pValue, nullptr) << key;
      EXPECT_EQ(pValue->m_nValue, nValue);
    }
    EXPECT_EQ(dict.GetObjectFor("/K" + std::to_string(nKeys)), nullptr);
  }
}

TEST(PDFDict, LookupReportsPresenceAndNullValues) {
  CPDFDict dict;
  CPDFInteger* pValue = dict.SetNewFor<CPDFInteger>("/A", 5);
  dict.SetEntry("/N", nullptr);
  CPDFObject* pFound = nullptr;
  EXPECT_TRUE(dict.Lookup("/A", &pFound));
  EXPECT_EQ(pFound, pValue);
  EXPECT_TRUE(dict.Lookup("/N", &pFound));
  EXPECT_EQ(pFound, nullptr);
  EXPECT_FALSE(dict.Lookup("/a", &pFound));
}

TEST(PDFDict, GetTypeNameTakesOnlyANameValue) {
  CPDFBasicObject pageName(PDF_NAME, "/Page");
  const struct {
    const char* name;
    std::function<std::unique_ptr<CPDFObject>()> makeType;  // null function: no "/Type" entry
    std::string expected;
  } cases[] = {
      {"name", [] { return std::make_unique<CPDFBasicObject>(PDF_NAME, "/Page"); }, "/Page"},
      {"name with high byte", [] { return Basic(PDF_NAME, "/\xE9"); }, "/\xE9"},
      {"name cut at its first NUL", [] { return Basic(PDF_NAME, std::string_view("/Page\0s", 7)); }, "/Page"},
      {"absent", nullptr, ""},
      {"null value", [] { return nullptr; }, ""},
      {"string", [] { return Basic(PDF_STRING, "(/Page)"); }, ""},
      {"reference to a name",
       [&] { return std::make_unique<CPDFIndirectRef>(REF_UNNUMBERED, &pageName, nullptr); }, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPDFDict dict;
    dict.SetEntry("/Other", std::make_unique<CPDFBasicObject>(PDF_NAME, "/Font"));
    if (c.makeType) dict.SetEntry("/Type", c.makeType());
    EXPECT_EQ(dict.GetTypeName(), c.expected);
  }
}

TEST(PDFDict, RemoveEntryForgetsTheType) {
  CPDFDict dict;
  dict.SetEntry("/Type", Basic(PDF_NAME, "/Pages"));
  dict.SetEntry("/Parent", Basic(PDF_NAME, "/X"));
  ASSERT_EQ(dict.GetTypeName(), "/Pages");
  EXPECT_TRUE(dict.RemoveEntry("/Type"));
  EXPECT_EQ(dict.GetTypeName(), "");
  EXPECT_FALSE(dict.RemoveEntry("/Type"));
  EXPECT_TRUE(dict.RemoveEntry("/Parent"));
  EXPECT_EQ(dict.GetEntries().GetCount(), 0u);
}

TEST(PDFIndirectRef, WritesTheNumbersOfWhatItResolvesTo) {
  CPDFObjectMap objects;
  auto pSecondOwned = std::make_unique<CPDFInteger>(2);
  CPDFInteger* pSecond = pSecondOwned.get();
  pSecond->m_nObjNum = 12;
  pSecond->m_nGenNum = 0;
  objects.Add(MakeObjectKey({7, 0}), std::make_unique<CPDFInteger>(1));
  objects.Add(MakeObjectKey({7, 0}), std::move(pSecondOwned));
  objects.Add(MakeObjectKey(REF_UNNUMBERED), std::make_unique<CPDFInteger>(3));
  CPDFDict target;
  target.m_nObjNum = 4294967295u;
  target.m_nGenNum = 65535;
  CPDFDict unnumbered;

  const struct {
    const char* name;
    CNumberPair pair;
    CPDFObject* pTarget;
    const CPDFObjectMap* pObjects;
    CPDFObject* pResolved;
    std::string expected;
  } cases[] = {
      {"last of several copies", {7, 0}, nullptr, &objects, pSecond, "12 0 R\r\n"},
      {"pair never parsed", {8, 0}, nullptr, &objects, nullptr, "null\r\n"},
      {"other generation", {7, 1}, nullptr, &objects, nullptr, "null\r\n"},
      {"no object map", {7, 0}, nullptr, nullptr, nullptr, "null\r\n"},
      {"unnumbered without target", REF_UNNUMBERED, nullptr, &objects, nullptr, "null\r\n"},
      {"unnumbered with target", REF_UNNUMBERED, &target, nullptr, &target, "4294967295 65535 R\r\n"},
      {"target wins over the map", {7, 0}, &target, &objects, &target, "4294967295 65535 R\r\n"},
      {"target never numbered", REF_UNNUMBERED, &unnumbered, nullptr, &unnumbered, "0 0 R\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPDFIndirectRef ref(c.pair, c.pTarget, c.pObjects);
    EXPECT_EQ(ref.Resolve(), c.pResolved);
    EXPECT_EQ(Written(ref), c.expected);
  }
}

TEST(PDFStream, WritesDictionaryKeywordsAndDataVerbatim) {
  auto pDict = std::make_unique<CPDFDict>();
  pDict->SetNewFor<CPDFInteger>("/Length", 99);  // written as it stood, even when wrong
  const std::string data("\r\nab\0c\r\n", 8);
  CPDFStream stream(std::move(pDict), std::make_unique<CPDFByteArray>(data.begin(), data.end()));
  EXPECT_EQ(Written(stream), "<<\r\n/Length\t99\r\n>>\r\nstream" + data + "endstream\r\n");

  CPDFStream withoutData(std::make_unique<CPDFDict>(), nullptr);
  EXPECT_EQ(Written(withoutData), "");
  CPDFStream withoutDict(nullptr, std::make_unique<CPDFByteArray>(3));
  EXPECT_EQ(Written(withoutDict), "");
}

TEST(PDFObject, SerialsGiveCreationOrder) {
  g_nObjectSerial = 1;
  CPDFInteger first;
  CPDFArray second;
  EXPECT_EQ(first.m_nSerial, 1u);
  EXPECT_EQ(second.m_nSerial, 2u);
  EXPECT_EQ(first.m_nObjNum, 0u);
  EXPECT_EQ(first.m_nGenNum, 0u);

  // A page-tree node is created before the entries it fills in.
  CPDFPageTree node;
  CPDFObject* pType = nullptr;
  CPDFObject* pKids = nullptr;
  CPDFObject* pCount = nullptr;
  ASSERT_TRUE(node.Lookup("/Type", &pType) && node.Lookup("/Kids", &pKids) && node.Lookup("/Count", &pCount));
  EXPECT_EQ(node.m_nSerial, 3u);
  EXPECT_EQ(pType->m_nSerial, 4u);
  EXPECT_EQ(pKids->m_nSerial, 5u);
  EXPECT_EQ(pCount->m_nSerial, 6u);
  EXPECT_EQ(pKids->m_nType, PDF_ARRAY);
  EXPECT_EQ(node.GetTypeName(), "/Pages");

  g_nObjectSerial = 0xFFFFFFFFu;
  CPDFInteger beforeCarry;
  CPDFInteger afterCarry;
  EXPECT_EQ(afterCarry.m_nSerial, 0x100000000u);
}

TEST(PDFObjectArray, IndexedAccessAndDeletion) {
  CPDFObjectArray array;
  EXPECT_EQ(array.GetLast(), nullptr);
  EXPECT_THROW(array.GetAt(0), CInvalidArgException);

  bool bDeleted = false;
  auto pTrackedOwned = std::make_unique<CTrackedName>(&bDeleted);
  auto pLastOwned = std::make_unique<CPDFInteger>(3);
  const CPDFObject* pTracked = pTrackedOwned.get();
  const CPDFObject* pLast = pLastOwned.get();
  array.Append(std::move(pTrackedOwned));
  array.Append(std::move(pLastOwned));
  array.InsertAt(0, std::make_unique<CPDFInteger>(1));
  array.InsertAt(3, nullptr);
  ASSERT_EQ(array.GetCount(), 4u);
  EXPECT_EQ(array.GetAt(1), pTracked);
  EXPECT_EQ(array.GetLast(), nullptr);

  array.DeleteAt(1);
  EXPECT_TRUE(bDeleted);
  ASSERT_EQ(array.GetCount(), 3u);
  EXPECT_EQ(array.GetAt(1), pLast);

  EXPECT_THROW(array.GetAt(3), CInvalidArgException);
  EXPECT_THROW(array.DeleteAt(3), CInvalidArgException);
  EXPECT_THROW(array.InsertAt(4, std::make_unique<CPDFInteger>(9)),
               CInvalidArgException);  // deleted, not leaked
  EXPECT_EQ(array.GetCount(), 3u);
}

TEST(PDFObject, DeepNestingWritesAndDeletes) {
  constexpr int kDepth = 5000;
  std::unique_ptr<CPDFObject> pRoot(std::make_unique<CPDFInteger>(0));
  for (int i = 0; i < kDepth; ++i) {
    if (i % 2 == 0) {
      pRoot = ArrayOf(std::move(pRoot));
    } else {
      auto pDict = std::make_unique<CPDFDict>();
      pDict->SetEntry("/K", std::move(pRoot));
      pRoot = std::move(pDict);
    }
  }
  const std::string bytes = Written(*pRoot);
  EXPECT_EQ(bytes.size(), kDepth / 2 * (6 + 11) + 3);
  EXPECT_EQ(bytes.substr(0, 10), "<<\r\n/K\t[\r\n");
}

}  // namespace
}  // namespace quillon
