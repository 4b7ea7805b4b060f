#include "crypt/DocumentCrypt.h"

#include <string>

#include <gtest/gtest.h>

#include "crypt/PdfString.h"
#include "model/PdfNames.h"

namespace quillon {
namespace {

// Every vector 0x11 bytes, so that encrypted bytes are the same each run.
class CFixedIvSource : public CIvSource {
 public:
  void Fill(std::span<uint8_t> vector) override { std::fill(vector.begin(), vector.end(), 0x11); }
};

CStandardSecurity Security(CryptMethod method) {
  CStandardSecurity security;
  security.nVersion = method == CryptMethod::kRc4 ? 2 : method == CryptMethod::kAesV2 ? 4 : 5;
  security.nRevision = method == CryptMethod::kRc4 ? 3 : method == CryptMethod::kAesV2 ? 4 : 6;
  security.nKeyLength = method == CryptMethod::kAesV3 ? 32 : 16;
  security.strings = security.streams = method;
  security.filters = {{std::string(names::kIdentity), CryptMethod::kNone}, {"/StdCF", method}};
  return security;
}

CBytes Key(size_t nLength) {
  CBytes key(nLength);
  for (size_t i = 0; i < nLength; ++i) key[i] = static_cast<uint8_t>(i * 7 + 3);
  return key;
}

std::string Text(const CBytes& bytes) { return std::string(bytes.begin(), bytes.end()); }
std::string Text(const CPDFByteArray& bytes) { return std::string(bytes.begin(), bytes.end()); }

std::string StringFor(const CPDFDict& dict, std::string_view key) {
  return Text(DecodeString(*dict.GetObjectFor(key)->AsBasic()));
}

std::unique_ptr<CPDFStream> Stream(std::string_view data, std::unique_ptr<CPDFDict> pDict = {}) {
  if (!pDict) pDict = std::make_unique<CPDFDict>();
  return std::make_unique<CPDFStream>(std::move(pDict),
                                      std::make_unique<CPDFByteArray>(data.begin(), data.end()));
}

// A page-like dictionary with strings at every depth, and a content stream.
std::unique_ptr<CPDFDict> Dictionary() {
  auto pDict = std::make_unique<CPDFDict>();
  pDict->SetNewFor<CPDFBasicObject>("/Title", PDF_STRING, "(Secret \\(text\\))");
  CPDFArray* pArray = pDict->SetNewFor<CPDFArray>("/Names");
  pArray->m_elements.Append(std::make_unique<CPDFBasicObject>(PDF_STRING, "<4142>"));
  pArray->m_elements.Append(std::make_unique<CPDFInteger>(5));
  return pDict;
}

class DocumentCrypt : public ::testing::TestWithParam<CryptMethod> {
 protected:
  CDocumentCrypt Crypt(CStandardSecurity security = {}) {
    if (security.nRevision == 0) security = Security(GetParam());
    return CDocumentCrypt(security, Key(security.nKeyLength), CNumberPair{9, 0}, m_ivs);
  }
  CFixedIvSource m_ivs;
};

TEST_P(DocumentCrypt, WhatIsEncryptedForAnOutputNumberDecryptsWhenFiledUnderIt) {
  CDocumentCrypt crypt = Crypt();
  std::unique_ptr<CPDFDict> pDict = Dictionary();
  std::unique_ptr<CPDFStream> pStream = Stream("\r\nBT (Page 1) Tj ET\r\n");
  pStream->m_pDict->SetNewFor<CPDFInteger>(names::kLength, 17);
  pDict->m_nObjNum = pStream->m_nObjNum = 7;
  crypt.EncryptForOutput(*pDict);
  crypt.EncryptForOutput(*pStream);
  EXPECT_NE(StringFor(*pDict, "/Title"), "Secret (text)");
  EXPECT_EQ(pStream->m_pDict->GetIntegerFor(names::kLength)->m_nValue,
            static_cast<int32_t>(pStream->m_pData->size() - 4));

  // Below AES-256 the key is the object's own: filed under another number,
  // the bytes do not come back.
  if (GetParam() != CryptMethod::kAesV3) {
    std::unique_ptr<CPDFDict> pCopy = Dictionary();
    pCopy->m_nObjNum = 7;
    crypt.EncryptForOutput(*pCopy);
    crypt.DecryptFiled({8, 0}, *pCopy);
    EXPECT_NE(StringFor(*pCopy, "/Title"), "Secret (text)");
  }

  crypt.DecryptFiled({7, 0}, *pDict);
  crypt.DecryptFiled({7, 0}, *pStream);
  EXPECT_EQ(StringFor(*pDict, "/Title"), "Secret (text)");
  EXPECT_EQ(Text(DecodeString(*pDict->GetArrayFor("/Names")->m_elements.GetAt(0)->AsBasic())), "AB");
  EXPECT_EQ(Text(*pStream->m_pData), "\r\nBT (Page 1) Tj ET\r\n");
  EXPECT_EQ(pStream->m_pDict->GetIntegerFor(names::kLength)->m_nValue, 17);
}

// Without a usable "/Length" the line break before "endstream" is not data.
TEST_P(DocumentCrypt, DataWithoutALengthEndsBeforeTheLastLineBreak) {
  CDocumentCrypt crypt = Crypt();
  std::unique_ptr<CPDFStream> pStream = Stream("\nq 1 0 0 1 0 0 cm Q\n");
  pStream->m_nObjNum = 4;
  pStream->m_pDict->SetNewFor<CPDFIndirectRef>(names::kLength, CNumberPair{12, 0}, nullptr, nullptr);
  crypt.EncryptForOutput(*pStream);
  pStream->m_pDict->SetNewFor<CPDFIndirectRef>(names::kLength, CNumberPair{12, 0}, nullptr, nullptr);
  crypt.DecryptFiled({4, 0}, *pStream);
  EXPECT_EQ(Text(*pStream->m_pData), "\nq 1 0 0 1 0 0 cm Q\n");
}

TEST_P(DocumentCrypt, TheEncryptionDictionaryAndCrossReferenceStreamsAreNeverEncrypted) {
  CDocumentCrypt crypt = Crypt();
  std::unique_ptr<CPDFDict> pEncryption = Dictionary();
  crypt.DecryptFiled({9, 0}, *pEncryption);
  EXPECT_EQ(StringFor(*pEncryption, "/Title"), "Secret (text)");

  auto pXRefDict = std::make_unique<CPDFDict>();
  pXRefDict->SetNewFor<CPDFBasicObject>(names::kType, PDF_NAME, names::kXRef);
  pXRefDict->SetNewFor<CPDFBasicObject>(names::kID, PDF_STRING, "(id)");
  std::unique_ptr<CPDFStream> pXRef = Stream("\n\x01\x02\x03\n", std::move(pXRefDict));
  crypt.DecryptFiled({3, 0}, *pXRef);
  crypt.EncryptForOutput(*pXRef);
  EXPECT_EQ(Text(*pXRef->m_pData), "\n\x01\x02\x03\n");
  EXPECT_EQ(StringFor(*pXRef->m_pDict, names::kID), "id");
}

TEST_P(DocumentCrypt, IdentityFiltersAndUnencryptedMetadataStayAsTheyAre) {
  CStandardSecurity security = Security(GetParam());
  // "/EncryptMetadata" exists from revision 4 on, RC4 included.
  security.nRevision = std::max(security.nRevision, 4);
  security.bEncryptMetadata = false;
  security.strings = CryptMethod::kNone;
  CDocumentCrypt crypt = Crypt(security);

  auto pMetadataDict = std::make_unique<CPDFDict>();
  pMetadataDict->SetNewFor<CPDFBasicObject>(names::kType, PDF_NAME, names::kMetadata);
  std::unique_ptr<CPDFStream> pMetadata = Stream("\n<x:xmpmeta/>\n", std::move(pMetadataDict));

  auto pIdentityDict = std::make_unique<CPDFDict>();
  pIdentityDict->SetNewFor<CPDFBasicObject>(names::kFilter, PDF_NAME, names::kCrypt);
  pIdentityDict->SetNewFor<CPDFDict>(names::kDecodeParms)
      ->SetNewFor<CPDFBasicObject>(names::kName, PDF_NAME, names::kIdentity);
  std::unique_ptr<CPDFStream> pIdentity = Stream("\nplain\n", std::move(pIdentityDict));

  std::unique_ptr<CPDFDict> pDict = Dictionary();
  for (CPDFObject* pObject :
       {static_cast<CPDFObject*>(pMetadata.get()), static_cast<CPDFObject*>(pIdentity.get()),
        static_cast<CPDFObject*>(pDict.get())})
    crypt.DecryptFiled({5, 0}, *pObject);
  EXPECT_EQ(Text(*pMetadata->m_pData), "\n<x:xmpmeta/>\n");
  EXPECT_EQ(Text(*pIdentity->m_pData), "\nplain\n");
  EXPECT_EQ(StringFor(*pDict, "/Title"), "Secret (text)");
}

INSTANTIATE_TEST_SUITE_P(Methods, DocumentCrypt,
                         ::testing::Values(CryptMethod::kRc4, CryptMethod::kAesV2, CryptMethod::kAesV3),
                         [](const auto& test) {
                           return test.param == CryptMethod::kRc4     ? std::string("Rc4")
                                  : test.param == CryptMethod::kAesV2 ? std::string("Aes128")
                                                                      : std::string("Aes256");
                         });

// Damage in AES data is no failure: what decrypts is kept.
TEST(DocumentCryptAes, DataOfABadLengthOrPaddingKeepsWhatDecrypts) {
  CFixedIvSource ivs;
  const CDocumentCrypt crypt(Security(CryptMethod::kAesV2), Key(16), std::nullopt, ivs);
  const std::string plain = "0123456789abcdef0123456789ABCDEF";  // two blocks; a third of padding follows
  auto encrypted = [&] {
    std::unique_ptr<CPDFStream> pStream = Stream("\n" + plain + "\n");
    pStream->m_nObjNum = 2;
    crypt.EncryptForOutput(*pStream);
    return pStream;
  };

  std::unique_ptr<CPDFStream> pCut = encrypted();
  pCut->m_pData->erase(pCut->m_pData->end() - 6, pCut->m_pData->end() - 1);  // into the padding block
  crypt.DecryptFiled({2, 0}, *pCut);
  EXPECT_EQ(Text(*pCut->m_pData), "\n" + plain + "\n");

  std::unique_ptr<CPDFStream> pBadPadding = encrypted();
  (*pBadPadding->m_pData)[pBadPadding->m_pData->size() - 2] ^= 0x55;
  crypt.DecryptFiled({2, 0}, *pBadPadding);
  ASSERT_EQ(pBadPadding->m_pData->size(), 1 + 48 + 1u);
  EXPECT_EQ(Text(*pBadPadding->m_pData).substr(0, 33), "\n" + plain);

  std::unique_ptr<CPDFStream> pShort = Stream("\nabc\n");
  crypt.DecryptFiled({2, 0}, *pShort);
  EXPECT_EQ(Text(*pShort->m_pData), "\n\n");
  EXPECT_EQ(pShort->m_pDict->GetIntegerFor(names::kLength)->m_nValue, 0);
}

}  // namespace
}  // namespace quillon
