#include "crypt/StandardSecurity.h"

#include <algorithm>
#include <string>

#include "crypt/DictValues.h"
#include "model/PDFObject.h"
#include "model/PdfNames.h"

namespace quillon {

namespace {

// What revisions 2 to 4 pad every password with, and cut it to.
constexpr uint8_t kPadding[32] = {0x28, 0xBF, 0x4E, 0x5E, 0x4E, 0x75, 0x8A, 0x41, 0x64, 0x00, 0x4E,
                                  0x56, 0xFF, 0xFA, 0x01, 0x08, 0x2E, 0x2E, 0x00, 0xB6, 0xD0, 0x68,
                                  0x3E, 0x80, 0x2F, 0x0C, 0xA9, 0xFE, 0x64, 0x53, 0x69, 0x7A};
constexpr size_t kPaddedLength = sizeof kPadding;
// Revisions 2 to 4 check 32 bytes of "/U" (revision 2) or 16 (3 and 4).
constexpr size_t kUserCheckR3 = 16;
// Revisions 3 and 4 hash the key 50 more times and encrypt with it 20 times.
constexpr int kMd5Rounds = 50;
constexpr uint8_t kRc4Rounds = 20;
// Revisions 5 and 6: a 32-byte hash, then an 8-byte validation salt and an
// 8-byte key salt in "/O" and "/U"; "/OE" and "/UE" hold the 32-byte key.
constexpr size_t kHashLength = 32;
constexpr size_t kSaltLength = 8;
constexpr size_t kAesEntryLength = kHashLength + 2 * kSaltLength;
constexpr size_t kMaxUtf8Password = 127;
// Revision 6 hashes at least this many rounds, each over this many copies
// of the password, the last hash and the user entry.
constexpr int kMinHashRounds = 64;
constexpr size_t kHashRoundCopies = 64;
constexpr int kHashRoundMargin = 32;
constexpr uint32_t kKeyLength40 = 5, kKeyLength128 = 16, kKeyLength256 = 32;
// "/Length" of RC4 keys, in bits: 40 to 128 in steps of 8.
constexpr int64_t kMinKeyBits = 40, kMaxKeyBits = 128, kBitsPerByte = 8;

std::optional<CryptMethod> MethodOfFilter(const CPDFDict& filter) {
  const CPDFObject* pMethod = Resolved(filter.GetObjectFor(names::kCFM));
  if (pMethod == nullptr || pMethod->IsName(names::kNone)) return CryptMethod::kNone;
  if (pMethod->IsName(names::kV2)) return CryptMethod::kRc4;
  if (pMethod->IsName(names::kAESV2)) return CryptMethod::kAesV2;
  if (pMethod->IsName(names::kAESV3)) return CryptMethod::kAesV3;
  return std::nullopt;
}

// "/StmF" or "/StrF": a filter name of "/CF", "/Identity" when absent.
std::optional<CryptMethod> MethodNamed(const CPDFDict& dict, std::string_view key,
                                       const CStandardSecurity& security) {
  const CPDFObject* pName = Resolved(dict.GetObjectFor(key));
  if (pName == nullptr) return CryptMethod::kNone;
  const CPDFBasicObject* pBasic = pName->AsBasic();
  if (pBasic == nullptr || pName->m_nType != PDF_NAME) return std::nullopt;
  const auto it = security.filters.find(pBasic->GetKeyText());
  if (it == security.filters.end()) return std::nullopt;
  return it->second;
}

// Version 4 and 5 name their methods in crypt filters.
bool ReadCryptFilters(const CPDFDict& dict, CStandardSecurity& security) {
  security.filters.emplace(names::kIdentity, CryptMethod::kNone);
  if (const CPDFDict* pFilters = ResolvedDict(dict.GetObjectFor(names::kCF))) {
    pFilters->GetEntries().ForEach([&](std::string_view name, const CPDFObject* pFilter) {
      const CPDFDict* pFilterDict = ResolvedDict(pFilter);
      if (pFilterDict == nullptr || name == names::kIdentity) return;
      if (std::optional<CryptMethod> method = MethodOfFilter(*pFilterDict))
        security.filters.emplace(std::string(name), *method);
    });
  }
  const std::optional<CryptMethod> strings = MethodNamed(dict, names::kStrF, security);
  const std::optional<CryptMethod> streams = MethodNamed(dict, names::kStmF, security);
  security.strings = strings.value_or(CryptMethod::kNone);
  security.streams = streams.value_or(CryptMethod::kNone);
  return strings && streams;
}

size_t KeyLength(const CPDFDict& dict, const CStandardSecurity& security) {
  if (security.nRevision == 2 || security.nVersion == 1) return kKeyLength40;
  if (security.nVersion == 5) return kKeyLength256;
  if (security.strings == CryptMethod::kAesV2 || security.streams == CryptMethod::kAesV2)
    return kKeyLength128;
  const std::optional<int64_t> nBits = ReadInteger(dict.GetObjectFor(names::kLength));
  const bool bValid = nBits && *nBits >= kMinKeyBits && *nBits <= kMaxKeyBits && *nBits % kBitsPerByte == 0;
  if (bValid) return static_cast<size_t>(*nBits / kBitsPerByte);
  return security.nVersion == 4 ? kKeyLength128 : kKeyLength40;
}

bool HasEntryLengths(const CStandardSecurity& security) {
  if (security.nRevision <= 4)
    return security.owner.size() >= kPaddedLength && security.user.size() >= kPaddedLength;
  return security.owner.size() >= kAesEntryLength && security.user.size() >= kAesEntryLength &&
         security.ownerKey.size() >= kHashLength && security.userKey.size() >= kHashLength;
}

CByteSpan First(const CBytes& bytes, size_t nLength) { return CByteSpan(bytes).first(nLength); }

CBytes XorKey(const CBytes& key, uint8_t nValue) {
  CBytes out(key);
  for (uint8_t& b : out) b ^= nValue;
  return out;
}

// The password cut or padded to 32 bytes.
CBytes Padded(CByteSpan password) {
  CBytes out(password.begin(),
             password.begin() + static_cast<ptrdiff_t>(std::min(password.size(), kPaddedLength)));
  out.insert(out.end(), kPadding, kPadding + (kPaddedLength - out.size()));
  return out;
}

CBytes FileKeyR4(const CStandardSecurity& security, const CBytes& padded, CByteSpan fileId) {
  const uint32_t nP = security.nPermissions;
  const uint8_t permissions[4] = {static_cast<uint8_t>(nP), static_cast<uint8_t>(nP >> 8),
                                  static_cast<uint8_t>(nP >> 16), static_cast<uint8_t>(nP >> 24)};
  static constexpr uint8_t kNoMetadata[4] = {0xFF, 0xFF, 0xFF, 0xFF};
  const bool bSkipsMetadata = security.nRevision >= 4 && !security.bEncryptMetadata;
  CBytes hash = Md5({padded, First(security.owner, kPaddedLength), permissions, fileId,
                     bSkipsMetadata ? CByteSpan(kNoMetadata) : CByteSpan()});
  const size_t n = std::min(security.nKeyLength, hash.size());
  if (security.nRevision >= 3)
    for (int i = 0; i < kMd5Rounds; ++i) hash = Md5({First(hash, n)});
  hash.resize(n);
  return hash;
}

bool IsUserKeyR4(const CStandardSecurity& security, const CBytes& key, CByteSpan fileId) {
  if (security.nRevision == 2)
    return Rc4(key, kPadding) == CBytes(security.user.begin(), security.user.begin() + kPaddedLength);
  CBytes check = Rc4(key, Md5({kPadding, fileId}));
  for (uint8_t i = 1; i < kRc4Rounds; ++i) check = Rc4(XorKey(key, i), check);
  return std::equal(check.begin(), check.begin() + kUserCheckR3, security.user.begin());
}

std::optional<CBytes> UserKeyR4(const CStandardSecurity& security, const CBytes& padded, CByteSpan fileId) {
  CBytes key = FileKeyR4(security, padded, fileId);
  if (IsUserKeyR4(security, key, fileId)) return key;
  return std::nullopt;
}

// The owner password decrypts "/O" to the padded user password.
std::optional<CBytes> OwnerKeyR4(const CStandardSecurity& security, const CBytes& padded, CByteSpan fileId) {
  CBytes hash = Md5({padded});
  if (security.nRevision >= 3)
    for (int i = 0; i < kMd5Rounds; ++i) hash = Md5({hash});
  hash.resize(std::min(security.nKeyLength, hash.size()));
  CBytes user(security.owner.begin(), security.owner.begin() + kPaddedLength);
  if (security.nRevision == 2) {
    user = Rc4(hash, user);
  } else {
    for (int i = kRc4Rounds - 1; i >= 0; --i) user = Rc4(XorKey(hash, static_cast<uint8_t>(i)), user);
  }
  return UserKeyR4(security, user, fileId);
}

// Revision 5 hashes once with SHA-256; revision 6 rounds of AES and SHA-2
// until the last byte of the round's cipher text allows an end.
CBytes HashR6(const CStandardSecurity& security, CByteSpan password, CByteSpan salt, CByteSpan userEntry) {
  CBytes key = Sha2(256, {password, salt, userEntry});
  if (security.nRevision == 5) return key;
  for (int nRound = 0;;) {
    CBytes round;
    round.reserve(kHashRoundCopies * (password.size() + key.size() + userEntry.size()));
    for (size_t i = 0; i < kHashRoundCopies; ++i) {
      round.insert(round.end(), password.begin(), password.end());
      round.insert(round.end(), key.begin(), key.end());
      round.insert(round.end(), userEntry.begin(), userEntry.end());
    }
    const CBytes cipher = AesCbcEncrypt(First(key, kAesBlock), CByteSpan(key).subspan(kAesBlock, kAesBlock),
                                        round, /*bPad=*/false);
    unsigned nSum = 0;  // the first 16 bytes as a number modulo 3: 256 is 1 modulo 3
    for (size_t i = 0; i < kAesBlock; ++i) nSum += cipher[i];
    static constexpr unsigned kHashBits[3] = {256, 384, 512};
    key = Sha2(kHashBits[nSum % 3], {cipher});
    ++nRound;
    if (nRound >= kMinHashRounds && cipher.back() <= nRound - kHashRoundMargin) break;
  }
  key.resize(kHashLength);
  return key;
}

std::optional<CBytes> KeyR6(const CStandardSecurity& security, CByteSpan password, const CBytes& entry,
                            const CBytes& encryptedKey, CByteSpan userEntry) {
  const CByteSpan validationSalt = CByteSpan(entry).subspan(kHashLength, kSaltLength);
  const CByteSpan keySalt = CByteSpan(entry).subspan(kHashLength + kSaltLength, kSaltLength);
  if (HashR6(security, password, validationSalt, userEntry) !=
      CBytes(entry.begin(), entry.begin() + kHashLength))
    return std::nullopt;
  static constexpr uint8_t kZeroVector[kAesBlock] = {};
  return AesCbcDecryptBlocks(HashR6(security, password, keySalt, userEntry), kZeroVector,
                             First(encryptedKey, kHashLength));
}

// Revisions 2 to 4 take the password in a one-byte encoding: a UTF-8 text
// whose characters all fit becomes those bytes. The bytes as given are
// tried as well.
std::vector<CBytes> LegacyPasswords(std::string_view password) {
  std::vector<CBytes> out{CBytes(password.begin(), password.end())};
  CBytes latin1;
  for (size_t i = 0; i < password.size(); ++i) {
    const auto nByte = static_cast<uint8_t>(password[i]);
    if (nByte < 0x80) {
      latin1.push_back(nByte);
    } else if ((nByte == 0xC2 || nByte == 0xC3) && i + 1 < password.size() &&
               (static_cast<uint8_t>(password[i + 1]) & 0xC0) == 0x80) {
      latin1.push_back(
          static_cast<uint8_t>((nByte & 0x03) << 6 | (static_cast<uint8_t>(password[++i]) & 0x3F)));
    } else {
      return out;
    }
  }
  if (latin1 != out.front()) out.push_back(latin1);
  return out;
}

}  // namespace

std::string MethodName(const CStandardSecurity& security) {
  const CryptMethod method = security.streams != CryptMethod::kNone ? security.streams : security.strings;
  switch (method) {
    case CryptMethod::kNone:
      return "Identity";
    case CryptMethod::kRc4:
      return "RC4-" + std::to_string(security.nKeyLength * static_cast<size_t>(kBitsPerByte));
    case CryptMethod::kAesV2:
      return "AES-128";
    case CryptMethod::kAesV3:
      break;
  }
  return "AES-256";
}

std::optional<CStandardSecurity> ReadStandardSecurity(const CPDFDict& dict) {
  const CPDFObject* pFilter = Resolved(dict.GetObjectFor(names::kFilter));
  if (pFilter == nullptr || !pFilter->IsName(names::kStandard)) return std::nullopt;
  CStandardSecurity security;
  const std::optional<int64_t> nVersion = ReadInteger(dict.GetObjectFor(names::kV));
  const std::optional<int64_t> nRevision = ReadInteger(dict.GetObjectFor(names::kR));
  const std::optional<int64_t> nPermissions = ReadInteger(dict.GetObjectFor(names::kP));
  if (!nRevision || *nRevision < 2 || *nRevision > 6 || !nPermissions) return std::nullopt;
  security.nRevision = static_cast<int32_t>(*nRevision);
  security.nVersion = static_cast<int32_t>(nVersion.value_or(0));
  if (security.nVersion != 1 && security.nVersion != 2 && security.nVersion != 4 && security.nVersion != 5)
    return std::nullopt;
  // "/P" is a 32-bit field; writers put it signed or unsigned.
  security.nPermissions = static_cast<uint32_t>(*nPermissions);
  security.owner = ReadString(dict.GetObjectFor(names::kO));
  security.user = ReadString(dict.GetObjectFor(names::kU));
  security.ownerKey = ReadString(dict.GetObjectFor(names::kOE));
  security.userKey = ReadString(dict.GetObjectFor(names::kUE));
  if (const CPDFObject* pMetadata = Resolved(dict.GetObjectFor(names::kEncryptMetadata)))
    security.bEncryptMetadata =
        !(pMetadata->m_nType == PDF_BOOLEAN && pMetadata->AsBasic()->GetKeyText() == "false");
  if (security.nVersion >= 4 && !ReadCryptFilters(dict, security)) return std::nullopt;
  security.nKeyLength = KeyLength(dict, security);
  if (!HasEntryLengths(security)) return std::nullopt;
  return security;
}

std::optional<CBytes> OpenWithPassword(const CStandardSecurity& security, CByteSpan fileId,
                                       std::string_view password) {
  if (security.nRevision >= 5) {
    const auto* pBytes = reinterpret_cast<const uint8_t*>(password.data());
    const CByteSpan utf8(pBytes, std::min(password.size(), kMaxUtf8Password));
    const CByteSpan userEntry = First(security.user, kAesEntryLength);
    if (auto key = KeyR6(security, utf8, security.user, security.userKey, {})) return key;
    return KeyR6(security, utf8, security.owner, security.ownerKey, userEntry);
  }
  for (const CBytes& candidate : LegacyPasswords(password)) {
    const CBytes padded = Padded(candidate);
    if (auto key = UserKeyR4(security, padded, fileId)) return key;
    if (auto key = OwnerKeyR4(security, padded, fileId)) return key;
  }
  return std::nullopt;
}

}  // namespace quillon
