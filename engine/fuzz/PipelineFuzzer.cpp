// Fuzz target: the stages of a repair on memory - parse the input, rebuild
// catalog, page tree and information, write the document into memory - with
// no temporary file and no callback. A document written in full must hold
// what its cross-reference table promises: every entry in use points at the
// header of the object it numbers, and "startxref" at the table; anything
// else aborts.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "MemoryFile.h"
#include "driver/HeaderVersion.h"
#include "io/FileEx.h"
#include "io/RepairChannel.h"
#include "model/PDFFile.h"
#include "model/PDFObject.h"
#include "output/Catalog.h"
#include "output/Writer.h"
#include "parse/ParsePDF.h"

namespace {

using namespace quillon;

[[noreturn]] void Fail(const char* pszWhat) {
  std::fprintf(stderr, "written document: %s\n", pszWhat);
  std::abort();
}

// The decimal number at the start of text, and the text behind it.
uint64_t TakeNumber(std::string_view& text) {
  uint64_t nValue = 0;
  size_t n = 0;
  for (; n < text.size() && text[n] >= '0' && text[n] <= '9'; ++n)
    nValue = nValue * 10 + static_cast<uint64_t>(text[n] - '0');
  if (n == 0) Fail("a number is missing");
  text.remove_prefix(n);
  return nValue;
}

void Expect(std::string_view& text, std::string_view expected) {
  if (text.substr(0, expected.size()) != expected) Fail("unexpected bytes");
  text.remove_prefix(expected.size());
}

void CheckCrossReferences(std::string_view document) {
  constexpr std::string_view kStartXRef = "startxref\r\n";
  constexpr size_t kEntryLength = 20;
  const size_t nStartXRef = document.rfind(kStartXRef);
  if (nStartXRef == std::string_view::npos) Fail("no startxref");
  std::string_view tail = document.substr(nStartXRef + kStartXRef.size());
  const uint64_t nXRef = TakeNumber(tail);
  if (nXRef >= document.size()) Fail("startxref beyond the end");
  std::string_view table = document.substr(nXRef);
  Expect(table, "xref\r\n0 ");
  const uint64_t nCount = TakeNumber(table);
  Expect(table, "\r\n");
  if (table.size() < nCount * kEntryLength) Fail("the table is cut short");
  for (uint64_t nNum = 0; nNum < nCount; ++nNum) {
    std::string_view entry = table.substr(nNum * kEntryLength, kEntryLength);
    const uint64_t nOffset = TakeNumber(entry);
    if (entry.substr(6, 3) != " n\r" && nNum != 0) Fail("an entry is not in use");
    if (nNum == 0) continue;
    if (nOffset >= nXRef) Fail("an object lies behind the table");
    std::string_view object = document.substr(nOffset);
    if (TakeNumber(object) != nNum) Fail("an entry points at another object");
    Expect(object, " 0 obj\r\n");
  }
}

// The input as a file of the system's memory, so that the parse stage reads
// it through the engine's own source reader.
class CMemorySource {
 public:
  CMemorySource(const uint8_t* pData, size_t nSize) : m_hFile(::memfd_create("quillon-fuzz", MFD_CLOEXEC)) {
    if (m_hFile < 0 || ::write(m_hFile, pData, nSize) != static_cast<ssize_t>(nSize)) Fail("no memory file");
  }
  ~CMemorySource() { ::close(m_hFile); }
  std::u16string Path() const {
    const std::string strPath = "/proc/self/fd/" + std::to_string(m_hFile);
    return std::u16string(strPath.begin(), strPath.end());
  }

 private:
  int m_hFile;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  const CMemorySource memory(pData, nSize);
  CFileEx source;
  CFileException error;
  if (!source.Open(memory.Path(), CFile::modeRead | CFile::shareDenyWrite, &error)) Fail("cannot open");
  CPDFFile file;
  const CRepairChannel channel;
  testing::CMemoryFile output;
  g_nObjectSerial = 1;
  std::u16string strVersion = ReadHeaderVersion(source);
  if (strVersion.empty()) strVersion = u"1.4";
  if (ParsePDF(source, file, channel) == 0) return 0;
  CPDFDict* pCatalog = FindOrCreateCatalog(file, channel);
  CPDFDict* pInfo = CreateInfoDict(file);
  if (WriteDocument(file, strVersion, pCatalog, pInfo, output, channel) == 1)
    CheckCrossReferences(output.m_bytes);
  return 0;
}
