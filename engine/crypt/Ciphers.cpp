#include "crypt/Ciphers.h"

#include <nettle/aes.h>
#include <nettle/arcfour.h>
#include <nettle/cbc.h>
#include <nettle/md5.h>
#include <nettle/nettle-meta.h>
#include <nettle/sha2.h>

#include <algorithm>

#include "io/Exceptions.h"

namespace quillon {

namespace {

// One AES context for either key size, so that CBC can use Nettle's generic
// cipher description.
struct CAesKey {
  explicit CAesKey(CByteSpan key, bool bEncrypt) {
    if (key.size() == AES128_KEY_SIZE) {
      m_pCipher = &nettle_aes128;
    } else if (key.size() == AES256_KEY_SIZE) {
      m_pCipher = &nettle_aes256;
    } else {
      throw CInvalidArgException();
    }
    (bEncrypt ? m_pCipher->set_encrypt_key : m_pCipher->set_decrypt_key)(&m_context, key.data());
  }
  const nettle_cipher* m_pCipher;
  union {
    aes128_ctx aes128;
    aes256_ctx aes256;
  } m_context;
};

template <class Context, void (*Init)(Context*), void (*Update)(Context*, size_t, const uint8_t*),
          void (*Final)(Context*, size_t, uint8_t*)>
CBytes Digest(size_t nSize, std::initializer_list<CByteSpan> parts) {
  Context context;
  Init(&context);
  for (CByteSpan part : parts) Update(&context, part.size(), part.data());
  CBytes digest(nSize);
  Final(&context, nSize, digest.data());
  return digest;
}

}  // namespace

CBytes Md5(std::initializer_list<CByteSpan> parts) {
  return Digest<md5_ctx, md5_init, md5_update, md5_digest>(MD5_DIGEST_SIZE, parts);
}

CBytes Sha2(unsigned nBits, std::initializer_list<CByteSpan> parts) {
  switch (nBits) {
    case 256:
      return Digest<sha256_ctx, sha256_init, sha256_update, sha256_digest>(SHA256_DIGEST_SIZE, parts);
    case 384:
      return Digest<sha384_ctx, sha384_init, sha384_update, sha384_digest>(SHA384_DIGEST_SIZE, parts);
    case 512:
      return Digest<sha512_ctx, sha512_init, sha512_update, sha512_digest>(SHA512_DIGEST_SIZE, parts);
    default:
      throw CInvalidArgException();
  }
}

CBytes Rc4(CByteSpan key, CByteSpan data) {
  if (key.size() < ARCFOUR_MIN_KEY_SIZE || key.size() > ARCFOUR_MAX_KEY_SIZE) throw CInvalidArgException();
  arcfour_ctx context;
  arcfour_set_key(&context, key.size(), key.data());
  CBytes out(data.size());
  if (!data.empty()) arcfour_crypt(&context, data.size(), out.data(), data.data());
  return out;
}

CBytes AesCbcEncrypt(CByteSpan key, CByteSpan iv, CByteSpan data, bool bPad) {
  if (iv.size() != kAesBlock || (!bPad && data.size() % kAesBlock != 0)) throw CInvalidArgException();
  CBytes plain(data.begin(), data.end());
  if (bPad)
    plain.resize(data.size() + kAesBlock - data.size() % kAesBlock,
                 static_cast<uint8_t>(kAesBlock - data.size() % kAesBlock));
  const CAesKey aes(key, true);
  uint8_t vector[kAesBlock];
  std::copy(iv.begin(), iv.end(), vector);
  CBytes out(plain.size());
  if (!plain.empty())
    cbc_encrypt(&aes.m_context, aes.m_pCipher->encrypt, kAesBlock, vector, plain.size(), out.data(),
                plain.data());
  return out;
}

CBytes AesCbcDecryptBlocks(CByteSpan key, CByteSpan iv, CByteSpan data) {
  if (iv.size() != kAesBlock) throw CInvalidArgException();
  const size_t nWhole = data.size() - data.size() % kAesBlock;
  const CAesKey aes(key, false);
  uint8_t vector[kAesBlock];
  std::copy(iv.begin(), iv.end(), vector);
  CBytes out(nWhole);
  if (nWhole != 0)
    cbc_decrypt(&aes.m_context, aes.m_pCipher->decrypt, kAesBlock, vector, nWhole, out.data(), data.data());
  return out;
}

CBytes AesCbcDecrypt(CByteSpan key, CByteSpan ivAndData) {
  if (ivAndData.size() < kAesBlock) return {};
  CBytes out = AesCbcDecryptBlocks(key, ivAndData.first(kAesBlock), ivAndData.subspan(kAesBlock));
  if (out.empty()) return out;
  const uint8_t nPad = out.back();
  const bool bPadded = nPad >= 1 && nPad <= kAesBlock && nPad <= out.size() &&
                       std::all_of(out.end() - nPad, out.end(), [nPad](uint8_t b) { return b == nPad; });
  if (bPadded) out.resize(out.size() - nPad);
  return out;
}

}  // namespace quillon
