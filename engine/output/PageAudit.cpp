#include "output/PageAudit.h"

#include "io/RepairReport.h"
#include "model/PDFObject.h"
#include "model/PdfNames.h"
#include "output/PageWalk.h"

namespace quillon {

namespace {

bool ContentResolves(const CPDFDict& page) {
  const CPDFObject* pContents = page.GetObjectFor(names::kContents);
  if (pContents == nullptr) return true;  // a blank page
  const CPDFObject* pTarget = Designated(pContents);
  if (pTarget != nullptr && pTarget->AsStream() != nullptr) return true;
  const CPDFArray* pArray = pTarget != nullptr ? pTarget->AsArray() : nullptr;
  if (pArray == nullptr) return false;
  for (const CPDFObject* pElement : pArray->m_elements) {
    const CPDFObject* pStream = Designated(pElement);
    if (pStream == nullptr || pStream->AsStream() == nullptr) return false;
  }
  return true;
}

bool FontsResolve(const CPDFObject* pResources) {
  if (pResources == nullptr) return true;
  const CPDFObject* pTarget = Designated(pResources);
  const CPDFDict* pDict = pTarget != nullptr ? pTarget->AsDict() : nullptr;
  if (pDict == nullptr) return false;
  const CPDFObject* pFontValue = pDict->GetObjectFor(names::kFont);
  if (pFontValue == nullptr) return true;
  const CPDFObject* pFonts = Designated(pFontValue);
  if (pFonts == nullptr || pFonts->AsDict() == nullptr) return false;
  bool bAll = true;
  pFonts->AsDict()->GetEntries().ForEach([&bAll](std::string_view, const CPDFObject* pFont) {
    const CPDFObject* pFontDict = Designated(pFont);
    if (pFontDict == nullptr || pFontDict->AsDict() == nullptr) bAll = false;
  });
  return bAll;
}

}  // namespace

void AuditPages(CPDFDict& root, CRepairReport& report) {
  ForEachPage(root, [&report](CPDFDict& page, const CInherited& inherited) {
    ++report.nPages;
    const CPDFObject* pOwn = page.GetObjectFor(names::kResources);
    const bool bContent = ContentResolves(page);
    const bool bFonts = FontsResolve(pOwn != nullptr ? pOwn : inherited.pResources);
    if (!bContent) ++report.nPagesWithoutContent;
    if (!bFonts) ++report.nPagesWithoutFonts;
    if (!bContent || !bFonts) report.damagedPages.Add({report.nPages, bContent, bFonts});
  });
}

}  // namespace quillon
