#include "parse/XRefHints.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "io/Limits.h"
#include "model/PDFObject.h"
#include "model/PdfNames.h"
#include "parse/ByteClasses.h"
#include "parse/Inflate.h"

namespace quillon {

namespace {

constexpr size_t kEntryLength = 20;
constexpr std::string_view kXRef = "xref";

// Reads the source forward from an offset, a chunk at a time.
class CForwardReader {
 public:
  CForwardReader(const CSourceReader& read, uint64_t nOffset) : m_read(read), m_nOffset(nOffset) {}

  // The next n bytes, or fewer at the end of the source.
  std::string_view Take(size_t n) {
    Need(n);
    const size_t nTaken = std::min(n, m_buffer.size() - m_nAt);
    std::string_view bytes(reinterpret_cast<const char*>(m_buffer.data()) + m_nAt, nTaken);
    m_nAt += nTaken;
    return bytes;
  }
  // The next byte without taking it; -1 at the end.
  int Peek() {
    Need(1);
    return m_nAt < m_buffer.size() ? m_buffer[m_nAt] : -1;
  }
  void Skip() { ++m_nAt; }

 private:
  void Need(size_t n) {
    if (m_buffer.size() - m_nAt >= n || m_bEnded) return;
    m_buffer.erase(m_buffer.begin(), m_buffer.begin() + static_cast<ptrdiff_t>(m_nAt));
    m_nAt = 0;
    const size_t nWant = std::max(n, limits::kInflateOutputChunk);
    const size_t nHad = m_buffer.size();
    m_buffer.resize(nHad + nWant);
    const size_t nRead = m_read(m_nOffset, m_buffer.data() + nHad, nWant);
    m_buffer.resize(nHad + nRead);
    m_nOffset += nRead;
    m_bEnded = nRead < nWant;
  }

