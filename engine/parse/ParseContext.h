// CParseContext: what the object grammar's actions work with - the token
// source, the file that receives the completed objects, and the first
// failure of the run.
//
// The generated parser keeps raw pointers on its value stack and deletes
// them only along its own paths (error recovery, the end of a run), so no
// exception may pass through it. Every function here is therefore noexcept:
// a failure is kept, its inputs are deleted, the value it could not build is
// null, and the token stream ends, so that the parser winds down as at the
// end of the input and frees what it holds. ParseObjects rethrows the
// failure afterwards. Each action takes ownership of the values it is given
// and tolerates a missing one: a missing element or entry value is not
// stored, a component whose container is missing is deleted.
#pragma once

#include <cstdint>
#include <exception>
#include <optional>

#include "parse/Token.h"

namespace quillon {

class CPDFFile;
class CScanner;
class CStreamData;

class CParseContext {
 public:
  CParseContext(CScanner& scanner, CPDFFile& file) : m_scanner(scanner), m_file(file) {}

  // The scanner's next token; TOKEN_END from the first failure on.
  int NextToken(CTokenValue& value) noexcept;

  // The parser's place, passed on to the scanner of this run: inside an
  // object from its header on, between objects when a run starts, after an
  // object was filed and after recovery.
  void EnterObject(CTokenPair header) noexcept;
  void ReturnToTopLevel() noexcept;
  // After the last token: an object whose header was read but that was not
  // filed goes into the repair report as a broken object.
  void FinishReport() noexcept;

  // A complete indirect object, with or without "endobj": filed under its
  // header's pair, unless the run has failed.
  void FileObject(CTokenPair header, CPDFObject* pObject) noexcept;

  // A string's bytes start empty, take each run and finally their delimiters.
  CPDFBasicObject* NewString() noexcept;
  CPDFBasicObject* AppendStringBytes(CPDFBasicObject* pString, CByteRun bytes) noexcept;
  CPDFBasicObject* Delimit(CPDFBasicObject* pString, uint8_t nOpen, uint8_t nClose) noexcept;

  CPDFArray* NewArray() noexcept;
  CPDFArray* AppendElement(CPDFArray* pArray, CPDFObject* pElement) noexcept;

  CPDFDict* NewDict() noexcept;
  // The key is the name's text with its "/"; a repeated key keeps the last value.
  CPDFDict* SetEntry(CPDFDict* pDict, CPDFBasicObject* pName, CPDFObject* pValue) noexcept;

  // A stream starts with its dictionary when "stream" is read, takes each
  // run of data and is complete at "endstream".
  CStreamData* BeginStream(CPDFDict* pDict) noexcept;
  CStreamData* AppendStreamBytes(CStreamData* pData, CByteRun bytes) noexcept;
  CPDFStream* EndStream(CStreamData* pData) noexcept;

  // Throws the first failure of the run, if there was one.
  void RethrowFailure() const;

 private:
  // Runs f; keeps the exception it throws and returns false then.
  template <class F>
  bool Guard(F&& f) noexcept;

  // A broken object of the source file for the repair report: the object of
  // the last header read is broken unless it is filed before the next one.
  void NoteBrokenObject(uint64_t nEnd) noexcept;

  CScanner& m_scanner;
  CPDFFile& m_file;
  std::exception_ptr m_pFailure;
  struct CPendingHeader {
    uint64_t nOffset;
    CTokenPair pair;
  };
  std::optional<CPendingHeader> m_pendingHeader;
};

}  // namespace quillon
