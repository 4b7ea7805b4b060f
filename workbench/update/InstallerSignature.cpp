#include "update/InstallerSignature.h"

#include <sodium.h>

#include <QFile>

namespace quillon {

bool VerifyFileSignature(const QString& path, const QString& signatureBase64, const QByteArray& publicKey) {
  if (sodium_init() < 0) return false;
  if (publicKey.size() != crypto_sign_PUBLICKEYBYTES) return false;
  const auto result =
      QByteArray::fromBase64Encoding(signatureBase64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  const QByteArray& signature = result.decoded;
  if (!result || signature.size() != crypto_sign_BYTES) return false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray content = file.readAll();
  if (file.error() != QFileDevice::NoError) return false;
  return crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.constData()),
                                     reinterpret_cast<const unsigned char*>(content.constData()),
                                     static_cast<unsigned long long>(content.size()),
                                     reinterpret_cast<const unsigned char*>(publicKey.constData())) == 0;
}

}  // namespace quillon
