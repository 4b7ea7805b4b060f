// TDownloadForm: downloads the installer while showing the bytes received so
// far, once it is on screen, and closes when the transfer is over. Abort (or
// Enter, or Esc) asks whether to abort; a Yes fails the transfer at its next
// progress report. TDownloadCallback carries the transfer's progress reports
// to the window.
#pragma once

#include <QPointer>
#include <QUrl>
#include <memory>

#include "update/UpdateDialog.h"

class QLabel;
class QPushButton;

namespace quillon {

class TDownloadForm;

class TDownloadCallback {
 public:
  explicit TDownloadCallback(TDownloadForm* downloadForm) : FDownloadForm(downloadForm) {}
  // False fails the transfer. Without a window every report lets it go on.
  bool OnProgress(qint64 received);

 private:
  QPointer<TDownloadForm> FDownloadForm;
};

class TDownloadForm final : public TUpdateDialog {
  Q_OBJECT
 public:
  // fileName must not exist yet; the transfer creates it.
  TDownloadForm(QWidget* owner, const QString& formSkin, const QString& helpFile, QUrl url, QString fileName);

  // Shows the progress text; false once an abort was asked for.
  bool UpdateProgress(qint64 progress);
  bool IsSuccess() const { return FIsSuccess; }
  // The abort question.
  void reject() override;

  QLabel* imgIcon;
  QLabel* labMsg;
  QPushButton* btnAbort;

 protected:
  void AfterShown() override;
  void Arrange() override;

 private:
  QUrl FURL;
  QString FFileName;
  bool FAbort = false;
  bool FIsSuccess = false;
  std::shared_ptr<TDownloadCallback> FDownloadCallback;
};

}  // namespace quillon
