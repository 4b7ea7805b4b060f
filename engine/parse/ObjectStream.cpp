#include "parse/ObjectStream.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "io/Limits.h"
#include "io/MemoryBudget.h"
#include "model/PDFFile.h"
#include "model/PDFObject.h"
#include "model/PdfNames.h"
#include "parse/ByteClasses.h"
#include "parse/Grammar.h"
#include "parse/Inflate.h"
#include "parse/LineEndRepair.h"
#include "parse/Scanner.h"

namespace quillon {

namespace {

// What a member's bytes stand between in its text, behind its number.
constexpr std::string_view kMemberOpening = " 0 obj\r\n";
constexpr std::string_view kMemberClosing = "\r\nendobj";

// The filter's name, or its abbreviation, which some producers write.
bool IsFlateName(const CPDFObject* pObject) {
  return pObject != nullptr && (pObject->IsName(names::kFlateDecode) || pObject->IsName(names::kFl));
}

// Absent, the name, or an array holding just the name.
bool IsFlateOrNoFilter(const CPDFDict& dict, bool& bFlate) {
  CPDFObject* pFilter = nullptr;
  bFlate = dict.Lookup(names::kFilter, &pFilter);
  if (!bFlate || IsFlateName(pFilter)) return true;
  const CPDFArray* pFilters = pFilter != nullptr ? pFilter->AsArray() : nullptr;
  return pFilters != nullptr && pFilters->m_elements.GetCount() == 1 &&
         IsFlateName(pFilters->m_elements.GetAt(0));
}

// Absent, or a dictionary whose predictor is absent or 1.
bool HasNoPredictor(const CPDFDict& dict) {
  CPDFObject* pParms = nullptr;
  if (!dict.Lookup(names::kDecodeParms, &pParms)) return true;
  const CPDFDict* pParmsDict = pParms != nullptr ? pParms->AsDict() : nullptr;
  if (pParmsDict == nullptr) return false;
  CPDFObject* pPredictor = nullptr;
  if (!pParmsDict->Lookup(names::kPredictor, &pPredictor)) return true;
  const CPDFInteger* pInteger = pPredictor != nullptr ? pPredictor->AsInteger() : nullptr;
  return pInteger != nullptr && pInteger->m_nValue == 1;
}

// The stored data after the line break (CR LF, LF or CR) that follows "stream".
std::pair<const uint8_t*, size_t> StoredData(const CPDFByteArray& data) {
  size_t nSkip = 0;
  if (!data.empty() && data[0] == '\r') ++nSkip;
  if (nSkip < data.size() && data[nSkip] == '\n') ++nSkip;
  return {data.data() + nSkip, data.size() - nSkip};
}

// The header's unsigned decimal numbers in [p, pEnd), separated by white
// space, up to the first other byte, a number above 32 bits or nMax numbers.
std::vector<uint32_t> ReadHeaderNumbers(const uint8_t* p, const uint8_t* pEnd, uint64_t nMax) {
  std::vector<uint32_t> numbers;
  while (numbers.size() < nMax) {
    while (p != pEnd && IsWhiteSpace(*p)) ++p;
    if (p == pEnd || !IsDigit(*p)) break;
    uint64_t nValue = 0;
    for (; p != pEnd && IsDigit(*p) && nValue <= limits::kMaxObjectNumber; ++p)
      nValue = nValue * 10 + static_cast<uint64_t>(*p - '0');
    if (nValue > limits::kMaxObjectNumber) break;
    numbers.push_back(static_cast<uint32_t>(nValue));
  }
  return numbers;
}

// The text a member is parsed from: its number, " 0 obj", CR LF, its bytes,
// CR LF, "endobj".
void MakeMemberText(const CObjectStreamMember& member, const std::vector<uint8_t>& data,
                    std::vector<uint8_t>& text) {
  const std::string strNumber = std::to_string(member.nNum);
  text.assign(strNumber.begin(), strNumber.end());
  text.insert(text.end(), kMemberOpening.begin(), kMemberOpening.end());
  text.insert(text.end(), data.begin() + static_cast<ptrdiff_t>(member.nStart),
              data.begin() + static_cast<ptrdiff_t>(member.nEnd));
  text.insert(text.end(), kMemberClosing.begin(), kMemberClosing.end());
}

}  // namespace

std::optional<CObjectStreamLayout> GetObjectStreamLayout(const CPDFStream& stream) {
  if (stream.m_pDict == nullptr || stream.m_pData == nullptr) return std::nullopt;
  const CPDFDict& dict = *stream.m_pDict;
  if (dict.GetTypeName() != names::kObjStm) return std::nullopt;
  const CPDFInteger* pCount = dict.GetIntegerFor(names::kN);
  const CPDFInteger* pFirst = dict.GetIntegerFor(names::kFirst);
  if (pCount == nullptr || pCount->m_nValue <= 0 || pFirst == nullptr || pFirst->m_nValue < 0)
    return std::nullopt;
  bool bFlate = false;
  if (!IsFlateOrNoFilter(dict, bFlate) || !HasNoPredictor(dict)) return std::nullopt;
  return CObjectStreamLayout{pCount->m_nValue, pFirst->m_nValue, bFlate};
}

uint64_t InflateBudgetFor(uint64_t nSourceLength) {
  constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
  if (nSourceLength > (kMax - limits::kInflateAllowance) / limits::kMaxInflateFactor) return kMax;
  return limits::kMaxInflateFactor * nSourceLength + limits::kInflateAllowance;
}

std::vector<uint8_t> DecodeObjectStream(const CPDFStream& stream, const CObjectStreamLayout& layout,
                                        uint64_t& nInflateBudget, bool* pbComplete) {
  const auto [pData, nLength] = StoredData(*stream.m_pData);
  if (pbComplete != nullptr) *pbComplete = true;
  if (!layout.bFlate) return std::vector<uint8_t>(pData, pData + nLength);
  std::vector<uint8_t> data =
      Inflate(pData, nLength, static_cast<size_t>(std::min<uint64_t>(nInflateBudget, SIZE_MAX)), pbComplete);
  nInflateBudget -= data.size();
  AddTextToMemoryBudget(data.size());
  return data;
}

std::vector<CObjectStreamMember> ReadObjectStreamMembers(const uint8_t* pData, size_t nLength,
                                                         const CObjectStreamLayout& layout) {
  const size_t nHeader = std::min(nLength, static_cast<size_t>(layout.nFirst));
  const std::vector<uint32_t> numbers =
      ReadHeaderNumbers(pData, pData + nHeader, 2 * static_cast<uint64_t>(layout.nCount));
  const size_t nPairs = numbers.size() / 2;
  std::vector<CObjectStreamMember> members;
  for (size_t i = 0; i < nPairs; ++i) {
    // 64 bits hold First plus any 32-bit offset.
    const uint64_t nStart = static_cast<uint64_t>(layout.nFirst) + numbers[2 * i + 1];
    const uint64_t nEnd =
        i + 1 < nPairs ? static_cast<uint64_t>(layout.nFirst) + numbers[2 * i + 3] : nLength;
    if (nStart <= nEnd && nEnd <= nLength)
      members.push_back(
          {numbers[2 * i], static_cast<size_t>(nStart), static_cast<size_t>(nEnd), static_cast<uint32_t>(i)});
  }
  return members;
}

void ExpandObjectStream(CPDFStream& stream, CPDFFile& file, bool bLineEndsConverted,
                        CObjectStreamOrigin origin) {
  const std::optional<CObjectStreamLayout> layout = GetObjectStreamLayout(stream);
  if (!layout) return;
  CRepairReport& report = file.m_report;
  if (bLineEndsConverted && UndoLineEndConversion(stream)) ++report.nLineEndConversionsUndone;
  bool bComplete = true;
  const std::vector<uint8_t> data = DecodeObjectStream(stream, *layout, file.m_nInflateBudget, &bComplete);
  if (!bComplete) ++report.nObjectStreamsDamaged;
  const int32_t nFiledBefore = file.m_objects.m_nObjects;
  std::vector<uint8_t> text;
  CObjectStreamNote note{origin.nNum, {}};
  for (const CObjectStreamMember& member : ReadObjectStreamMembers(data.data(), data.size(), *layout)) {
    MakeMemberText(member, data, text);
    CScanner scanner(text.data(), text.size(), file, origin.nOffset);
    const CPDFObjectArray* pCopies = file.m_objects.Lookup(member.nNum, 0);
    const size_t nBefore = pCopies != nullptr ? pCopies->GetCount() : 0;
    ParseObjects(scanner, file);
    pCopies = file.m_objects.Lookup(member.nNum, 0);
    if (pCopies != nullptr && pCopies->GetCount() > nBefore)
      note.members.push_back({member.nIndex, member.nNum, pCopies->GetAt(pCopies->GetCount() - 1)});
  }
  if (!note.members.empty()) file.m_structure.objectStreams.push_back(std::move(note));
  report.nObjectStreamMembers += static_cast<uint64_t>(file.m_objects.m_nObjects - nFiledBefore);
}

}  // namespace quillon
