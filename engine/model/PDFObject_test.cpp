#include "model/PDFObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "io/Exceptions.h"
#include "model/ObjectMap.h"
#include "testsupport/MemoryFile.h"

namespace quillon {
namespace {

std::string Written(const CPDFObject& object) {
  testing::CMemoryFile out;
  object.Write(out);
  return out.m_bytes;
}

CPDFBasicObject* Basic(int32_t nType, std::string_view bytes) {
  return new CPDFBasicObject(nType, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

CPDFArray* ArrayOf(std::initializer_list<CPDFObject*> elements) {
  auto* pArray = new CPDFArray;
  for (CPDFObject* pElement : elements) pArray->m_elements.Append(pElement);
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
    std::function<CPDFObject*()> make;
    std::string expected;
  } cases[] = {
      {"integer", [] { return new CPDFInteger(7); }, "7\r\n"},
      {"negative integer", [] { return new CPDFInteger(-42); }, "-42\r\n"},
      {"zero", [] { return new CPDFInteger(0); }, "0\r\n"},
      {"smallest integer", [] { return new CPDFInteger(INT32_MIN); }, "-2147483648\r\n"},
      {"largest integer", [] { return new CPDFInteger(INT32_MAX); }, "2147483647\r\n"},
      {"real with point last", [] { return Basic(PDF_REAL, "3."); }, "3.\r\n"},
      {"real beyond 32 bits", [] { return Basic(PDF_REAL, "2147483648"); }, "2147483648\r\n"},
      {"negative real", [] { return Basic(PDF_REAL, "-.5"); }, "-.5\r\n"},
      {"literal string", [] { return Basic(PDF_STRING, "(a\\)(b)\r\n\xE9\\\n)"); },
       "(a\\)(b)\r\n\xE9\\\n)\r\n"},
      {"hex string", [] { return Basic(PDF_STRING, "< 41 4\n2 >"); }, "< 41 4\n2 >\r\n"},
      {"long string", [&] { return Basic(PDF_STRING, longString); }, longString + "\r\n"},
      {"name", [] { return Basic(PDF_NAME, "/A#20B"); }, "/A#20B\r\n"},
      {"name from text", [] { return new CPDFBasicObject(PDF_NAME, "/Pages"); }, "/Pages\r\n"},
      {"boolean", [] { return Basic(PDF_BOOLEAN, "false"); }, "false\r\n"},
      {"null", [] { return Basic(PDF_NULL, "null"); }, "null\r\n"},
      {"zero bytes without source", [] { return new CPDFBasicObject(PDF_STRING, nullptr, 3); },
       std::string("\0\0\0\r\n", 5)},
      {"empty array", [] { return new CPDFArray; }, "[\r\n]\r\n"},
      {"empty dictionary", [] { return new CPDFDict; }, "<<\r\n>>\r\n"},
      {"nested array",
       [] {
         return ArrayOf({new CPDFInteger(1), ArrayOf({new CPDFInteger(2)}), Basic(PDF_NAME, "/A")});
       },
       "[\r\n1\r\n[\r\n2\r\n]\r\n/A\r\n]\r\n"},
      {"array skips null elements",
       [] {
         return ArrayOf({nullptr, new CPDFInteger(1), nullptr});
       },
       "[\r\n1\r\n]\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<CPDFObject> pObject(c.make());
    EXPECT_EQ(Written(*pObject), c.expected);
  }
}

TEST(PDFObjectWrite, DictionaryOmitsEmptyKeysAndNullValues) {
  CPDFDict dict;
  dict.SetEntry(u"", new CPDFInteger(1));
  dict.SetEntry(u"/N", nullptr);
  dict.SetEntry(u"/A", ArrayOf({new CPDFInteger(2)}));
  // A key is written up to its first NUL.
  dict.SetEntry(std::u16string(u"/Z\0B", 4), new CPDFInteger(3));
  EXPECT_EQ(dict.m_entries.GetCount(), 4u);
  EXPECT_EQ(Written(dict), "<<\r\n/A\t[\r\n2\r\n]\r\n/Z\t3\r\n>>\r\n");
}

TEST(PDFObjectWrite, DictionaryOrderFollowsBucketsAndRecentInsertion) {
  CPDFPageTree node;
  CPDFDict parent;
  parent.m_nObjNum = 3;
  node.SetEntry(u"/Parent", new CPDFIndirectRef(REF_UNNUMBERED, &parent, nullptr));
  EXPECT_EQ(Written(node), "<<\r\n/Type\t/Pages\r\n/Kids\t[\r\n]\r\n/Parent\t3 0 R\r\n/Count\t0\r\n>>\r\n");

  CPDFDict info;
  for (const char16_t* key : {u"/Producer", u"/Creator", u"/CreationDate", u"/ModDate"})
    info.SetEntry(key, new CPDFInteger(1));
  EXPECT_EQ(Written(info), "<<\r\n/CreationDate\t1\r\n/Creator\t1\r\n/ModDate\t1\r\n/Producer\t1\r\n>>\r\n");
}

TEST(PDFDict, SetEntryOnPresentKeyReplacesAndMovesToFront) {
  // "/Creator" and "/CreationDate" share a bucket.
  CPDFDict dict;
  bool bOldDeleted = false;
  dict.SetEntry(u"/Creator", new CTrackedName(&bOldDeleted));
  dict.SetEntry(u"/CreationDate", new CPDFInteger(2));
  dict.SetEntry(u"/Creator", new CPDFInteger(3));
  EXPECT_TRUE(bOldDeleted);
  EXPECT_EQ(dict.m_entries.GetCount(), 2u);
  EXPECT_EQ(Written(dict), "<<\r\n/Creator\t3\r\n/CreationDate\t2\r\n>>\r\n");
}

TEST(PDFDict, LookupReportsPresenceAndNullValues) {
  CPDFDict dict;
  auto* pValue = new CPDFInteger(5);
  dict.SetEntry(u"/A", pValue);
  dict.SetEntry(u"/N", nullptr);
  CPDFObject* pFound = nullptr;
  EXPECT_TRUE(dict.Lookup(u"/A", &pFound));
  EXPECT_EQ(pFound, pValue);
  EXPECT_TRUE(dict.Lookup(u"/N", &pFound));
  EXPECT_EQ(pFound, nullptr);
  EXPECT_FALSE(dict.Lookup(u"/a", &pFound));
}

TEST(PDFDict, GetTypeNameTakesOnlyANameValue) {
  CPDFBasicObject pageName(PDF_NAME, "/Page");
  const struct {
    const char* name;
    std::function<CPDFObject*()> makeType;  // null function: no "/Type" entry
    std::u16string expected;
  } cases[] = {
      {"name", [] { return new CPDFBasicObject(PDF_NAME, "/Page"); }, u"/Page"},
      {"name with high byte", [] { return Basic(PDF_NAME, "/\xE9"); }, u"/\u00E9"},
      {"name cut at its first NUL", [] { return Basic(PDF_NAME, std::string_view("/Page\0s", 7)); },
       u"/Page"},
      {"absent", nullptr, u""},
      {"null value", [] { return nullptr; }, u""},
      {"string", [] { return Basic(PDF_STRING, "(/Page)"); }, u""},
      {"reference to a name", [&] { return new CPDFIndirectRef(REF_UNNUMBERED, &pageName, nullptr); }, u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPDFDict dict;
    dict.SetEntry(u"/Other", new CPDFBasicObject(PDF_NAME, "/Font"));
    if (c.makeType) dict.SetEntry(u"/Type", c.makeType());
    EXPECT_EQ(dict.GetTypeName(), c.expected);
  }
}

TEST(PDFIndirectRef, WritesTheNumbersOfWhatItResolvesTo) {
  CPDFObjectMap objects;
  auto* pFirst = new CPDFInteger(1);
  auto* pSecond = new CPDFInteger(2);
  pSecond->m_nObjNum = 12;
  pSecond->m_nGenNum = 0;
  objects.Add(MakeObjectKey({7, 0}), pFirst);
  objects.Add(MakeObjectKey({7, 0}), pSecond);
  objects.Add(MakeObjectKey(REF_UNNUMBERED), new CPDFInteger(3));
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
  auto* pDict = new CPDFDict;
  pDict->SetEntry(u"/Length", new CPDFInteger(99));  // written as it stood, even when wrong
  const std::string data("\r\nab\0c\r\n", 8);
  CPDFStream stream(pDict, new CPDFByteArray(data.begin(), data.end()));
  EXPECT_EQ(Written(stream), "<<\r\n/Length\t99\r\n>>\r\nstream" + data + "endstream\r\n");

  CPDFStream withoutData(new CPDFDict, nullptr);
  EXPECT_EQ(Written(withoutData), "");
  CPDFStream withoutDict(nullptr, new CPDFByteArray(3));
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
  ASSERT_TRUE(node.Lookup(u"/Type", &pType) && node.Lookup(u"/Kids", &pKids) &&
              node.Lookup(u"/Count", &pCount));
  EXPECT_EQ(node.m_nSerial, 3u);
  EXPECT_EQ(pType->m_nSerial, 4u);
  EXPECT_EQ(pKids->m_nSerial, 5u);
  EXPECT_EQ(pCount->m_nSerial, 6u);
  EXPECT_EQ(pKids->m_nType, PDF_ARRAY);
  EXPECT_EQ(node.GetTypeName(), u"/Pages");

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
  auto* pTracked = new CTrackedName(&bDeleted);
  auto* pLast = new CPDFInteger(3);
  array.Append(pTracked);
  array.Append(pLast);
  array.InsertAt(0, new CPDFInteger(1));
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
  EXPECT_THROW(array.InsertAt(4, new CPDFInteger(9)), CInvalidArgException);  // deleted, not leaked
  EXPECT_EQ(array.GetCount(), 3u);
}

TEST(PDFObject, DeepNestingWritesAndDeletes) {
  constexpr int kDepth = 5000;
  std::unique_ptr<CPDFObject> pRoot(new CPDFInteger(0));
  for (int i = 0; i < kDepth; ++i) {
    if (i % 2 == 0) {
      pRoot.reset(ArrayOf({pRoot.release()}));
    } else {
      auto* pDict = new CPDFDict;
      pDict->SetEntry(u"/K", pRoot.release());
      pRoot.reset(pDict);
    }
  }
  const std::string bytes = Written(*pRoot);
  EXPECT_EQ(bytes.size(), kDepth / 2 * (6 + 11) + 3);
  EXPECT_EQ(bytes.substr(0, 10), "<<\r\n/K\t[\r\n");
}

}  // namespace
}  // namespace quillon
