#include "crypt/EncryptionSource.h"

#include "crypt/DictValues.h"
#include "crypt/PdfString.h"
#include "model/PDFFile.h"
#include "model/PdfNames.h"

namespace quillon {

namespace {

struct CFiledDict {
  CPDFObject* pObject = nullptr;
  const CPDFDict* pDict = nullptr;
  uint64_t nKey = 0;
};

// The last filed object (by creation order, which is source order) for which
// pick gives a dictionary, and that dictionary.
template <class Pick>
CFiledDict LastFiled(const CPDFFile& file, Pick pick) {
  CFiledDict last;
  file.m_objects.ForEach([&](uint64_t nKey, const CPDFObjectArray& copies) {
    for (CPDFObject* pCopy : copies) {
      if (pCopy == nullptr || (last.pObject != nullptr && pCopy->m_nSerial < last.pObject->m_nSerial))
        continue;
      if (const CPDFDict* pDict = pick(*pCopy)) last = {pCopy, pDict, nKey};
    }
  });
  return last;
}

const CPDFDict* CrossReferenceStreamDict(const CPDFObject& object) {
  const CPDFStream* pStream = object.AsStream();
  if (pStream == nullptr || pStream->m_pDict == nullptr) return nullptr;
  return pStream->m_pDict->GetTypeName() == names::kXRef ? pStream->m_pDict.get() : nullptr;
}

bool IsStringEntry(const CPDFDict& dict, std::string_view key) {
  const CPDFObject* pValue = Resolved(dict.GetObjectFor(key));
  return pValue != nullptr && pValue->m_nType == PDF_STRING;
}

const CPDFDict* StandardHandlerDict(const CPDFObject& object) {
  const CPDFDict* pDict = object.AsDict();
  if (pDict == nullptr) return nullptr;
  const CPDFObject* pFilter = Resolved(pDict->GetObjectFor(names::kFilter));
  if (pFilter == nullptr || !pFilter->IsName(names::kStandard)) return nullptr;
  return IsStringEntry(*pDict, names::kO) && IsStringEntry(*pDict, names::kU) ? pDict : nullptr;
}

// The last filed dictionary of the standard handler, when "/Encrypt" names
// none or there is nothing that could name one.
void FindStandardHandlerDict(const CPDFFile& file, CEncryptionSource& found) {
  const CFiledDict last = LastFiled(file, StandardHandlerDict);
  if (last.pDict == nullptr) return;
  found.pDict = last.pDict;
  found.pObject = last.pObject;
  found.pair = CNumberPair{static_cast<uint32_t>(last.nKey), static_cast<uint32_t>(last.nKey >> 32)};
}

// The filed object under a reference's pair that is its target, and the pair.
void SetTarget(const CPDFIndirectRef& ref, const CPDFFile& file, CEncryptionSource& found) {
  const CPDFObjectArray* pCopies = file.m_objects.Lookup(ref.m_nNum, ref.m_nGen);
  CPDFObject* pTarget = pCopies != nullptr ? pCopies->GetLast() : nullptr;
  found.pDict = pTarget != nullptr ? pTarget->AsDict() : nullptr;
  if (found.pDict == nullptr) return;
  found.pObject = pTarget;
  found.pair = CNumberPair{ref.m_nNum, ref.m_nGen};
}

std::vector<std::vector<uint8_t>> FileIdOf(const CPDFDict& dict) {
  std::vector<std::vector<uint8_t>> id;
  const CPDFObject* pValue = Resolved(dict.GetObjectFor(names::kID));
  const CPDFArray* pArray = pValue != nullptr ? pValue->AsArray() : nullptr;
  if (pArray == nullptr) return id;
  for (const CPDFObject* pElement : pArray->m_elements) {
    pElement = Resolved(pElement);
    if (pElement != nullptr && pElement->m_nType == PDF_STRING)
      id.emplace_back(pElement->AsBasic()->m_data.begin(), pElement->AsBasic()->m_data.end());
  }
  return id;
}

// A deep copy of a direct object; references keep their pair and map.
std::unique_ptr<CPDFObject> CopyObject(const CPDFObject& object) {
  if (const CPDFBasicObject* pBasic = object.AsBasic())
    return std::make_unique<CPDFBasicObject>(object.m_nType, pBasic->m_data.data(), pBasic->m_data.size());
  if (const CPDFInteger* pInteger = object.AsInteger())
    return std::make_unique<CPDFInteger>(pInteger->m_nValue);
  if (const CPDFIndirectRef* pRef = object.AsReference())
    return std::make_unique<CPDFIndirectRef>(CNumberPair{pRef->m_nNum, pRef->m_nGen}, pRef->m_pTarget,
                                             pRef->m_pObjects);
  if (const CPDFArray* pArray = object.AsArray()) {
    auto pCopy = std::make_unique<CPDFArray>();
    for (const CPDFObject* pElement : pArray->m_elements)
      if (pElement != nullptr) pCopy->m_elements.Append(CopyObject(*pElement));
    return pCopy;
  }
  if (const CPDFDict* pDict = object.AsDict()) {
    auto pCopy = std::make_unique<CPDFDict>();
    pDict->GetEntries().ForEach([&](std::string_view key, const CPDFObject* pValue) {
      if (pValue != nullptr) pCopy->SetEntry(key, CopyObject(*pValue));
    });
    return pCopy;
  }
  // An encryption dictionary holds no stream; one that did would lose it.
  return std::make_unique<CPDFBasicObject>(PDF_NULL, "null");
}

}  // namespace

CBytes CEncryptionSource::FirstFileId() const {
  if (fileId.empty()) return {};
  const CPDFBasicObject string(PDF_STRING, fileId.front().data(), fileId.front().size());
  return DecodeString(string);
}

std::optional<CEncryptionSource> FindEncryption(CPDFFile& file) {
  std::vector<const CPDFDict*> candidates;
  if (const CPDFDict* pXRef = LastFiled(file, CrossReferenceStreamDict).pDict) candidates.push_back(pXRef);
  if (file.m_pTrailer != nullptr) candidates.push_back(file.m_pTrailer.get());

  if (candidates.empty()) {
    CEncryptionSource found;
    FindStandardHandlerDict(file, found);
    if (found.pDict == nullptr) return std::nullopt;
    return found;
  }

  for (const CPDFDict* pCandidate : candidates) {
    const CPDFObject* pEncrypt = pCandidate->GetObjectFor(names::kEncrypt);
    if (pEncrypt == nullptr) continue;
    CEncryptionSource found;
    if (const CPDFIndirectRef* pRef = pEncrypt->AsReference()) {
      SetTarget(*pRef, file, found);
    } else {
      found.pDict = pEncrypt->AsDict();
    }
    if (found.pDict == nullptr) FindStandardHandlerDict(file, found);
    for (const CPDFDict* pWithId : candidates) {
      found.fileId = FileIdOf(*pWithId);
      if (!found.fileId.empty()) break;
    }
    return found;
  }
  return std::nullopt;
}

void DetachEncryption(const CEncryptionSource& found, CPDFFile& file, bool bDropDictionary) {
  file.m_objects.ForEach([&](uint64_t, CPDFObjectArray& copies) {
    for (size_t i = copies.GetCount(); i-- > 0;) {
      CPDFObject* pCopy = copies.GetAt(i);
      if (pCopy == nullptr) continue;
      if (bDropDictionary && pCopy == found.pObject) {
        copies.DeleteAt(i);
      } else if (CPDFStream* pStream = pCopy->AsStream();
                 pStream != nullptr && CrossReferenceStreamDict(*pStream)) {
        pStream->m_pDict->RemoveEntry(names::kEncrypt);
      }
    }
  });
}

CPDFObject* OutputEncryptionDict(const CEncryptionSource& found, CPDFFile& file) {
  if (found.pObject != nullptr || found.pDict == nullptr) return found.pObject;
  file.m_created.Append(CopyObject(*found.pDict));
  return file.m_created.GetLast();
}

}  // namespace quillon
