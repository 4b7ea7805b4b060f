// Verification of a downloaded installer: a detached Ed25519 signature over
// the whole file, checked against the public key built into the program.
#pragma once

#include <QByteArray>
#include <QString>

namespace quillon {

// True exactly when the file can be read and signatureBase64 is a valid
// signature of its bytes by publicKey. An empty key, an empty or malformed
// signature, or a changed file all give false.
bool VerifyFileSignature(const QString& path, const QString& signatureBase64, const QByteArray& publicKey);

}  // namespace quillon
