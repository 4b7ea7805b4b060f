#include "output/Catalog.h"

#include <gtest/gtest.h>

#include <string>

#include "MemoryFile.h"
#include "TestSupport.h"
#include "io/RepairChannel.h"
#include "model/PDFFile.h"
#include "model/PDFObject.h"
#include "output/RepairClock.h"
#include "output/testsupport/TestDocument.h"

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

CPDFObject* Target(const CPDFObject* pRef) {
  const CPDFIndirectRef* pReference = pRef != nullptr ? pRef->AsReference() : nullptr;
  return pReference != nullptr ? pReference->Resolve() : nullptr;
}

class CatalogTest : public ::testing::Test {
 protected:
  void SetUp() override { g_nObjectSerial = 1; }

  Recorder m_recorder;
  CRepairChannel m_channel{&Recorder::Callback, &m_recorder};
  CTestDocument m_doc;
};

TEST_F(CatalogTest, TheCatalogFiledFirstIsUsed) {
  CPDFDict* pForty = m_doc.AddDict(40, "/Catalog");
  pForty->SetEntry("/Pages", m_doc.Ref(2));
  CPDFDict* pOne = m_doc.AddDict(1, "/Catalog");
  CPDFInteger* pOutlines = pOne->SetNewFor<CPDFInteger>("/Outlines", 9);
  CPDFDict* pPages = m_doc.AddDict(2, "/Pages");

  EXPECT_EQ(FindOrCreateCatalog(m_doc.m_file, m_channel), pOne);
  // Catalog 1 names no root, so it gets a new one; 40 keeps its own entry.
  ASSERT_EQ(m_doc.m_file.m_created.GetCount(), 1u);
  EXPECT_EQ(Target(pOne->GetObjectFor("/Pages")), m_doc.m_file.m_created.GetAt(0));
  EXPECT_EQ(pOne->GetObjectFor("/Outlines"), pOutlines);
  EXPECT_EQ(Target(pForty->GetObjectFor("/Pages")), pPages);
  EXPECT_EQ(m_recorder.Texts(CB_LOG), std::vector<std::string>{"Repair the source file."});
}

TEST_F(CatalogTest, ACreatedCatalogComesFirstAmongTheCreatedObjects) {
  m_doc.m_file.m_created.Append(std::make_unique<CPDFInteger>(1));  // left from an earlier call
  m_doc.AddDict(5, "/Page");

  CPDFDict* pCatalog = FindOrCreateCatalog(m_doc.m_file, m_channel);
  CPDFDict* pInfo = CreateInfoDict(m_doc.m_file);
  const CPDFObjectArray& created = m_doc.m_file.m_created;
  ASSERT_EQ(created.GetCount(), 3u);
  EXPECT_EQ(created.GetAt(0), pCatalog);
  EXPECT_EQ(Target(pCatalog->GetObjectFor("/Pages")), created.GetAt(1));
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
