// Helpers for the scanner and grammar tests: a source file made of given
// bytes, a readable dump of the tokens the scanner makes of it, and a
// one-line description of parsed objects.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "TestSupport.h"
#include "io/FileEx.h"
#include "parse/InputBuffer.h"

namespace quillon {

class CPDFFile;
class CPDFObject;
class CScanner;

namespace testing {

// A file holding the bytes in a temporary folder, opened for reading as the
// repair opens its source. File may be a test subclass of CFileEx.
template <class File = CFileEx>
class CTestSource {
 public:
  explicit CTestSource(std::string_view bytes) : m_nLength(bytes.size()) {
    WriteFile(m_dir / "source.pdf", bytes);
    CFileException error;
    if (!m_file.Open(ToUtf16((m_dir / "source.pdf").string()), CFile::modeRead | CFile::shareDenyWrite,
                     &error))
      throw std::runtime_error("cannot open the test source");
  }
  File& file() { return m_file; }
  uint64_t length() const { return m_nLength; }

 private:
  TempDir m_dir;
  File m_file;
  uint64_t m_nLength;
};

// An input buffer's memory that cannot grow beyond nMaxBytes: a larger
// allocation fails as when memory is exhausted.
class CLimitedBufferAllocator final : public CBufferAllocator {
 public:
  explicit CLimitedBufferAllocator(size_t nMaxBytes) : m_nMaxBytes(nMaxBytes) {}
  void* Reallocate(void* pBlock, size_t nBytes) override;
  void Free(void* pBlock) override;

 private:
  size_t m_nMaxBytes;
};

// Bytes as text; the space, the backslash and every byte outside printable
// ASCII as \xNN.
std::string EscapeBytes(const uint8_t* pBytes, size_t nLength);

// The scanner's next tokens, at most nMaxTokens, up to the end of the input,
// one line each: "offset: TOKEN" or "offset: TOKEN: value", without the
// "TOKEN_" prefix.
std::string DumpTokens(CScanner& scanner, size_t nMaxTokens = SIZE_MAX);
// The tokens of the bytes, read through a CFileEx without a callback.
std::string DumpTokens(std::string_view bytes);

// An object on one line: basic objects as their bytes, integers in decimal,
// references "N G R", arrays "[ ... ]", dictionaries "<< /Key value ... >>"
// in iteration order, streams as their dictionary and "stream(data)".
std::string DescribeObject(const CPDFObject* pObject);
// Every filed object in the map's order, one "N G: object" line each.
std::string DescribeFiledObjects(const CPDFFile& file);

}  // namespace testing
}  // namespace quillon
