// CSourceProtection: a repair's handling of an encrypted source. Reading
// files objects as they stand; when the objects read name an encryption, the
// document is opened with a password and read once more, every object
// decrypted as it is filed. The output then keeps the same encryption unless
// the caller asks for it to be left off.
#pragma once

#include <memory>
#include <optional>

#include "crypt/DocumentCrypt.h"

namespace quillon {

class CFileEx;
class CPDFFile;
class CRepairChannel;

class CSourceProtection {
 public:
  CSourceProtection();
  ~CSourceProtection();

  // After the first reading: when the document is encrypted, asks for
  // passwords as needed and reads the source again decrypted. A document that
  // cannot be opened stays as it was read, and message 9014 says so; the
  // repair report says which. Nothing more happens once the caller has asked
  // to stop.
  void Open(CFileEx& source, CPDFFile& file, const CRepairChannel& channel);

  // Whether the document is encrypted and could not be decrypted: its strings
  // and streams are written as they stood, unreadable.
  bool IsUndecryptable() const { return m_bUndecryptable; }

  // After reconstruction: what the writer needs to keep the encryption, or
  // null for an output without it (a source that is not encrypted, or
  // bDecrypt). May add the encryption dictionary to file.m_created.
  const COutputProtection* ForOutput(CPDFFile& file, bool bDecrypt);

 private:
  std::unique_ptr<CDocumentCrypt> m_pCrypt;
  std::optional<COutputProtection> m_output;
  bool m_bUndecryptable = false;
};

}  // namespace quillon
