#include "parse/ParseContext.h"

#include <memory>
#include <optional>

#include "crypt/DocumentCrypt.h"
#include "model/PDFFile.h"
#include "model/PDFObject.h"
#include "model/PdfNames.h"
#include "parse/LineEndRepair.h"
#include "parse/ObjectStream.h"
#include "parse/Scanner.h"
#include "parse/StreamData.h"

namespace quillon {

template <class F>
bool CParseContext::Guard(F&& f) noexcept {
  try {
    f();
    return true;
  } catch (...) {
    if (!m_pFailure) m_pFailure = std::current_exception();
    return false;
  }
}

int CParseContext::NextToken(CTokenValue& value) noexcept {
  int nToken = TOKEN_END;
  if (!m_pFailure) Guard([&] { nToken = m_scanner.NextToken(value); });
  return nToken;
}

void CParseContext::EnterObject(CTokenPair header) noexcept {
  m_scanner.EnterObject();
  if (!m_scanner.ReadsSourceFile()) return;
  const uint64_t nOffset = m_scanner.GetTokenOffset();
  NoteBrokenObject(nOffset);
  m_pendingHeader = CPendingHeader{nOffset, header};
}

void CParseContext::EnterTrailer() noexcept { m_scanner.EnterObject(); }

void CParseContext::NoteBrokenObject(uint64_t nEnd) noexcept {
  if (!m_pendingHeader || m_pFailure) return;
  const CTokenPair pair = m_pendingHeader->pair;
  const bool bNumbered = !(CNumberPair{pair.nNum, pair.nGen} == OBJ_UNNUMBERED);
  Guard([&] {
    m_file.m_report.skipped.Add({CReportRegion::kBrokenObject, m_pendingHeader->nOffset, nEnd,
                                 bNumbered ? std::optional<uint32_t>(pair.nNum) : std::nullopt});
  });
  m_pendingHeader.reset();
}

void CParseContext::FinishReport() noexcept {
  if (!m_scanner.ReadsSourceFile()) return;
  NoteBrokenObject(m_scanner.GetCursorOffset());
}

void CParseContext::ReturnToTopLevel() noexcept { m_scanner.ReturnToTopLevel(); }

void CParseContext::FileObject(CTokenPair header, CPDFObject* pObject) noexcept {
  std::unique_ptr<CPDFObject> pOwned(pObject);
  // After a failure the parser only winds down. An object that was complete
  // but still waited for the token after it was on the stack when the run
  // failed, and what was on the stack then is not part of the result.
  if (m_pFailure || !pOwned) return;
  const uint64_t nOffset = m_pendingHeader ? m_pendingHeader->nOffset : m_scanner.GetTextOrigin();
  m_pendingHeader.reset();
  const bool bFromSource = m_scanner.ReadsSourceFile();
  if (m_pDecryption != nullptr && bFromSource && !Guard([&] { Decrypt(header, *pOwned); })) return;
  CPDFStream* pStream = pOwned->AsStream();
  if (!Guard([&] {
        m_file.m_objects.Add(MakeObjectKey({header.nNum, header.nGen}), std::move(pOwned), nOffset);
      }))
    return;
  if (pStream == nullptr || !bFromSource) return;
  // An object stream of the source file files its members right behind it;
  // the objects of a member's text are filed as they are. A cross-reference
  // stream of the source is noted for the hints.
  if (pStream->m_pDict != nullptr && pStream->m_pDict->GetTypeName() == names::kXRef)
    Guard([&] { m_file.m_structure.xrefStreams.push_back({nOffset, pStream}); });
  else
    Guard([&] {
      ExpandObjectStream(*pStream, m_file, m_scanner.LooksLineEndConverted(), {header.nNum, nOffset});
    });
}

void CParseContext::Decrypt(CTokenPair header, CPDFObject& object) {
  // A text-mode transfer changed the encrypted bytes, so its conversion is
  // undone before they are decrypted; there only the stated length can tell
  // it, as encrypted data does not inflate.
  if (CPDFStream* pStream = object.AsStream();
      pStream != nullptr && m_scanner.LooksLineEndConverted() && UndoLineEndConversion(*pStream))
    ++m_file.m_report.nLineEndConversionsUndone;
  m_pDecryption->DecryptFiled({header.nNum, header.nGen}, object);
}

void CParseContext::KeepTrailer(CPDFDict* pDict) noexcept {
  std::unique_ptr<CPDFDict> pOwned(pDict);
  if (!m_pFailure && pOwned && m_scanner.ReadsSourceFile()) m_file.m_pTrailer = std::move(pOwned);
}

CPDFBasicObject* CParseContext::NewString() noexcept {
  CPDFBasicObject* pString = nullptr;
  Guard([&] { pString = std::make_unique<CPDFBasicObject>(PDF_STRING, nullptr, 0).release(); });
  return pString;
}

CPDFBasicObject* CParseContext::AppendStringBytes(CPDFBasicObject* pString, CByteRun bytes) noexcept {
  if (pString != nullptr)
    Guard([&] { pString->m_data.insert(pString->m_data.end(), bytes.pBytes, bytes.pBytes + bytes.nLength); });
  return pString;
}

CPDFBasicObject* CParseContext::Delimit(CPDFBasicObject* pString, uint8_t nOpen, uint8_t nClose) noexcept {
  if (pString == nullptr) return nullptr;
  std::unique_ptr<CPDFBasicObject> pOwned(pString);
  if (!Guard([&] {
        pOwned->m_data.insert(pOwned->m_data.begin(), nOpen);
        pOwned->m_data.push_back(nClose);
      }))
    return nullptr;
  return pOwned.release();
}

CPDFArray* CParseContext::NewArray() noexcept {
  CPDFArray* pArray = nullptr;
  Guard([&] { pArray = std::make_unique<CPDFArray>().release(); });
  return pArray;
}

CPDFArray* CParseContext::AppendElement(CPDFArray* pArray, CPDFObject* pElement) noexcept {
  std::unique_ptr<CPDFObject> pOwned(pElement);
  if (pArray != nullptr && pOwned) Guard([&] { pArray->m_elements.Append(std::move(pOwned)); });
  return pArray;
}

CPDFDict* CParseContext::NewDict() noexcept {
  CPDFDict* pDict = nullptr;
  Guard([&] { pDict = std::make_unique<CPDFDict>().release(); });
  return pDict;
}

CPDFDict* CParseContext::SetEntry(CPDFDict* pDict, CPDFBasicObject* pName, CPDFObject* pValue) noexcept {
  std::unique_ptr<CPDFBasicObject> pOwnedName(pName);
  std::unique_ptr<CPDFObject> pOwnedValue(pValue);
  if (pDict != nullptr && pOwnedName && pOwnedValue)
    Guard([&] { pDict->SetEntry(pOwnedName->GetKeyText(), std::move(pOwnedValue)); });
  return pDict;
}

CStreamData* CParseContext::BeginStream(CPDFDict* pDict) noexcept {
  std::unique_ptr<CPDFDict> pOwnedDict(pDict);
  if (!pOwnedDict) return nullptr;
  CStreamData* pData = nullptr;
  Guard([&] {
    // The data of an object stream is expanded as soon as the stream is
    // filed, the text of a member is in memory anyway, and the data of an
    // encrypted document is decrypted as it is filed: all stay in memory.
    const bool bInSource = m_scanner.ReadsSourceFile() && m_pDecryption == nullptr &&
                           pOwnedDict->GetTypeName() != names::kObjStm;
    const CPDFInteger* pLength = pOwnedDict->GetIntegerFor(names::kLength);
    m_scanner.BeginStreamData(pLength != nullptr && pLength->m_nValue >= 0
                                  ? std::optional<uint64_t>(static_cast<uint64_t>(pLength->m_nValue))
                                  : std::nullopt,
                              bInSource);
    pData = std::make_unique<CStreamData>(std::move(pOwnedDict), bInSource ? m_file.m_pSource.get() : nullptr,
                                          m_scanner.GetCursorOffset())
                .release();
  });
  return pData;
}

CStreamData* CParseContext::AppendStreamBytes(CStreamData* pData, CByteRun bytes) noexcept {
  if (pData != nullptr) Guard([&] { pData->Append(bytes.pBytes, bytes.nLength); });
  return pData;
}

CPDFStream* CParseContext::EndStream(CStreamData* pData) noexcept {
  std::unique_ptr<CStreamData> pOwned(pData);
  CPDFStream* pStream = nullptr;
  if (pOwned) Guard([&] { pStream = pOwned->Finish().release(); });
  return pStream;
}

void CParseContext::RethrowFailure() const {
  if (m_pFailure) std::rethrow_exception(m_pFailure);
}

}  // namespace quillon
