#include "crypt/PdfString.h"

#include "model/PDFObject.h"

namespace quillon {

namespace {

int HexValue(uint8_t nByte) {
  if (nByte >= '0' && nByte <= '9') return nByte - '0';
  if (nByte >= 'a' && nByte <= 'f') return nByte - 'a' + 10;
  if (nByte >= 'A' && nByte <= 'F') return nByte - 'A' + 10;
  return -1;
}

CBytes DecodeHex(CByteSpan text) {
  CBytes out;
  int nHigh = -1;
  for (uint8_t nByte : text) {
    const int nValue = HexValue(nByte);
    if (nValue < 0) continue;
    if (nHigh < 0) {
      nHigh = nValue;
    } else {
      out.push_back(static_cast<uint8_t>(nHigh << 4 | nValue));
      nHigh = -1;
    }
  }
  if (nHigh >= 0) out.push_back(static_cast<uint8_t>(nHigh << 4));
  return out;
}

uint8_t EscapedByte(uint8_t nByte) {
  switch (nByte) {
    case 'n':
      return '\n';
    case 'r':
      return '\r';
    case 't':
      return '\t';
    case 'b':
      return '\b';
    case 'f':
      return '\f';
    default:  // "\(", "\)", "\\", and a backslash before any other byte, which is dropped
      return nByte;
  }
}

bool IsOctal(uint8_t nByte) { return nByte >= '0' && nByte <= '7'; }

CBytes DecodeLiteral(CByteSpan text) {
  CBytes out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    uint8_t nByte = text[i];
    if (nByte == '\r') {
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out.push_back('\n');
      continue;
    }
    if (nByte != '\\' || i + 1 == text.size()) {
      out.push_back(nByte);
      continue;
    }
    nByte = text[++i];
    if (IsOctal(nByte)) {
      unsigned nValue = 0;
      for (size_t nDigits = 0; nDigits < 3 && i < text.size() && IsOctal(text[i]); ++nDigits, ++i)
        nValue = nValue * 8 + static_cast<unsigned>(text[i] - '0');
      --i;
      out.push_back(static_cast<uint8_t>(nValue));
    } else if (nByte == '\r') {
      // A backslash before a line end continues the string on the next line.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (nByte != '\n') {
      out.push_back(EscapedByte(nByte));
    }
  }
  return out;
}

}  // namespace

CBytes DecodeString(const CPDFBasicObject& string) {
  CByteSpan text(string.m_data);
  if (text.empty()) return {};
  const bool bHex = text.front() == '<';
  // The grammar always delimits a string; its delimiters are not its bytes.
  text = text.subspan(1);
  if (!text.empty() && text.back() == (bHex ? '>' : ')')) text = text.first(text.size() - 1);
  return bHex ? DecodeHex(text) : DecodeLiteral(text);
}

void SetStringBytes(CPDFBasicObject& string, CByteSpan bytes) {
  CPooledBytes& out = string.m_data;
  out.clear();
  out.reserve(bytes.size() + 2);
  out.push_back('(');
  for (uint8_t nByte : bytes) {
    if (nByte == '(' || nByte == ')' || nByte == '\\') {
      out.push_back('\\');
      out.push_back(nByte);
    } else if (nByte == '\r') {
      out.push_back('\\');
      out.push_back('r');
    } else {
      out.push_back(nByte);
    }
  }
  out.push_back(')');
}

}  // namespace quillon
