// CDocumentCrypt: a document's encryption opened with its file key. It
// decrypts what is filed from the source and encrypts what is written.
//
// Every string and every stream's data is encrypted with a key of the number
// and generation of the indirect object that holds it: on reading those of
// the object's header, on writing its output number. The encryption
// dictionary itself and cross-reference streams are never encrypted; nor are
// metadata streams when "/EncryptMetadata" is false, nor streams or strings
// whose crypt filter is "/Identity".
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "crypt/StandardSecurity.h"
#include "model/PDFObject.h"

namespace quillon {

// Where the initialisation vectors of AES encryption come from: the system's
// random source, or a fixed one in tests.
class CIvSource {
 public:
  virtual ~CIvSource() = default;
  virtual void Fill(std::span<uint8_t> vector) = 0;
};
CIvSource& SystemIvSource();

class CDocumentCrypt {
 public:
  // encryptionPair: where the encryption dictionary is filed when it is an
  // indirect object of the source.
  CDocumentCrypt(CStandardSecurity security, CBytes fileKey, std::optional<CNumberPair> encryptionPair,
                 CIvSource& ivSource = SystemIvSource());

  // The object filed under pair, its strings and stream data decrypted; the
  // reading that decrypts keeps stream data in memory, and data left in the
  // source is not touched. A stream's "/Length" becomes the length of its
  // decrypted data. AES data of a bad length or padding keeps what decrypts.
  void DecryptFiled(CNumberPair pair, CPDFObject& object) const;
  // The object encrypted for its output number, m_nObjNum and m_nGenNum,
  // with fresh initialisation vectors for AES.
  void EncryptForOutput(CPDFObject& object) const;

 private:
  enum class Direction : uint8_t { kDecrypt, kEncrypt };
  // The keys of one indirect object, made when first needed.
  class CObjectKeys;

  bool IsNeverEncrypted(const CPDFObject& object) const;
  void Transform(CPDFObject& object, CObjectKeys& keys) const;
  void TransformStream(CPDFStream& stream, CObjectKeys& keys) const;
  CryptMethod StreamMethod(const CPDFDict& dict) const;

  CStandardSecurity m_security;
  CBytes m_fileKey;
  std::optional<CNumberPair> m_encryptionPair;
  CIvSource& m_ivSource;
};

// What the writer needs to write a document under its source's protection.
struct COutputProtection {
  const CDocumentCrypt& crypt;
  // Named by "/Encrypt" in the trailer; written as it stands, never encrypted.
  CPDFObject* pEncryptionDict;
  // The strings of "/ID" as they stood in the source, delimiters included.
  std::vector<std::vector<uint8_t>> fileId;
};

}  // namespace quillon
