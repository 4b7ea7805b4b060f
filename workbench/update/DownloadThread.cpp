#include "update/DownloadThread.h"

#include <QEventLoop>
#include <QFile>

#include "update/UrlDownload.h"

namespace quillon {

TDownloadThread::TDownloadThread(QUrl url, QString fileName)
    : FURL(std::move(url)), FFileName(std::move(fileName)) {}

void TDownloadThread::run() {
  QFile file(FFileName);
  FResult = file.open(QIODevice::WriteOnly | QIODevice::Truncate) && DownloadUrlToFile(FURL, file);
}

bool DownloadInBackground(const QUrl& url, const QString& fileName) {
  TDownloadThread thread(url, fileName);
  QEventLoop loop;
  // The worker's end reaches this thread as a queued call, so it cannot be missed.
  QObject::connect(&thread, &QThread::finished, &loop, &QEventLoop::quit);
  thread.start(QThread::TimeCriticalPriority);
  loop.exec();
  thread.requestInterruption();
  thread.wait();
  return thread.GetResult();
}

}  // namespace quillon
