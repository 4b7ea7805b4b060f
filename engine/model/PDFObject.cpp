#include "model/PDFObject.h"

#include <algorithm>
#include <charconv>
#include <concepts>
#include <cstring>
#include <iterator>

#include "io/File.h"
#include "io/Limits.h"
#include "io/LineBuilder.h"
#include "io/MemoryBudget.h"
#include "io/SourceSnapshot.h"
#include "model/ObjectMap.h"
#include "model/PdfNames.h"

namespace quillon {

uint64_t g_nObjectSerial = 1;

namespace {

constexpr char kLineEnd[] = "\r\n";
constexpr size_t kLineEndLength = sizeof(kLineEnd) - 1;

void WriteLiteral(CFile& out, std::string_view text) { out.Write(text.data(), text.size()); }

}  // namespace

CPDFObject::CPDFObject(int32_t nType) : m_nType(static_cast<int16_t>(nType)), m_nSerial(g_nObjectSerial++) {
  CheckMemoryBudget();
}

bool CPDFObject::IsName(std::string_view name) const {
  if (m_nType != PDF_NAME) return false;
  const CPooledBytes& data = AsBasic()->m_data;
  return std::string_view(reinterpret_cast<const char*>(data.data()), data.size()) == name;
}

CPDFBasicObject::CPDFBasicObject(int32_t nType, const uint8_t* pBytes, size_t nLength)
    : CPDFObject(nType),
      m_data(pBytes != nullptr ? CPooledBytes(pBytes, pBytes + nLength) : CPooledBytes(nLength)) {}

CPDFBasicObject::CPDFBasicObject(int32_t nType, std::string_view text)
    : CPDFObject(nType), m_data(text.begin(), text.end()) {}

std::string_view CPDFBasicObject::GetKeyText() const {
  const auto* pBytes = reinterpret_cast<const char*>(m_data.data());
  const size_t nLength = m_data.size();
  const void* pNul = std::memchr(pBytes, 0, nLength);
  return {pBytes, pNul != nullptr ? static_cast<size_t>(static_cast<const char*>(pNul) - pBytes) : nLength};
}

bool CPDFBasicObject::KeyTextIs(std::string_view text) const {
  return m_data.size() >= text.size() && std::memcmp(m_data.data(), text.data(), text.size()) == 0 &&
         (m_data.size() == text.size() || m_data[text.size()] == 0);
}

void CPDFBasicObject::Write(CFile& out) const {
  if (m_data.size() <= limits::kShortDataLength) {
    char buffer[limits::kShortDataLength + kLineEndLength];
    char* pEnd = std::copy(m_data.begin(), m_data.end(), buffer);
    pEnd = std::copy_n(kLineEnd, kLineEndLength, pEnd);
    out.Write(buffer, static_cast<size_t>(pEnd - buffer));
    return;
  }
  out.Write(m_data.data(), m_data.size());
  WriteLiteral(out, kLineEnd);
}

void CPDFInteger::Write(CFile& out) const { CLineBuilder().Number(m_nValue).Text(kLineEnd).WriteTo(out); }

void CPDFArray::Write(CFile& out) const {
  WriteLiteral(out, "[\r\n");
  for (const CPDFObject* pElement : m_elements)
    if (pElement != nullptr) pElement->Write(out);
  WriteLiteral(out, "]\r\n");
}

void CPDFDict::Write(CFile& out) const {
  WriteLiteral(out, "<<\r\n");
  m_entries.ForEach([&out](std::string_view key, const CPDFObject* pValue) {
    if (key.empty() || pValue == nullptr) return;
    // Keys from the source never hold a NUL (they are cut there); one that
    // does is written up to it.
    WriteLiteral(out, key.substr(0, key.find('\0')));
    WriteLiteral(out, "\t");
    pValue->Write(out);
  });
  WriteLiteral(out, ">>\r\n");
}

bool CPDFDict::Lookup(std::string_view key, CPDFObject** ppValue) const {
  return m_entries.Lookup(key, ppValue);
}

CPDFObject* CPDFDict::GetObjectFor(std::string_view key) const {
  CPDFObject* pValue = nullptr;
  return Lookup(key, &pValue) ? pValue : nullptr;
}

CPDFDict* CPDFDict::GetDictFor(std::string_view key) const {
  CPDFObject* pValue = GetObjectFor(key);
  return pValue != nullptr ? pValue->AsDict() : nullptr;
}

CPDFArray* CPDFDict::GetArrayFor(std::string_view key) const {
  CPDFObject* pValue = GetObjectFor(key);
  return pValue != nullptr ? pValue->AsArray() : nullptr;
}

const CPDFInteger* CPDFDict::GetIntegerFor(std::string_view key) const {
  const CPDFObject* pValue = GetObjectFor(key);
  return pValue != nullptr ? pValue->AsInteger() : nullptr;
}

void CPDFDict::SetEntry(std::string_view key, std::unique_ptr<CPDFObject> pValue) {
  if (key == names::kType) m_bTypeValueKnown = false;
  m_entries.SetAt(key, std::move(pValue));
}

bool CPDFDict::RemoveEntry(std::string_view key) {
  if (key == names::kType) m_bTypeValueKnown = false;
  return m_entries.RemoveKey(key);
}

const CPDFBasicObject* CPDFDict::GetTypeValue() const {
  if (!m_bTypeValueKnown) {
    const CPDFObject* pValue = GetObjectFor(names::kType);
    m_pTypeValue = pValue != nullptr && pValue->m_nType == PDF_NAME ? pValue->AsBasic() : nullptr;
    m_bTypeValueKnown = true;
  }
  return m_pTypeValue;
}

std::string_view CPDFDict::GetTypeName() const {
  const CPDFBasicObject* pType = GetTypeValue();
  return pType != nullptr ? pType->GetKeyText() : std::string_view();
}

CPDFPageTree::CPDFPageTree() {
  SetNewFor<CPDFBasicObject>(names::kType, PDF_NAME, names::kPages);
  SetNewFor<CPDFArray>(names::kKids);
  SetNewFor<CPDFInteger>(names::kCount, 0);
}

CPDFStream::CPDFStream(std::unique_ptr<CPDFDict> pDict, std::unique_ptr<CPDFByteArray> pData)
    : CPDFObject(PDF_STREAM), m_pDict(std::move(pDict)), m_pData(std::move(pData)) {}

CPDFStream::CPDFStream(std::unique_ptr<CPDFDict> pDict, CSourceRange range)
    : CPDFObject(PDF_STREAM), m_pDict(std::move(pDict)), m_range(range) {}

uint64_t CPDFStream::GetDataLength() const { return m_pData != nullptr ? m_pData->size() : m_range.nLength; }

size_t CPDFStream::ReadData(uint64_t nOffset, uint8_t* pTarget, size_t nCount) const {
  const uint64_t nLength = GetDataLength();
  if (nOffset >= nLength) return 0;
  const size_t nRead = static_cast<size_t>(std::min<uint64_t>(nCount, nLength - nOffset));
  if (m_pData != nullptr) {
    std::memcpy(pTarget, m_pData->data() + nOffset, nRead);
    return nRead;
  }
  return m_range.pSource != nullptr ? m_range.pSource->ReadAt(m_range.nOffset + nOffset, pTarget, nRead) : 0;
}

void CPDFStream::Write(CFile& out) const {
  if (m_pDict == nullptr || (m_pData == nullptr && m_range.pSource == nullptr)) return;
  m_pDict->Write(out);
  WriteLiteral(out, "stream");
  if (m_pData != nullptr) {
    if (!m_pData->empty()) out.Write(m_pData->data(), m_pData->size());
  } else {
    m_range.pSource->CopyRange(m_range.nOffset, m_range.nLength, out);
  }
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
  CLineBuilder().Number(pTarget->m_nObjNum).Text(" ").Number(pTarget->m_nGenNum).Text(" R\r\n").WriteTo(out);
}

}  // namespace quillon
