#include "update/DownloadForm.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>

#include "framework/UlvoMsgService.h"
#include "localization/LangStrings.h"
#include "localization/TextFormat.h"
#include "update/UrlDownload.h"

namespace quillon {

namespace {
// Width of the message.
constexpr int kMessageWidth = 420;
constexpr int kClientWidth = kUpdateMessageLeft + kMessageWidth + kUpdateMargin;
}  // namespace

bool TDownloadCallback::OnProgress(qint64 received) {
  return FDownloadForm.isNull() || FDownloadForm->UpdateProgress(received);
}

TDownloadForm::TDownloadForm(QWidget* owner, const QString& formSkin, const QString& helpFile, QUrl url,
                             QString fileName)
    : TUpdateDialog(owner, formSkin, helpFile),
      FURL(std::move(url)),
      FFileName(std::move(fileName)),
      FDownloadCallback(std::make_shared<TDownloadCallback>(this)) {
  setObjectName(QStringLiteral("DownloadForm"));
  setWindowTitle(str::SDownloadFormTitle);
  imgIcon = CreateInfoIcon();
  labMsg = CreateHtmlLabel(QStringLiteral("labMsg"), kUpdateMessageLeft, kUpdateMargin, kMessageWidth);
  btnAbort = new QPushButton(str::SAbortCaption, this);
  btnAbort->setObjectName(QStringLiteral("btnAbort"));
  btnAbort->setProperty("skinElement", QStringLiteral("button"));
  btnAbort->setDefault(true);
  connect(btnAbort, &QPushButton::clicked, this, &TDownloadForm::reject);
  UpdateProgress(0);
}

bool TDownloadForm::UpdateProgress(qint64 progress) {
  // The URL comes from the server: escaped, it can only ever be text.
  const QString url = FURL.toDisplayString().toHtmlEscaped();
  const QString text = FormatText(str::SDownloadProgress, {url, progress});
  if (labMsg->text() != text) {
    labMsg->setText(text);
    Arrange();
  }
  return !FAbort;
}

void TDownloadForm::reject() {
  if (ShowMessage(this, TMsgType::Information, str::SAbortDownloadPrompt, TMsgButton::Yes | TMsgButton::No) ==
      TMsgButton::Yes)
    FAbort = true;
}

void TDownloadForm::AfterShown() {
  QFile file(FFileName);
  // A name that appeared since it was chosen, a link included, is never written through.
  if (file.open(QIODevice::NewOnly)) {
    const std::shared_ptr<TDownloadCallback> callback = FDownloadCallback;
    FIsSuccess =
        DownloadUrlToFile(FURL, file, [callback](qint64 received) { return callback->OnProgress(received); });
    if (!FIsSuccess) file.remove();
  }
  done(FIsSuccess ? Accepted : Rejected);
}

void TDownloadForm::Arrange() {
  SetLabelText(labMsg, labMsg->text());
  const int top =
      std::max(labMsg->y() + labMsg->height(), imgIcon->y() + imgIcon->height()) + kUpdateButtonGap;
  btnAbort->setGeometry(kClientWidth - kUpdateMargin - kUpdateButtonWidth, top, kUpdateButtonWidth,
                        kUpdateButtonHeight);
  setFixedSize(kClientWidth, top + kUpdateButtonHeight + kUpdateMargin);
}

}  // namespace quillon
