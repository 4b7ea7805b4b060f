#include "parse/testsupport/ParseTestSupport.h"

#include <cstdlib>
#include <iterator>
#include <memory>

#include "io/RepairChannel.h"
#include "model/PDFFile.h"
#include "model/PDFObject.h"
#include "parse/Scanner.h"

namespace quillon::testing {

namespace {

// Token names without "TOKEN_", in code order from TOKEN_BOOLEAN on.
const char* const kTokenNames[] = {"BOOLEAN",
                                   "INTEGER",
                                   "REAL",
                                   "NAME",
                                   "NULL",
                                   "INDIRECT_REF",
                                   "LEFT_PAREN",
                                   "RIGHT_PAREN",
                                   "LITSTR_BYTES",
                                   "LEFT_ANGLE_BRACKET",
                                   "RIGHT_ANGLE_BRACKET",
                                   "HEXSTR_BYTES",
                                   "LEFT_SQUARE_BRACKET",
                                   "RIGHT_SQUARE_BRACKET",
                                   "DBL_LEFT_ANGLE_BRACKET",
                                   "DBL_RIGHT_ANGLE_BRACKET",
                                   "STREAM",
                                   "ENDSTREAM",
                                   "STREAM_BYTE",
                                   "OBJ",
                                   "ENDOBJ"};
static_assert(std::size(kTokenNames) == TOKEN_ENDOBJ - TOKEN_BOOLEAN + 1);

const char* TokenName(int nToken) { return kTokenNames[nToken - TOKEN_BOOLEAN]; }

std::string Escape(const CPooledBytes& bytes) { return EscapeBytes(bytes.data(), bytes.size()); }

// The value of one token as dump text; takes the value over and deletes it.
std::string TakeTokenValue(int nToken, CTokenValue& value) {
  switch (nToken) {
    case TOKEN_BOOLEAN:
    case TOKEN_REAL:
    case TOKEN_NAME:
    case TOKEN_NULL: {
      std::unique_ptr<CPDFBasicObject> pBasic(value.pBasic);
      return Escape(pBasic->m_data);
    }
    case TOKEN_INTEGER: {
      std::unique_ptr<CPDFInteger> pInteger(value.pInteger);
      return std::to_string(pInteger->m_nValue);
    }
    case TOKEN_INDIRECT_REF: {
      std::unique_ptr<CPDFIndirectRef> pRef(value.pRef);
      return std::to_string(pRef->m_nNum) + " " + std::to_string(pRef->m_nGen);
    }
    case TOKEN_LITSTR_BYTES:
    case TOKEN_HEXSTR_BYTES:
    case TOKEN_STREAM_BYTE:
      return EscapeBytes(value.run.pBytes, value.run.nLength);
    case TOKEN_OBJ:
      return std::to_string(value.pair.nNum) + " " + std::to_string(value.pair.nGen);
  }
  return {};
}

}  // namespace

void* CLimitedBufferAllocator::Reallocate(void* pBlock, size_t nBytes) {
  return nBytes > m_nMaxBytes ? nullptr : SystemBufferAllocator().Reallocate(pBlock, nBytes);
}

void CLimitedBufferAllocator::Free(void* pBlock) { SystemBufferAllocator().Free(pBlock); }

std::string EscapeBytes(const uint8_t* pBytes, size_t nLength) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (size_t i = 0; i < nLength; ++i) {
    uint8_t b = pBytes[i];
    if (b > 0x20 && b < 0x7F && b != '\\') {
      out += static_cast<char>(b);
    } else {
      out += "\\x";
      out += kHex[b >> 4];
      out += kHex[b & 0xF];
    }
  }
  return out;
}

std::string DumpTokens(CScanner& scanner, size_t nMaxTokens) {
  std::string out;
  CTokenValue value{};
  for (int nToken; nMaxTokens-- > 0 && (nToken = scanner.NextToken(value)) != TOKEN_END;) {
    if (!out.empty()) out += '\n';
    out += std::to_string(scanner.GetTokenOffset()) + ": " + TokenName(nToken);
    std::string strValue = TakeTokenValue(nToken, value);
    if (!strValue.empty()) out += ": " + strValue;
  }
  return out;
}

std::string DumpTokens(std::string_view bytes) {
  CTestSource<> source(bytes);
  CPDFFile file;
  const CRepairChannel channel;
  CScanner scanner(source.file(), source.length(), file, channel);
  return DumpTokens(scanner);
}

std::string DescribeObject(const CPDFObject* pObject) {
  switch (pObject->m_nType) {
    case PDF_INTEGER:
      return std::to_string(pObject->AsInteger()->m_nValue);
    case PDF_INDIRECT_REF: {
      const CPDFIndirectRef* pRef = pObject->AsReference();
      return std::to_string(pRef->m_nNum) + " " + std::to_string(pRef->m_nGen) + " R";
    }
    case PDF_ARRAY: {
      std::string out = "[";
      for (const CPDFObject* pElement : pObject->AsArray()->m_elements) out += " " + DescribeObject(pElement);
      return out + " ]";
    }
    case PDF_DICT: {
      std::string out = "<<";
      pObject->AsDict()->GetEntries().ForEach([&](std::string_view key, const CPDFObject* pValue) {
        out += " " + std::string(key) + " " + DescribeObject(pValue);
      });
      return out + " >>";
    }
    case PDF_STREAM: {
      const CPDFStream* pStream = pObject->AsStream();
      return DescribeObject(pStream->m_pDict.get()) + " stream(" + Escape(*pStream->m_pData) + ")";
    }
    default:
      return Escape(pObject->AsBasic()->m_data);
  }
}

std::string DescribeFiledObjects(const CPDFFile& file) {
  std::string out;
  file.m_objects.ForEach([&](uint64_t nKey, const CPDFObjectArray& copies) {
    for (const CPDFObject* pObject : copies) {
      if (!out.empty()) out += '\n';
      out += std::to_string(static_cast<uint32_t>(nKey)) + " " + std::to_string(nKey >> 32) + ": " +
             DescribeObject(pObject);
    }
  });
  return out;
}

}  // namespace quillon::testing
