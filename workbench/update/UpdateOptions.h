// What the update check is told by its creator: where to look, which key an
// installer must be signed with, the program's own version, and the look and
// help of its windows. Tests point it at a server of their own.
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>

namespace quillon {

struct TUpdateOptions {
  QUrl infoUrl;          // the update information file
  QByteArray publicKey;  // raw Ed25519 public key of the manifests; empty: no update is offered
  QString productName;   // the product a manifest must name
  QString ownVersion;    // this program's version, "a.b.c.d"; empty: never an update
  QString formSkin;      // style sheet of the update windows
  QString helpFile;      // opened by F1 in the update windows; empty: none
  std::function<void()> requestTerminate;  // asked after the installer has started
};

// The built-in options: "https://" + the update host + the information path,
// the public key and the product name of the build, the dialog skin, and a terminate request that
// ends the program through its normal shutdown once the event loop regains
// control.
TUpdateOptions DefaultUpdateOptions(const QString& ownVersion);

// Downloads go over https only, or over http to a loopback host
// (127.0.0.1, ::1, localhost).
bool IsPermittedDownloadUrl(const QUrl& url);

}  // namespace quillon
