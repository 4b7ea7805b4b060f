#include "crypt/DocumentCrypt.h"

#include <sys/random.h>

#include <algorithm>
#include <cerrno>

#include "crypt/DictValues.h"
#include "crypt/PdfString.h"
#include "crypt/StreamPayload.h"
#include "io/Exceptions.h"
#include "io/Limits.h"
#include "model/PdfNames.h"

namespace quillon {

namespace {

// Keys per object: the file key, the object's number (3 bytes) and
// generation (2 bytes), and for AES-128 this salt, hashed with MD5 and cut
// to the file key's length plus 5, at most 16 bytes.
constexpr uint8_t kAesSalt[] = {'s', 'A', 'l', 'T'};
constexpr size_t kMaxObjectKey = 16;

class CSystemIvSource : public CIvSource {
 public:
  void Fill(std::span<uint8_t> vector) override {
    for (size_t nDone = 0; nDone < vector.size();) {
      const ssize_t nGot = getrandom(vector.data() + nDone, vector.size() - nDone, 0);
      if (nGot < 0 && errno != EINTR) throw CResourceException();
      if (nGot > 0) nDone += static_cast<size_t>(nGot);
    }
  }
};

}  // namespace

CIvSource& SystemIvSource() {
  static CSystemIvSource source;
  return source;
}

class CDocumentCrypt::CObjectKeys {
 public:
  CObjectKeys(const CBytes& fileKey, CNumberPair pair, Direction direction, CIvSource& ivSource)
      : m_fileKey(fileKey), m_pair(pair), m_direction(direction), m_ivSource(ivSource) {}

  CBytes Apply(CryptMethod method, CByteSpan data) {
    switch (method) {
      case CryptMethod::kNone:
        return CBytes(data.begin(), data.end());
      case CryptMethod::kRc4:
        return Rc4(Key(method), data);
      case CryptMethod::kAesV2:
      case CryptMethod::kAesV3:
        break;
    }
    if (m_direction == Direction::kDecrypt) return AesCbcDecrypt(Key(method), data);
    CBytes out(kAesBlock);
    m_ivSource.Fill(out);
    const CBytes cipher = AesCbcEncrypt(Key(method), out, data, /*bPad=*/true);
    out.insert(out.end(), cipher.begin(), cipher.end());
    return out;
  }

 private:
  const CBytes& Key(CryptMethod method) {
    if (method == CryptMethod::kAesV3) return m_fileKey;
    std::optional<CBytes>& key = method == CryptMethod::kAesV2 ? m_aesKey : m_rc4Key;
    if (!key) {
      const uint8_t numbers[] = {static_cast<uint8_t>(m_pair.nNum), static_cast<uint8_t>(m_pair.nNum >> 8),
                                 static_cast<uint8_t>(m_pair.nNum >> 16), static_cast<uint8_t>(m_pair.nGen),
                                 static_cast<uint8_t>(m_pair.nGen >> 8)};
      key = Md5({m_fileKey, numbers, method == CryptMethod::kAesV2 ? CByteSpan(kAesSalt) : CByteSpan()});
      key->resize(std::min(m_fileKey.size() + 5, kMaxObjectKey));
    }
    return *key;
  }

