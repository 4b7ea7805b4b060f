#include "update/UrlDownload.h"

#include <QEventLoop>
#include <QFileDevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "update/UpdateOptions.h"

namespace quillon {

namespace {
// A transfer that receives nothing for this long fails, so a silent server
// cannot hold the update windows open forever.
constexpr int kTransferTimeoutMs = 30000;
// The HTTP success statuses.
constexpr int kFirstSuccessStatus = 200;
constexpr int kLastSuccessStatus = 299;
}  // namespace

bool DownloadUrlToFile(const QUrl& url, QFileDevice& target, const TProgressReport& progress) {
  if (!IsPermittedDownloadUrl(url)) return false;
  QNetworkAccessManager manager;
  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
  request.setTransferTimeout(kTransferTimeoutMs);
  QNetworkReply* reply = manager.get(request);
  bool failed = false;
  const auto fail = [&] {
    failed = true;
    reply->abort();
  };
  QObject::connect(reply, &QNetworkReply::redirected, reply, [&](const QUrl& next) {
    if (IsPermittedDownloadUrl(next))
      emit reply->redirectAllowed();
    else
      fail();
  });
  QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
    if (target.write(reply->readAll()) < 0) fail();
  });
  QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [&](qint64 received, qint64) {
    if (!failed && progress && !progress(received)) fail();
  });
  QEventLoop loop;
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  if (!reply->isFinished()) loop.exec();
  if (!failed && target.write(reply->readAll()) < 0) failed = true;
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const bool complete = reply->error() == QNetworkReply::NoError && status >= kFirstSuccessStatus &&
                        status <= kLastSuccessStatus;
  return !failed && complete && target.flush();
}

}  // namespace quillon
