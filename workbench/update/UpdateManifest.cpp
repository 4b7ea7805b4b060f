#include "update/UpdateManifest.h"

#include <sodium.h>

#include <QCryptographicHash>
#include <QFile>
#include <QMap>
#include <QStringList>
#include <QUrl>

#include "update/UpdateVersion.h"

namespace quillon {

namespace {
constexpr qsizetype kSha256Bytes = 32;

std::optional<QByteArray> DecodeBase64(const QString& text) {
  auto result = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  if (!result) return std::nullopt;
  return result.decoded;
}

bool VerifySignature(const QByteArray& message, const QByteArray& signature, const QByteArray& publicKey) {
  if (sodium_init() < 0) return false;
  if (publicKey.size() != crypto_sign_PUBLICKEYBYTES || signature.size() != crypto_sign_BYTES) return false;
  return crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.constData()),
                                     reinterpret_cast<const unsigned char*>(message.constData()),
                                     static_cast<unsigned long long>(message.size()),
                                     reinterpret_cast<const unsigned char*>(publicKey.constData())) == 0;
}

// "key=value" lines; nothing when a line has no "=" or a key comes twice.
std::optional<QMap<QString, QString>> ParseLines(const QByteArray& text) {
  QMap<QString, QString> values;
  for (const QString& line : QString::fromUtf8(text).split(u'\n', Qt::SkipEmptyParts)) {
    const qsizetype equals = line.indexOf(u'=');
    if (equals <= 0) return std::nullopt;
    const QString key = line.left(equals);
    if (values.contains(key)) return std::nullopt;
    values.insert(key, line.mid(equals + 1));
  }
  return values;
}
}  // namespace

std::optional<TUpdateManifest> VerifyManifest(const QString& manifestBase64, const QString& signatureBase64,
                                              const QByteArray& publicKey) {
  const std::optional<QByteArray> manifest = DecodeBase64(manifestBase64);
  const std::optional<QByteArray> signature = DecodeBase64(signatureBase64);
  if (!manifest || !signature || !VerifySignature(*manifest, *signature, publicKey)) return std::nullopt;
  const std::optional<QMap<QString, QString>> values = ParseLines(*manifest);
  if (!values) return std::nullopt;
  const QString hex = values->value(QStringLiteral("sha256"));
  const QByteArray sha256 = QByteArray::fromHex(hex.toLatin1());
  TUpdateManifest result{values->value(QStringLiteral("product")), values->value(QStringLiteral("version")),
                         values->value(QStringLiteral("file")), sha256};
  if (result.product.isEmpty() || result.version.isEmpty() || result.fileName.isEmpty() ||
      hex.size() != 2 * kSha256Bytes || sha256.size() != kSha256Bytes ||
      sha256.toHex() != hex.toLower().toLatin1())
    return std::nullopt;
  return result;
}

bool ManifestOffers(const TUpdateManifest& manifest, const QString& productName, const QString& ownVersion,
                    const QString& newVersion, const QUrl& installerUrl) {
  const std::uint64_t version = ParseVersion(manifest.version);
  return manifest.product == productName && IsNewerVersion(version, ParseVersion(ownVersion)) &&
         version == ParseVersion(newVersion) && manifest.fileName == installerUrl.fileName();
}

bool FileHasSha256(const QString& path, const QByteArray& sha256) {
  QFile file(path);
  QCryptographicHash hash(QCryptographicHash::Sha256);
  if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file)) return false;
  return hash.result() == sha256;
}

}  // namespace quillon
