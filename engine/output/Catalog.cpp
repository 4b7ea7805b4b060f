#include "output/Catalog.h"

#include <string>

#include "driver/Repairer.h"
#include "io/Text.h"
#include "model/PDFFile.h"
#include "model/PDFObject.h"
#include "output/PageTree.h"
#include "output/RepairClock.h"
#include "output/TargetRef.h"

namespace quillon {

namespace {

// "(" name " at " web page ")", the same for "/Creator" and "/Producer"; both
// come from the build configuration.
constexpr char16_t kProducerText[] = u"(" QUILLON_PRODUCT_NAME u" at " QUILLON_PRODUCT_URL u")";

const std::u16string kKeyType = u"/Type";
const std::u16string kKeyPages = u"/Pages";

CPDFBasicObject* NewString(const std::string& bytes) {
  return new CPDFBasicObject(PDF_STRING, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

// The last copy of the first number filed under "/Catalog", when it is a
// dictionary.
CPDFDict* FindCatalog(const CPDFFile& file) {
  const CPDFObjectTypeArray* pCatalogs = file.m_types.Lookup(u"/Catalog");
  if (pCatalogs == nullptr || pCatalogs->empty()) return nullptr;
  CPDFObject* pLast = pCatalogs->front()->GetLast();
  return pLast != nullptr && pLast->m_nType == PDF_DICT ? static_cast<CPDFDict*>(pLast) : nullptr;
}

}  // namespace

CPDFDict* FindOrCreateCatalog(CPDFFile& file) {
  if (file.m_pRepairer != nullptr) SendMessageText(*file.m_pRepairer, CB_LOG, IDS_REPAIR_SOURCE);
  file.m_created.RemoveAll();
  file.BuildTypeMap();

  CPDFDict* pCatalog = FindCatalog(file);
  if (pCatalog == nullptr) {
    pCatalog = new CPDFDict;
    file.m_created.Append(pCatalog);
    pCatalog->SetEntry(kKeyType, new CPDFBasicObject(PDF_NAME, "/Catalog"));
  }
  CPDFObject* pRoot = BuildPageTree(pCatalog, file);
  pCatalog->SetEntry(kKeyPages, NewTargetRef(pRoot));
  return pCatalog;
}

CPDFDict* CreateInfoDict(CPDFFile& file) {
  auto* pInfo = new CPDFDict;
  file.m_created.Append(pInfo);
  const std::string producer = TextToBytes(kProducerText);
  pInfo->SetEntry(u"/Creator", NewString(producer));
  pInfo->SetEntry(u"/Producer", NewString(producer));
  const std::string date = FormatRepairDate();
  pInfo->SetEntry(u"/CreationDate", NewString(date));
  pInfo->SetEntry(u"/ModDate", NewString(date));
  return pInfo;
}

}  // namespace quillon
