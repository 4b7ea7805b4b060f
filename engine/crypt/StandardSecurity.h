// The standard security handler: what its encryption dictionary says, and
// the file key that a password opens.
//
// Revisions 2 to 4 derive the key with MD5 from the padded password, the
// owner entry, the permissions and the first string of the file identifier;
// revisions 5 and 6 keep a random key encrypted under a SHA-2 hash of the
// password (UTF-8, at most 127 bytes). Either the user or the owner password
// opens the document.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "crypt/Ciphers.h"

namespace quillon {

class CPDFDict;

// How strings or streams are encrypted.
enum class CryptMethod : uint8_t {
  kNone,   // the crypt filter /Identity (or /None): left as they are
  kRc4,    // /V2, and every string and stream below version 4
  kAesV2,  // AES-128 with a key per object
  kAesV3,  // AES-256 with the file key itself
};

struct CStandardSecurity {
  int32_t nVersion = 0;   // "/V"
  int32_t nRevision = 0;  // "/R"
  size_t nKeyLength = 0;  // bytes of the file key
  uint32_t nPermissions = 0;
  CBytes owner, user, ownerKey, userKey;  // "/O", "/U", "/OE", "/UE"
  bool bEncryptMetadata = true;
  CryptMethod strings = CryptMethod::kRc4;  // "/StrF"
  CryptMethod streams = CryptMethod::kRc4;  // "/StmF"
  // The crypt filters by name ("/StdCF"), "/Identity" included.
  std::map<std::string, CryptMethod, std::less<>> filters;

  // Whether the key depends on the first string of "/ID".
  bool NeedsFileId() const { return nRevision < 5; }
};

// The dictionary's handler when it is "/Standard" with a version (1, 2, 4, 5)
// and revision (2 to 6) this engine knows and the owner and user entries they
// need; references in it are followed.
std::optional<CStandardSecurity> ReadStandardSecurity(const CPDFDict& dict);

// The method as the repair report names it: "RC4-" and the key's bits (40
// to 128), "AES-128" or "AES-256"; that of the streams, else of the strings,
// "Identity" when both are left as they are.
std::string MethodName(const CStandardSecurity& security);

// The file key when the password (UTF-8) is the user or the owner password.
// fileId: the first string of "/ID"; unused from revision 5 on.
std::optional<CBytes> OpenWithPassword(const CStandardSecurity& security, CByteSpan fileId,
                                       std::string_view password);

}  // namespace quillon
