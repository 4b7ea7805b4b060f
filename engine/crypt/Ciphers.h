// The ciphers and hashes of the standard security handler, over Nettle:
// MD5, SHA-256/384/512, RC4 and AES in CBC mode. Every function works on
// byte vectors and keeps no state between calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace quillon {

using CBytes = std::vector<uint8_t>;
using CByteSpan = std::span<const uint8_t>;

// The AES block, and the length of the initialisation vector that starts
// every AES-encrypted string and stream.
inline constexpr size_t kAesBlock = 16;

// The digest of the parts, one after the other.
CBytes Md5(std::initializer_list<CByteSpan> parts);
// nBits: 256, 384 or 512.
CBytes Sha2(unsigned nBits, std::initializer_list<CByteSpan> parts);

// RC4 is its own inverse.
CBytes Rc4(CByteSpan key, CByteSpan data);

// key: 16 or 32 bytes. With bPad the data is padded to whole blocks first
// (each pad byte holds the pad's length, 1 to 16); without, data must be
// whole blocks.
CBytes AesCbcEncrypt(CByteSpan key, CByteSpan iv, CByteSpan data, bool bPad);
// The blocks after the initialisation vector that heads ivAndData, decrypted,
// with the padding removed when it is well-formed. Damage keeps what
// decrypts: a last incomplete block is left out, bad padding stays in, and
// data shorter than the vector gives nothing.
CBytes AesCbcDecrypt(CByteSpan key, CByteSpan ivAndData);
// Whole blocks under a given vector, without padding.
CBytes AesCbcDecryptBlocks(CByteSpan key, CByteSpan iv, CByteSpan data);

}  // namespace quillon
