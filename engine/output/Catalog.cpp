#include "output/Catalog.h"

#include <memory>
#include <string>

#include "io/Messages.h"
#include "io/RepairChannel.h"
#include "io/Text.h"
#include "model/PDFFile.h"
#include "model/PDFObject.h"
#include "model/PdfNames.h"
#include "output/PageRepair.h"
#include "output/PageTree.h"
#include "output/RepairClock.h"
#include "output/TargetRef.h"

namespace quillon {

namespace {

// "(" name " at " web page ")", the same for "/Creator" and "/Producer"; both
// come from the build configuration.
constexpr char16_t kProducerText[] = u"(" QUILLON_PRODUCT_NAME u" at " QUILLON_PRODUCT_URL u")";

// The last copy of the first number filed under "/Catalog", when it is a
// dictionary.
CPDFDict* FindCatalog(const CPDFFile& file) {
  const CPDFObjectTypeArray* pCatalogs = file.m_types.Lookup(names::kCatalog);
  if (pCatalogs == nullptr || pCatalogs->empty()) return nullptr;
  CPDFObject* pLast = pCatalogs->front()->GetLast();
  return pLast != nullptr ? pLast->AsDict() : nullptr;
}

// A new dictionary that the document's list of created objects owns.
CPDFDict* NewCreatedDict(CPDFFile& file) {
  auto pDict = std::make_unique<CPDFDict>();
  CPDFDict* pCreated = pDict.get();
  file.m_created.Append(std::move(pDict));
  return pCreated;
}

}  // namespace

CPDFDict* FindOrCreateCatalog(CPDFFile& file, const CRepairChannel& channel) {
  channel.SendMessage(CB_LOG, IDS_REPAIR_SOURCE);
  file.m_created.RemoveAll();
  file.BuildTypeMap();

  CPDFDict* pCatalog = FindCatalog(file);
  file.m_report.bCatalogFound = pCatalog != nullptr;
  if (pCatalog == nullptr) {
    pCatalog = NewCreatedDict(file);
    pCatalog->SetNewFor<CPDFBasicObject>(names::kType, PDF_NAME, names::kCatalog);
  }
  CPDFObject* pRoot = BuildPageTree(pCatalog, file);
  RepairPages(*pRoot->AsDict(), file);
  pCatalog->SetEntry(names::kPages, NewTargetRef(pRoot));
  return pCatalog;
}

CPDFDict* CreateInfoDict(CPDFFile& file) {
  CPDFDict* pInfo = NewCreatedDict(file);
  const std::string producer = TextToBytes(kProducerText);
  pInfo->SetNewFor<CPDFBasicObject>(names::kCreator, PDF_STRING, producer);
  pInfo->SetNewFor<CPDFBasicObject>(names::kProducer, PDF_STRING, producer);
  const std::string date = FormatRepairDate();
  pInfo->SetNewFor<CPDFBasicObject>(names::kCreationDate, PDF_STRING, date);
  pInfo->SetNewFor<CPDFBasicObject>(names::kModDate, PDF_STRING, date);
  return pInfo;
}

}  // namespace quillon