  const CSourceReader& m_read;
  uint64_t m_nOffset;
  std::vector<uint8_t> m_buffer;
  size_t m_nAt = 0;
  bool m_bEnded = false;
};

std::optional<uint64_t> Digits(std::string_view text) {
  if (text.empty()) return std::nullopt;
  uint64_t nValue = 0;
  for (char c : text) {
    if (!IsDigit(static_cast<uint8_t>(c))) return std::nullopt;
    nValue = nValue * 10 + static_cast<uint64_t>(c - '0');
  }
  return nValue;
}

// A decimal number up to the next non-digit; null when there is none or it
// is too large for an object number.
std::optional<uint64_t> Number(CForwardReader& in) {
  uint64_t nValue = 0;
  size_t nDigits = 0;
  for (int c; (c = in.Peek()) >= 0 && IsDigit(static_cast<uint8_t>(c)); in.Skip(), ++nDigits) {
    nValue = nValue * 10 + static_cast<uint64_t>(c - '0');
    if (nValue > limits::kMaxObjectNumber) return std::nullopt;
  }
  return nDigits != 0 ? std::optional<uint64_t>(nValue) : std::nullopt;
}

void SkipWhite(CForwardReader& in) {
  for (int c; (c = in.Peek()) >= 0 && IsWhiteSpace(static_cast<uint8_t>(c));) in.Skip();
}

std::optional<CXRefHintEntry> ClassicEntry(std::string_view line, uint32_t nNum) {
  if (line.size() != kEntryLength || line[10] != ' ' || line[16] != ' ') return std::nullopt;
  const std::string_view end = line.substr(18);
  if (end != " \r" && end != " \n" && end != "\r\n") return std::nullopt;
  const std::optional<uint64_t> nOffset = Digits(line.substr(0, 10));
  const std::optional<uint64_t> nGen = Digits(line.substr(11, 5));
  if (!nOffset || !nGen || (line[17] != 'n' && line[17] != 'f')) return std::nullopt;
  return CXRefHintEntry{line[17] == 'f' ? CXRefHintEntry::kFree : CXRefHintEntry::kInUse, nNum,
                        static_cast<uint32_t>(*nGen), 0, 0};
}

// PNG prediction undone, row by row, for rows of nColumns bytes of one byte
// per pixel; null when a row has an unknown filter or is incomplete.
std::optional<std::vector<uint8_t>> Unpredict(const std::vector<uint8_t>& data, size_t nColumns) {
  const size_t nRow = nColumns + 1;
  if (nColumns == 0 || data.size() % nRow != 0) return std::nullopt;
  std::vector<uint8_t> out;
  out.reserve(data.size() / nRow * nColumns);
  std::vector<uint8_t> previous(nColumns, 0);
  for (size_t nAt = 0; nAt < data.size(); nAt += nRow) {
    const uint8_t nFilter = data[nAt];
    std::vector<uint8_t> row(data.begin() + static_cast<ptrdiff_t>(nAt + 1),
                             data.begin() + static_cast<ptrdiff_t>(nAt + nRow));
    for (size_t i = 0; i < nColumns; ++i) {
      const int left = i > 0 ? row[i - 1] : 0, up = previous[i], upLeft = i > 0 ? previous[i - 1] : 0;
      int predicted = 0;
      switch (nFilter) {
        case 0:
          break;
        case 1:
          predicted = left;
          break;
        case 2:
          predicted = up;
          break;
        case 3:
          predicted = (left + up) / 2;
          break;
        case 4: {
          const int p = left + up - upLeft, pa = std::abs(p - left), pb = std::abs(p - up),
                    pc = std::abs(p - upLeft);
          predicted = pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
          break;
        }
        default:
          return std::nullopt;
      }
      row[i] = static_cast<uint8_t>(row[i] + predicted);
    }
    out.insert(out.end(), row.begin(), row.end());
    previous = std::move(row);
  }
  return out;
}

// A non-negative integer entry of a dictionary, or of an array element.
std::optional<uint64_t> Whole(const CPDFObject* pValue) {
  const CPDFInteger* pInteger = pValue != nullptr ? pValue->AsInteger() : nullptr;
  return pInteger != nullptr && pInteger->m_nValue >= 0 ? std::optional<uint64_t>(pInteger->m_nValue)
                                                        : std::nullopt;
}

// The decode parameters of a stream with one filter: the dictionary, null
// when there are none, or nothing when they are of a form this reader does
// not follow (a reference, an array of other than one dictionary).
std::optional<const CPDFDict*> DecodeParms(const CPDFDict& dict) {
  const CPDFObject* pParms = dict.GetObjectFor(names::kDecodeParms);
  if (pParms != nullptr && pParms->AsArray() != nullptr) {
    if (pParms->AsArray()->m_elements.GetCount() != 1) return std::nullopt;
    pParms = pParms->AsArray()->m_elements.GetAt(0);
  }
  if (pParms == nullptr || pParms->m_nType == PDF_NULL) return static_cast<const CPDFDict*>(nullptr);
  if (pParms->AsDict() == nullptr) return std::nullopt;
  return pParms->AsDict();
}

// Whether a dictionary's entry is absent or the given integer.
bool HasDefault(const CPDFDict& dict, std::string_view key, uint64_t nValue) {
  const CPDFObject* pValue = dict.GetObjectFor(key);
  return pValue == nullptr || Whole(pValue) == nValue;
}

// Whether the last nRest bytes of the data are one line break.
bool IsLineBreakOnly(const std::vector<uint8_t>& data, size_t nRest) {
  const uint8_t* pEnd = data.data() + data.size();
  if (nRest == 1) return pEnd[-1] == '\n' || pEnd[-1] == '\r';
  return nRest == 2 && pEnd[-2] == '\r' && pEnd[-1] == '\n';
}

uint64_t Field(const uint8_t* p, uint64_t nWidth) {
  uint64_t nValue = 0;
  for (uint64_t i = 0; i < nWidth; ++i) nValue = (nValue << 8) | p[i];
  return nValue;
}

}  // namespace

std::optional<std::vector<CXRefHintEntry>> ReadClassicSection(const CSourceReader& read, uint64_t nOffset,
                                                              uint64_t nSourceLength) {
  CForwardReader in(read, nOffset);
  if (in.Take(kXRef.size()) != kXRef) return std::nullopt;
  std::vector<CXRefHintEntry> entries;
  for (;;) {
    SkipWhite(in);
    const int c = in.Peek();
    if (c < 0 || !IsDigit(static_cast<uint8_t>(c))) break;
    const std::optional<uint64_t> nFirst = Number(in);
    if (!nFirst || in.Peek() != ' ') return std::nullopt;
    SkipWhite(in);
    const std::optional<uint64_t> nCount = Number(in);
    // Every entry takes its 20 bytes of the source.
    if (!nCount || *nFirst + *nCount > limits::kMaxObjectNumber + 1 || *nCount > nSourceLength / kEntryLength)
      return std::nullopt;
    while (in.Peek() == ' ') in.Skip();
    if (in.Peek() == '\r') in.Skip();
    if (in.Peek() != '\n' && in.Peek() >= 0 && !IsDigit(static_cast<uint8_t>(in.Peek()))) return std::nullopt;
    if (in.Peek() == '\n') in.Skip();
    for (uint64_t n = 0; n < *nCount; ++n) {
      const std::optional<CXRefHintEntry> entry =
          ClassicEntry(in.Take(kEntryLength), static_cast<uint32_t>(*nFirst + n));
      if (!entry) return std::nullopt;
      entries.push_back(*entry);
    }
  }
  if (entries.empty()) return std::nullopt;
  return entries;
}

std::optional<std::vector<CXRefHintEntry>> ReadXRefStream(const CPDFStream& stream) {
  if (stream.m_pDict == nullptr) return std::nullopt;
  const CPDFDict& dict = *stream.m_pDict;
  if (dict.GetTypeName() != names::kXRef) return std::nullopt;
  const CPDFArray* pWidths = dict.GetArrayFor(names::kW);
  if (pWidths == nullptr || pWidths->m_elements.GetCount() != 3) return std::nullopt;
  uint64_t widths[3];
  for (size_t i = 0; i < 3; ++i) {
    const std::optional<uint64_t> nWidth = Whole(pWidths->m_elements.GetAt(i));
    if (!nWidth || *nWidth > 8) return std::nullopt;
    widths[i] = *nWidth;
  }
  const uint64_t nRow = widths[0] + widths[1] + widths[2];
  if (nRow == 0) return std::nullopt;

  std::vector<std::pair<uint64_t, uint64_t>> ranges;  // first, count
  // An /Index that is not a direct array (a reference, say) could number the
  // entries otherwise than 0 to /Size: such a stream gives no hints.
  if (dict.GetObjectFor(names::kIndex) != nullptr && dict.GetArrayFor(names::kIndex) == nullptr)
    return std::nullopt;
  if (const CPDFArray* pIndex = dict.GetArrayFor(names::kIndex)) {
    if (pIndex->m_elements.GetCount() % 2 != 0) return std::nullopt;
    for (size_t i = 0; i < pIndex->m_elements.GetCount(); i += 2) {
      const std::optional<uint64_t> nFirst = Whole(pIndex->m_elements.GetAt(i));
      const std::optional<uint64_t> nCount = Whole(pIndex->m_elements.GetAt(i + 1));
      if (!nFirst || !nCount) return std::nullopt;
      ranges.emplace_back(*nFirst, *nCount);
    }
  } else {
    const std::optional<uint64_t> nSize = Whole(dict.GetObjectFor(names::kSize));
    if (!nSize) return std::nullopt;
    ranges.emplace_back(0, *nSize);
  }

  // The stored data, in memory or in the source, after the line break that
  // follows "stream".
  if (stream.GetDataLength() > limits::kMaxXRefStreamBytes) return std::nullopt;
  std::vector<uint8_t> data(static_cast<size_t>(stream.GetDataLength()));
  data.resize(stream.ReadData(0, data.data(), data.size()));
  size_t nSkip = data.empty() ? 0 : (data[0] == '\r' ? 1 : 0);
  if (nSkip < data.size() && data[nSkip] == '\n') ++nSkip;
  data.erase(data.begin(), data.begin() + static_cast<ptrdiff_t>(nSkip));
  const CPDFObject* pFilter = dict.GetObjectFor(names::kFilter);
  if (pFilter != nullptr && pFilter->AsArray() != nullptr && pFilter->AsArray()->m_elements.GetCount() == 1)
    pFilter = pFilter->AsArray()->m_elements.GetAt(0);
  if (pFilter != nullptr) {
    if (!pFilter->IsName(names::kFlateDecode) && !pFilter->IsName(names::kFl)) return std::nullopt;
    // Only data whose checksum holds: damaged data may inflate to other rows.
    bool bComplete = false;
    data = Inflate(data.data(), data.size(),
                   limits::kMaxInflateFactor * data.size() + limits::kInflateAllowance, &bComplete);
    if (!bComplete) return std::nullopt;
  }
  if (const std::optional<const CPDFDict*> parms = DecodeParms(dict); !parms) {
    return std::nullopt;
  } else if (const CPDFDict* pParms = *parms) {
    const std::optional<uint64_t> nPredictor = Whole(pParms->GetObjectFor(names::kPredictor));
    if (nPredictor && *nPredictor >= 10) {
      if (!HasDefault(*pParms, names::kColors, 1) || !HasDefault(*pParms, names::kBitsPerComponent, 8))
        return std::nullopt;
      const std::optional<uint64_t> nColumns = Whole(pParms->GetObjectFor(names::kColumns));
      if (!nColumns || *nColumns != nRow) return std::nullopt;
      std::optional<std::vector<uint8_t>> unpredicted = Unpredict(data, static_cast<size_t>(nRow));
      if (!unpredicted) return std::nullopt;
      data = std::move(*unpredicted);
    } else if (nPredictor && *nPredictor != 1) {
      return std::nullopt;
    }
  }

  // The rows must fill the data: a stream read with the wrong parameters
  // gives rows of the wrong length, and those would be wrong entries. Stored
  // data may end with the line break before "endstream".
  uint64_t nRows = 0;
  for (const auto& range : ranges) nRows += range.second;
  if (nRows > data.size() / nRow) return std::nullopt;
  const size_t nRest = data.size() - static_cast<size_t>(nRows * nRow);
  if (nRest != 0 && (pFilter != nullptr || !IsLineBreakOnly(data, nRest))) return std::nullopt;

  std::vector<CXRefHintEntry> entries;
  size_t nAt = 0;
  for (const auto& [nFirst, nCount] : ranges) {
    if (nCount > (data.size() - nAt) / nRow) return std::nullopt;
    for (uint64_t n = 0; n < nCount; ++n, nAt += nRow) {
      const uint8_t* p = data.data() + nAt;
      const uint64_t nType = widths[0] == 0 ? 1 : Field(p, widths[0]);
      const uint64_t n2 = Field(p + widths[0], widths[1]);
      const uint64_t n3 = Field(p + widths[0] + widths[1], widths[2]);
      const auto nNum = static_cast<uint32_t>(nFirst + n);
      if (nType == 0)
        entries.push_back({CXRefHintEntry::kFree, nNum, static_cast<uint32_t>(n3), 0, 0});
      else if (nType == 1)
        entries.push_back({CXRefHintEntry::kInUse, nNum, static_cast<uint32_t>(n3), 0, 0});
      else if (nType == 2)
        entries.push_back(
            {CXRefHintEntry::kInObjectStream, nNum, 0, static_cast<uint32_t>(n2), static_cast<uint32_t>(n3)});
    }
  }
  return entries;
}

}  // namespace quillon
