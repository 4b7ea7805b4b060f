// The signed manifest of an update: which product and version the offered
// installer is, its file name and its SHA-256. The information file carries
// it beside the installer's URL; the Ed25519 signature covers the manifest's
// bytes, so that the version offered, the installer's name and its content
// all come from whoever holds the build's key - an older signed installer
// cannot be offered as newer, and no other file is started.
//
// The manifest: UTF-8 lines "key=value", in any order, each key once:
//   product=Quillon PDF Repair
//   version=2.1.0.3
//   file=quillon-setup-2.1.0.3.run
//   sha256=<64 hexadecimal digits>
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class QUrl;

namespace quillon {

struct TUpdateManifest {
  QString product;
  QString version;
  QString fileName;
  QByteArray sha256;  // the 32 bytes of the digest
};

// The manifest when signatureBase64 is a valid signature of the bytes that
// manifestBase64 encodes by publicKey and those bytes hold every key above
// exactly once, well formed; nothing otherwise (an empty key included).
std::optional<TUpdateManifest> VerifyManifest(const QString& manifestBase64, const QString& signatureBase64,
                                              const QByteArray& publicKey);

// Whether the manifest offers the update that the information file names:
// this product, a version newer than ownVersion and equal to newVersion, and
// the installer file that installerUrl downloads.
bool ManifestOffers(const TUpdateManifest& manifest, const QString& productName, const QString& ownVersion,
                    const QString& newVersion, const QUrl& installerUrl);

// Whether the file can be read and its SHA-256 is sha256.
bool FileHasSha256(const QString& path, const QByteArray& sha256);

}  // namespace quillon
