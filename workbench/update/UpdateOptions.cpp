#include "update/UpdateOptions.h"

#include <QCoreApplication>
#include <QMetaObject>

#include "framework/UlvoSkin.h"
#include "localization/ProductSite.h"

namespace quillon {

namespace {
// Path of the update information file on the update host.
constexpr char kInfoPath[] = "/update/quillon/quillon.inf";

// The build's update host; empty means the product site's host.
QString UpdateHost() {
  const QString configured = QStringLiteral(QUILLON_UPDATE_HOST);
  return configured.isEmpty() ? kProductHost : configured;
}
}  // namespace

TUpdateOptions DefaultUpdateOptions(const QString& ownVersion) {
  TUpdateOptions options;
  options.infoUrl = QUrl(QStringLiteral("https://") + UpdateHost() + QLatin1String(kInfoPath));
  options.publicKey = QByteArray::fromBase64(QByteArrayLiteral(QUILLON_UPDATE_PUBLIC_KEY));
  options.productName = QStringLiteral(QUILLON_PRODUCT_NAME);
  options.ownVersion = ownVersion;
  options.formSkin = DialogSkin();
  // Queued: when it runs the update windows have closed, so none of them can refuse
  // the request that every window close.
  options.requestTerminate = [] {
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
  };
  return options;
}

bool IsPermittedDownloadUrl(const QUrl& url) {
  if (!url.isValid()) return false;
  const QString scheme = url.scheme().toLower();
  if (scheme == QLatin1String("https")) return !url.host().isEmpty();
  const QString host = url.host().toLower();
  const bool loopback = host == QLatin1String("127.0.0.1") || host == QLatin1String("::1") ||
                        host == QLatin1String("localhost");
  return scheme == QLatin1String("http") && loopback;
}

}  // namespace quillon
