#include "model/PDFObject.h"

#include <algorithm>
#include <charconv>
#include <concepts>
#include <cstring>
#include <iterator>
#include <string_view>

#include "io/File.h"
#include "io/Text.h"
#include "model/ObjectMap.h"

namespace quillon {

uint64_t g_nObjectSerial = 1;

namespace {

constexpr char kLineEnd[] = "\r\n";
constexpr size_t kLineEndLength = sizeof(kLineEnd) - 1;

// Room for "4294967295 4294967295 R" and a line end, the longest number line.
constexpr size_t kNumberLineCapacity = 32;
// Basic objects up to this length go out together with their line end in a
// single write; longer ones (big strings) are written without copying.
constexpr size_t kShortDataLength = 256;

const std::u16string kKeyType = u"/Type";
const std::u16string kKeyKids = u"/Kids";
const std::u16string kKeyCount = u"/Count";
constexpr char kNamePages[] = "/Pages";

void WriteLiteral(CFile& out, std::string_view text) { out.Write(text.data(), text.size()); }

// Formats decimal numbers followed by a line end into a stack buffer.
class CNumberLine {
 public:
  void AppendNumber(std::integral auto nValue) {
    m_pEnd = std::to_chars(m_pEnd, std::end(m_buffer), nValue).ptr;
  }
  void AppendText(std::string_view text) { m_pEnd = std::copy(text.begin(), text.end(), m_pEnd); }
  void WriteLine(CFile& out) {
    AppendText(kLineEnd);
    out.Write(m_buffer, static_cast<size_t>(m_pEnd - m_buffer));
  }

 private:
  char m_buffer[kNumberLineCapacity];
  char* m_pEnd = m_buffer;
};

}  // namespace

CPDFObject::CPDFObject(int32_t nType) : m_nType(nType), m_nSerial(g_nObjectSerial++) {}

CPDFBasicObject::CPDFBasicObject(int32_t nType, const uint8_t* pBytes, size_t nLength)
    : CPDFObject(nType),
      m_data(pBytes != nullptr ? std::vector<uint8_t>(pBytes, pBytes + nLength)
                               : std::vector<uint8_t>(nLength)) {}

CPDFBasicObject::CPDFBasicObject(int32_t nType, const char* pszText)
    : CPDFObject(nType), m_data(pszText, pszText + std::strlen(pszText)) {}

void CPDFBasicObject::Write(CFile& out) const {
  if (m_data.size() <= kShortDataLength) {
    char buffer[kShortDataLength + kLineEndLength];
    char* pEnd = std::copy(m_data.begin(), m_data.end(), buffer);
    pEnd = std::copy_n(kLineEnd, kLineEndLength, pEnd);
    out.Write(buffer, static_cast<size_t>(pEnd - buffer));
    return;
  }
  out.Write(m_data.data(), m_data.size());
  WriteLiteral(out, kLineEnd);
}

void CPDFInteger::Write(CFile& out) const {
  CNumberLine line;
  line.AppendNumber(m_nValue);
  line.WriteLine(out);
}

void CPDFArray::Write(CFile& out) const {
  WriteLiteral(out, "[\r\n");
  for (const CPDFObject* pElement : m_elements)
    if (pElement != nullptr) pElement->Write(out);
  WriteLiteral(out, "]\r\n");
}

void CPDFDict::Write(CFile& out) const {
  WriteLiteral(out, "<<\r\n");
  m_entries.ForEach([&out](const std::u16string& strKey, const CPDFObject* pValue) {
    if (strKey.empty() || pValue == nullptr) return;
    std::string key = TextToBytes(strKey);
    key.push_back('\t');
    out.Write(key.data(), key.size());
    pValue->Write(out);
  });
  WriteLiteral(out, ">>\r\n");
}

bool CPDFDict::Lookup(const std::u16string& strKey, CPDFObject** ppValue) const {
  return m_entries.Lookup(strKey, ppValue);
}

void CPDFDict::SetEntry(const std::u16string& strKey, CPDFObject* pValue) { m_entries.SetAt(strKey, pValue); }

std::u16string CPDFDict::GetTypeName() const {
  CPDFObject* pValue = nullptr;
  if (!Lookup(kKeyType, &pValue) || pValue == nullptr || pValue->m_nType != PDF_NAME) return {};
  // Only basic objects carry the name kind.
  const std::vector<uint8_t>& name = static_cast<const CPDFBasicObject*>(pValue)->m_data;
  return BytesToText(name.data(), name.size());
}

CPDFPageTree::CPDFPageTree() {
  SetEntry(kKeyType, new CPDFBasicObject(PDF_NAME, kNamePages));
  SetEntry(kKeyKids, new CPDFArray);
  SetEntry(kKeyCount, new CPDFInteger(0));
}

CPDFStream::CPDFStream(CPDFDict* pDict, CPDFByteArray* pData)
    : CPDFObject(PDF_STREAM), m_pDict(pDict), m_pData(pData) {}

CPDFStream::~CPDFStream() {
  delete m_pDict;
  delete m_pData;
}

void CPDFStream::Write(CFile& out) const {
  if (m_pDict == nullptr || m_pData == nullptr) return;
  m_pDict->Write(out);
  WriteLiteral(out, "stream");
  if (!m_pData->empty()) out.Write(m_pData->data(), m_pData->size());
  WriteLiteral(out, "endstream\r\n");
}

CPDFIndirectRef::CPDFIndirectRef(CNumberPair pair, CPDFObject* pTarget, const CPDFObjectMap* pObjects)
    : CPDFObject(PDF_INDIRECT_REF),
      m_nNum(pair.nNum),
      m_nGen(pair.nGen),
      m_pTarget(pTarget),
      m_pObjects(pObjects) {}

CPDFObject* CPDFIndirectRef::Resolve() const {
  if (m_pTarget != nullptr) return m_pTarget;
  if (CNumberPair{m_nNum, m_nGen} == REF_UNNUMBERED || m_pObjects == nullptr) return nullptr;
  const CPDFObjectArray* pCopies = m_pObjects->Lookup(m_nNum, m_nGen);
  return pCopies != nullptr ? pCopies->GetLast() : nullptr;
}

void CPDFIndirectRef::Write(CFile& out) const {
  const CPDFObject* pTarget = Resolve();
  if (pTarget == nullptr) {
    WriteLiteral(out, "null\r\n");
    return;
  }
  CNumberLine line;
  line.AppendNumber(pTarget->m_nObjNum);
  line.AppendText(" ");
  line.AppendNumber(pTarget->m_nGenNum);
  line.AppendText(" R");
  line.WriteLine(out);
}

}  // namespace quillon
