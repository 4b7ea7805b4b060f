// The object grammar: indirect objects ("N G obj", one object, "endobj" if
// it is not missing) assembled from the scanner's tokens and filed in the
// object map.
#pragma once

namespace quillon {

class CDocumentCrypt;
class CPDFFile;
class CScanner;

// Parses the scanner's tokens to their end, filing every completed indirect
// object in file.m_objects. Whatever does not fit is dropped token by token
// up to the next object header; an object whose body goes wrong is dropped
// with everything built for it, and so is an object nested too deeply for
// the parser's stack, after which parsing goes on with the next token.
// Rethrows the first failure of the scanner or of an action once the parser
// has freed everything it held. With pDecryption, every object filed from
// the source file is decrypted first; the members of object streams are not.
// The last dictionary after "trailer" between objects goes to file.m_pTrailer.
void ParseObjects(CScanner& scanner, CPDFFile& file, const CDocumentCrypt* pDecryption = nullptr);

}  // namespace quillon
