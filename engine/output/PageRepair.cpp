#include "output/PageRepair.h"

#include <memory>
#include <unordered_set>
#include <vector>

#include "model/PDFFile.h"
#include "model/PDFObject.h"
#include "model/PdfNames.h"
#include "output/PageWalk.h"
#include "output/TargetRef.h"

namespace quillon {

namespace {

bool IsKind(const CPDFObject* pValue, int32_t nKind) {
  const CPDFObject* pTarget = Designated(pValue);
  return pTarget != nullptr && pTarget->m_nType == nKind;
}

// The pages' repairs, with the substitute font once it exists.
class CPageRepairer {
 public:
  explicit CPageRepairer(CPDFFile& file) : m_file(file), m_report(file.m_report) {}

  void Repair(CPDFDict& page, const CInherited& inherited);

 private:
  void Remove(CPDFDict& dict, std::string_view key) {
    if (dict.RemoveEntry(key)) ++m_report.nPageEntriesRemoved;
  }
  void RepairContents(CPDFDict& page);
  void RepairMediaBox(CPDFDict& page, const CInherited& inherited);
  // The fonts of resources, and of the forms and tiling patterns they name.
  void RepairFontsOf(const CPDFDict& resources, bool bNested);
  void RepairFonts(const CPDFDict& resources);
  CPDFDict* SubstituteFont();

  CPDFFile& m_file;
  CRepairReport& m_report;
  CPDFDict* m_pSubstitute = nullptr;
  std::unordered_set<const CPDFDict*> m_fontsDone;  // a font dictionary shared by pages is mended once
};

void CPageRepairer::Repair(CPDFDict& page, const CInherited& inherited) {
  if (const CPDFObject* pAnnots = page.GetObjectFor(names::kAnnots);
      pAnnots != nullptr && !IsKind(pAnnots, PDF_ARRAY))
    Remove(page, names::kAnnots);
  RepairContents(page);
  RepairMediaBox(page, inherited);

  CPDFDict* pHolder = page.GetObjectFor(names::kResources) != nullptr ? &page : inherited.pResourcesHolder;
  if (pHolder == nullptr) return;
  const CPDFObject* pResources = Designated(pHolder->GetObjectFor(names::kResources));
  if (pResources == nullptr || pResources->AsDict() == nullptr) {
    Remove(*pHolder, names::kResources);
    return;
  }
  RepairFontsOf(*pResources->AsDict(), /*bNested=*/false);
}

void CPageRepairer::RepairContents(CPDFDict& page) {
  const CPDFObject* pContents = page.GetObjectFor(names::kContents);
  if (pContents == nullptr) return;
  CPDFObject* pTarget = Designated(page.GetObjectFor(names::kContents));
  if (pTarget != nullptr && pTarget->AsStream() != nullptr) return;
  CPDFArray* pArray = pTarget != nullptr ? pTarget->AsArray() : nullptr;
  if (pArray == nullptr) {
    Remove(page, names::kContents);
    return;
  }
  m_report.nPageEntriesRemoved += pArray->m_elements.DeleteIf([](const CPDFObject* pElement) {
    const CPDFObject* pStream = Designated(pElement);
    return pStream == nullptr || pStream->AsStream() == nullptr;
  });
}

void CPageRepairer::RepairMediaBox(CPDFDict& page, const CInherited& inherited) {
  const CPDFObject* pBox = page.GetObjectFor(names::kMediaBox);
  if (pBox == nullptr || IsRectangle(pBox)) return;
  if (inherited.bMediaBox) {
    Remove(page, names::kMediaBox);
    return;
  }
  // US Letter, what viewers assume of a page that names no size.
  auto pLetter = std::make_unique<CPDFArray>();
  for (int32_t nValue : {0, 0, 612, 792}) pLetter->m_elements.Append(std::make_unique<CPDFInteger>(nValue));
  page.SetEntry(names::kMediaBox, std::move(pLetter));
  ++m_report.nPageEntriesRemoved;
}

void CPageRepairer::RepairFontsOf(const CPDFDict& resources, bool bNested) {
  RepairFonts(resources);
  if (bNested) return;
  for (std::string_view category : {names::kXObject, names::kPattern}) {
    const CPDFObject* pCategory = Designated(resources.GetObjectFor(category));
    if (pCategory == nullptr || pCategory->AsDict() == nullptr) continue;
    pCategory->AsDict()->GetEntries().ForEach([&](std::string_view, const CPDFObject* pValue) {
      const CPDFObject* pTarget = Designated(pValue);
      const CPDFStream* pStream = pTarget != nullptr ? pTarget->AsStream() : nullptr;
      if (pStream == nullptr || pStream->m_pDict == nullptr) return;
      const CPDFDict& dict = *pStream->m_pDict;
      const bool bForm = category == names::kXObject && dict.GetObjectFor(names::kSubtype) != nullptr &&
                         dict.GetObjectFor(names::kSubtype)->IsName(names::kForm);
      const CPDFInteger* pPatternType = dict.GetIntegerFor(names::kPatternType);
      const bool bTiling =
          category == names::kPattern && pPatternType != nullptr && pPatternType->m_nValue == 1;
      if (!bForm && !bTiling) return;
      const CPDFObject* pResources = Designated(dict.GetObjectFor(names::kResources));
      if (pResources != nullptr && pResources->AsDict() != nullptr)
        RepairFontsOf(*pResources->AsDict(), true);
    });
  }
}

void CPageRepairer::RepairFonts(const CPDFDict& resources) {
  CPDFObject* pFontsValue = Designated(resources.GetObjectFor(names::kFont));
  CPDFDict* pFonts = pFontsValue != nullptr ? pFontsValue->AsDict() : nullptr;
  if (pFonts == nullptr || !m_fontsDone.insert(pFonts).second) return;
  std::vector<std::string> lost;
  pFonts->GetEntries().ForEach([&lost](std::string_view key, const CPDFObject* pValue) {
    const CPDFObject* pTarget = Designated(pValue);
    if (pTarget == nullptr || pTarget->AsDict() == nullptr) lost.emplace_back(key);
  });
  for (const std::string& key : lost) {
    pFonts->SetEntry(key, NewTargetRef(SubstituteFont()));
    ++m_report.nFontsSubstituted;
  }
}

CPDFDict* CPageRepairer::SubstituteFont() {
  if (m_pSubstitute != nullptr) return m_pSubstitute;
  auto pFont = std::make_unique<CPDFDict>();
  pFont->SetNewFor<CPDFBasicObject>(names::kType, PDF_NAME, names::kFont);
  pFont->SetNewFor<CPDFBasicObject>(names::kSubtype, PDF_NAME, names::kType1);
  pFont->SetNewFor<CPDFBasicObject>(names::kBaseFont, PDF_NAME, names::kHelvetica);
  pFont->SetNewFor<CPDFBasicObject>(names::kEncoding, PDF_NAME, names::kWinAnsiEncoding);
  m_pSubstitute = pFont.get();
  m_file.m_created.Append(std::move(pFont));
  return m_pSubstitute;
}

}  // namespace

void RepairPages(CPDFDict& root, CPDFFile& file) {
  CPageRepairer repairer(file);
  ForEachPage(root,
              [&repairer](CPDFDict& page, const CInherited& inherited) { repairer.Repair(page, inherited); });
}

}  // namespace quillon
