// Where a document says how it is encrypted. The engine never trusts the
// source's cross-reference data for finding objects, but the encryption
// dictionary and the file identifier stand only there. They are taken, in
// this order of preference, from the dictionary of the last cross-reference
// stream filed, from the last dictionary that followed "trailer" between
// objects, and, when the source holds neither, from the last filed
// dictionary that looks like the standard handler's (then without "/ID").
#pragma once

#include <optional>
#include <vector>

#include "crypt/Ciphers.h"
#include "model/PDFObject.h"

namespace quillon {

class CPDFFile;

struct CEncryptionSource {
  // The encryption dictionary; null when "/Encrypt" names none that was filed.
  const CPDFDict* pDict = nullptr;
  // The filed object that is the dictionary, null when it stands directly in
  // the dictionary that names it; and its filing pair.
  CPDFObject* pObject = nullptr;
  std::optional<CNumberPair> pair;
  // The strings of "/ID" as they stand in the source (delimiters included).
  std::vector<std::vector<uint8_t>> fileId;

  // The bytes of the first "/ID" string; empty when there is none.
  CBytes FirstFileId() const;
};

// Nothing when the document is not encrypted.
std::optional<CEncryptionSource> FindEncryption(CPDFFile& file);

// Takes "/Encrypt" out of every filed cross-reference stream, whose numbers
// are those of the source: written into the output as objects nothing
// refers to, they must not name an encryption when the output is read again.
// With bDropDictionary the filed encryption dictionary goes as well, for an
// output written without encryption.
void DetachEncryption(const CEncryptionSource& found, CPDFFile& file, bool bDropDictionary);

// The indirect object that the output names with "/Encrypt": the filed one,
// or a copy of a dictionary that stood directly in the trailer or the
// cross-reference stream, appended to file.m_created. Null without one.
CPDFObject* OutputEncryptionDict(const CEncryptionSource& found, CPDFFile& file);

}  // namespace quillon