  const CBytes& m_fileKey;
  const CNumberPair m_pair;
  const Direction m_direction;
  CIvSource& m_ivSource;
  std::optional<CBytes> m_rc4Key, m_aesKey;
};

CDocumentCrypt::CDocumentCrypt(CStandardSecurity security, CBytes fileKey,
                               std::optional<CNumberPair> encryptionPair, CIvSource& ivSource)
    : m_security(std::move(security)),
      m_fileKey(std::move(fileKey)),
      m_encryptionPair(encryptionPair),
      m_ivSource(ivSource) {}

bool CDocumentCrypt::IsNeverEncrypted(const CPDFObject& object) const {
  const CPDFStream* pStream = object.AsStream();
  return pStream != nullptr && pStream->m_pDict != nullptr && pStream->m_pDict->GetTypeName() == names::kXRef;
}

void CDocumentCrypt::DecryptFiled(CNumberPair pair, CPDFObject& object) const {
  if (pair == m_encryptionPair || IsNeverEncrypted(object)) return;
  CObjectKeys keys(m_fileKey, pair, Direction::kDecrypt, m_ivSource);
  Transform(object, keys);
}

void CDocumentCrypt::EncryptForOutput(CPDFObject& object) const {
  if (IsNeverEncrypted(object)) return;
  CObjectKeys keys(m_fileKey, {object.m_nObjNum, object.m_nGenNum}, Direction::kEncrypt, m_ivSource);
  Transform(object, keys);
}

void CDocumentCrypt::Transform(CPDFObject& object, CObjectKeys& keys) const {
  if (object.m_nType == PDF_STRING) {
    CPDFBasicObject& string = *object.AsBasic();
    if (m_security.strings != CryptMethod::kNone)
      SetStringBytes(string, keys.Apply(m_security.strings, DecodeString(string)));
  } else if (CPDFArray* pArray = object.AsArray()) {
    for (CPDFObject* pElement : pArray->m_elements)
      if (pElement != nullptr) Transform(*pElement, keys);
  } else if (CPDFDict* pDict = object.AsDict()) {
    pDict->ForEachValue([&](CPDFObject* pValue) {
      if (pValue != nullptr) Transform(*pValue, keys);
    });
  } else if (CPDFStream* pStream = object.AsStream()) {
    TransformStream(*pStream, keys);
  }
}

CryptMethod CDocumentCrypt::StreamMethod(const CPDFDict& dict) const {
  if (m_security.nRevision >= 4 && !m_security.bEncryptMetadata && dict.GetTypeName() == names::kMetadata)
    return CryptMethod::kNone;
  // A stream's own crypt filter comes first among its filters; its name is
  // in the matching decode parameters, "/Identity" when there is none.
  const CPDFObject* pFilter = Resolved(dict.GetObjectFor(names::kFilter));
  const CPDFObject* pParms = Resolved(dict.GetObjectFor(names::kDecodeParms));
  if (const CPDFArray* pFilters = pFilter != nullptr ? pFilter->AsArray() : nullptr) {
    pFilter = pFilters->m_elements.GetCount() > 0 ? Resolved(pFilters->m_elements.GetAt(0)) : nullptr;
    const CPDFArray* pParmsArray = pParms != nullptr ? pParms->AsArray() : nullptr;
    pParms = pParmsArray != nullptr && pParmsArray->m_elements.GetCount() > 0
                 ? Resolved(pParmsArray->m_elements.GetAt(0))
                 : nullptr;
  }
  if (pFilter == nullptr || !pFilter->IsName(names::kCrypt)) return m_security.streams;
  const CPDFDict* pParmsDict = pParms != nullptr ? pParms->AsDict() : nullptr;
  const CPDFObject* pName =
      pParmsDict != nullptr ? Resolved(pParmsDict->GetObjectFor(names::kName)) : nullptr;
  if (pName == nullptr || pName->m_nType != PDF_NAME) return CryptMethod::kNone;
  const auto it = m_security.filters.find(pName->AsBasic()->GetKeyText());
  return it != m_security.filters.end() ? it->second : CryptMethod::kNone;
}

void CDocumentCrypt::TransformStream(CPDFStream& stream, CObjectKeys& keys) const {
  if (stream.m_pDict == nullptr) return;
  Transform(*stream.m_pDict, keys);
  const CryptMethod method = StreamMethod(*stream.m_pDict);
  if (method == CryptMethod::kNone) return;
  // The reading that decrypts keeps every stream's data in memory.
  if (stream.m_pData == nullptr) return;
  const CStreamPayload payload = FindStreamPayload(stream, method != CryptMethod::kRc4);
  const CBytes result =
      keys.Apply(method, CByteSpan(*stream.m_pData).subspan(payload.nStart, payload.nLength));
  ReplaceStreamPayload(stream, payload, result);
}

}  // namespace quillon
