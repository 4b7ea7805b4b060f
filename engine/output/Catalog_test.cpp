#include "output/Catalog.h"

#include <gtest/gtest.h>

#include <string>

#include "driver/Repairer.h"
#include "model/PDFFile.h"
#include "model/PDFObject.h"
#include "output/RepairClock.h"
#include "output/TestDocument.h"
#include "testsupport/MemoryFile.h"
#include "testsupport/TestSupport.h"

namespace quillon {
namespace {

using testing::CTestDocument;
using testing::FixedTime;
using testing::Recorder;

constexpr char kProducer[] = "(" QUILLON_PRODUCT_NAME " at " QUILLON_PRODUCT_URL ")";

std::string Written(const CPDFObject& object) {
  testing::CMemoryFile out;
  object.Write(out);
  return out.m_bytes;
}

CPDFObject* Entry(const CPDFDict& dict, const char16_t* pszKey) {
  CPDFObject* pValue = nullptr;
  dict.Lookup(pszKey, &pValue);
  return pValue;
}

CPDFObject* Target(const CPDFObject* pRef) {
  return pRef != nullptr && pRef->m_nType == PDF_INDIRECT_REF
             ? static_cast<const CPDFIndirectRef*>(pRef)->Resolve()
             : nullptr;
}

class CatalogTest : public ::testing::Test {
 protected:
  void SetUp() override { g_nObjectSerial = 1; }

  Recorder m_recorder;
  CRepairer m_repairer{&Recorder::Callback, &m_recorder};
  CTestDocument m_doc{&m_repairer};
};

TEST_F(CatalogTest, TheCatalogFiledFirstIsUsed) {
  CPDFDict* pForty = m_doc.AddDict(40, "/Catalog");
  pForty->SetEntry(u"/Pages", m_doc.Ref(2));
  CPDFDict* pOne = m_doc.AddDict(1, "/Catalog");
  auto* pOutlines = new CPDFInteger(9);
  pOne->SetEntry(u"/Outlines", pOutlines);
  CPDFDict* pPages = m_doc.AddDict(2, "/Pages");

  EXPECT_EQ(FindOrCreateCatalog(m_doc.m_file), pOne);
  // Catalog 1 names no root, so it gets a new one; 40 keeps its own entry.
  ASSERT_EQ(m_doc.m_file.m_created.GetCount(), 1u);
  EXPECT_EQ(Target(Entry(*pOne, u"/Pages")), m_doc.m_file.m_created.GetAt(0));
  EXPECT_EQ(Entry(*pOne, u"/Outlines"), pOutlines);
  EXPECT_EQ(Target(Entry(*pForty, u"/Pages")), pPages);
  EXPECT_EQ(m_recorder.Texts(CB_LOG), std::vector<std::string>{"Repair the source file."});
}

TEST_F(CatalogTest, ACreatedCatalogComesFirstAmongTheCreatedObjects) {
  m_doc.m_file.m_created.Append(new CPDFInteger(1));  // left from an earlier call
  m_doc.AddDict(5, "/Page");

  CPDFDict* pCatalog = FindOrCreateCatalog(m_doc.m_file);
  CPDFDict* pInfo = CreateInfoDict(m_doc.m_file);
  const CPDFObjectArray& created = m_doc.m_file.m_created;
  ASSERT_EQ(created.GetCount(), 3u);
  EXPECT_EQ(created.GetAt(0), pCatalog);
  EXPECT_EQ(Target(Entry(*pCatalog, u"/Pages")), created.GetAt(1));
  EXPECT_EQ(created.GetAt(2), pInfo);
  EXPECT_EQ(Written(*pCatalog), "<<\r\n/Pages\t0 0 R\r\n/Type\t/Catalog\r\n>>\r\n");
}

bool FailingClock(std::tm&) { return false; }

TEST_F(CatalogTest, InformationNamesThisProgramAndTheRepairTime) {
  const struct {
    const char* name;
    LocalTimeSource clock;
    std::string date;
  } cases[] = {
      {"clock set", &FixedTime, "(D:20240307090503)"},
      {"clock failing", &FailingClock, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetLocalTimeSource(c.clock);
    CPDFDict* pInfo = CreateInfoDict(m_doc.m_file);
    SetLocalTimeSource(nullptr);
    EXPECT_EQ(Written(*pInfo), "<<\r\n/CreationDate\t" + c.date + "\r\n/Creator\t" + kProducer +
                                   "\r\n/ModDate\t" + c.date + "\r\n/Producer\t" + kProducer + "\r\n>>\r\n");
  }
}

TEST(RepairClock, SystemClockGivesADateString) {
  const std::string date = FormatRepairDate();
  ASSERT_EQ(date.size(), 18u);
  EXPECT_EQ(date.substr(0, 5), "(D:20");
  EXPECT_EQ(date.back(), ')');
}

}  // namespace
}  // namespace quillon
