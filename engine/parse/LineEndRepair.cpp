#include "parse/LineEndRepair.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "io/Limits.h"
#include "model/PDFObject.h"
#include "model/PdfNames.h"
#include "model/StreamLength.h"
#include "parse/Inflate.h"

namespace quillon {

namespace {

bool FitsStated(const std::optional<int64_t>& stated, const std::vector<uint8_t>& data) {
  if (!stated) return false;
  const size_t nTail = std::min<size_t>(data.size(), 2);
  return LengthFits(*stated, data.size(), data.data() + data.size() - nTail, nTail);
}

// The single filter of the stream is /FlateDecode or its abbreviation.
bool IsFlateOnly(const CPDFDict& dict) {
  const CPDFObject* pFilter = dict.GetObjectFor(names::kFilter);
  if (pFilter != nullptr && pFilter->AsArray() != nullptr && pFilter->AsArray()->m_elements.GetCount() == 1)
    pFilter = pFilter->AsArray()->m_elements.GetAt(0);
  return pFilter != nullptr && (pFilter->IsName(names::kFlateDecode) || pFilter->IsName(names::kFl));
}

// D with the carriage return of every CR LF pair dropped but those of the
// pairs marked in kept; pairs[i] is the offset of pair i's CR.
std::vector<uint8_t> Variant(const std::vector<uint8_t>& data, const std::vector<size_t>& pairs,
                             const std::vector<bool>& kept) {
  std::vector<uint8_t> variant;
  variant.reserve(data.size());
  size_t nFrom = 0;
  for (size_t i = 0; i < pairs.size(); ++i) {
    if (kept[i]) continue;
    variant.insert(variant.end(), data.begin() + static_cast<ptrdiff_t>(nFrom),
                   data.begin() + static_cast<ptrdiff_t>(pairs[i]));
    nFrom = pairs[i] + 1;
  }
  variant.insert(variant.end(), data.begin() + static_cast<ptrdiff_t>(nFrom), data.end());
  return variant;
}

// The last pair whose LF lies in the variant before nStop and whose CR is
// dropped there; pairs.size() when there is none.
size_t LastDroppedPairBefore(const std::vector<size_t>& pairs, const std::vector<bool>& kept, size_t nStop) {
  size_t nPick = pairs.size();
  size_t nDropped = 0;  // CRs dropped before pair i
  for (size_t i = 0; i < pairs.size(); ++i) {
    const size_t nLineFeed = pairs[i] + 1 - nDropped - (kept[i] ? 0 : 1);
    if (nLineFeed >= nStop) break;
    if (!kept[i]) {
      nPick = i;
      ++nDropped;
    }
  }
  return nPick;
}

std::optional<std::vector<uint8_t>> InflatingVariant(const std::vector<uint8_t>& body,
                                                     const std::vector<size_t>& pairs) {
  if (body.size() > limits::kMaxLineEndSearchBytes) return std::nullopt;
  std::vector<bool> kept(pairs.size(), false);
  const size_t nMaxOutput = limits::kMaxInflateFactor * body.size() + limits::kInflateAllowance;
  for (size_t nTry = 0; nTry < limits::kMaxLineEndVariants; ++nTry) {
    std::vector<uint8_t> variant = Variant(body, pairs, kept);
    const CInflateCheck check = CheckInflate(variant.data(), variant.size(), nMaxOutput);
    if (check.bComplete) return variant;
    const size_t nPick = LastDroppedPairBefore(pairs, kept, check.nConsumed);
    if (nPick == pairs.size()) return std::nullopt;
    kept[nPick] = true;
  }
  return std::nullopt;
}

}  // namespace

bool UndoLineEndConversion(CPDFStream& stream) {
  if (stream.m_pDict == nullptr) return false;
  const uint64_t nLength = stream.GetDataLength();
  if (nLength > limits::kMaxLineEndStreamBytes) return false;
  std::vector<uint8_t> data(static_cast<size_t>(nLength));
  data.resize(stream.ReadData(0, data.data(), data.size()));
  const size_t nBreak = LeadingLineBreak(data.data(), data.size());
  std::vector<uint8_t> body(data.begin() + static_cast<ptrdiff_t>(nBreak), data.end());

  const std::optional<int64_t> stated = GetStatedLength(*stream.m_pDict);
  if (FitsStated(stated, body)) return false;
  std::vector<size_t> pairs;  // where each CR LF pair's CR stands in D
  for (size_t n = 0; n + 1 < body.size(); ++n)
    if (body[n] == '\r' && body[n + 1] == '\n') pairs.push_back(n);
  if (pairs.empty()) return false;
  std::optional<std::vector<uint8_t>> repaired;
  if (std::vector<uint8_t> converted = Variant(body, pairs, std::vector<bool>(pairs.size(), false));
      FitsStated(stated, converted))
    repaired = std::move(converted);
  else if (IsFlateOnly(*stream.m_pDict))
    repaired = InflatingVariant(body, pairs);
  if (!repaired) return false;

  auto pData = std::make_unique<CPDFByteArray>(data.begin(), data.begin() + static_cast<ptrdiff_t>(nBreak));
  pData->insert(pData->end(), repaired->begin(), repaired->end());
  stream.m_pData = std::move(pData);
  stream.m_range = {};
  return true;
}

}  // namespace quillon
