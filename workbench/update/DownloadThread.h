// The background download: a worker thread fetches a URL into a file while
// the user-interface thread keeps processing events, so the window on screen
// stays painted and its buttons are handled re-entrantly during the wait.
#pragma once

#include <QString>
#include <QThread>
#include <QUrl>

namespace quillon {

class TDownloadThread final : public QThread {
 public:
  TDownloadThread(QUrl url, QString fileName);
  // Read only after the thread has finished.
  bool GetResult() const { return FResult; }

 protected:
  void run() override;

 private:
  // The worker touches nothing but these fields and the target file.
  QUrl FURL;
  QString FFileName;
  bool FResult = false;
};

// Downloads url into the existing file fileName on a worker thread and
// processes this thread's events until it is over; returns its result.
bool DownloadInBackground(const QUrl& url, const QString& fileName);

}  // namespace quillon
