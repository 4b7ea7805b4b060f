#include "framework/UlvoMgfm.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QStyle>

#include "framework/UlvoShell.h"
#include "localization/LangStrings.h"
#include "localization/LayoutDirection.h"

namespace quillon {

namespace {
// Geometry of the framework's dialog.
constexpr int kIconSize = 32;
constexpr int kMessageLeft = 71;
constexpr int kMessageTop = 24;
constexpr int kLabelWidth = 546;
constexpr int kClientWidth = 638;
constexpr int kCloseWidth = 132;
constexpr int kCloseHeight = 30;
// Gap between the message and the button, and the rest of the frame.
constexpr int kButtonGap = 16;
constexpr int kFrameExtra = 80;
}  // namespace

TUlvoMsgForm::TUlvoMsgForm(QWidget* owner, const QString& message, const QString& formSkin,
                           const QString& helpFile)
    : QDialog(owner,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
      m_helpFile(helpFile) {
  setObjectName(QStringLiteral("MsgForm"));
  if (!formSkin.isEmpty()) setStyleSheet(formSkin);
  setWindowTitle(StandardResString(QStringLiteral("MSG_CAP_INFORMATION")));
  imgIcon = new QLabel(this);
  imgIcon->setGeometry(24, kMessageTop, kIconSize, kIconSize);
  imgIcon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(kIconSize, kIconSize));
  labMsg = new QLabel(this);
  labMsg->setObjectName(QStringLiteral("labMsg"));
  labMsg->setWordWrap(true);
  labMsg->setTextFormat(Qt::RichText);
  labMsg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  connect(labMsg, &QLabel::linkActivated, this, &TUlvoMsgForm::labMsgLinkClick);
  btnClose = new QPushButton(this);
  btnClose->setProperty("skinElement", QStringLiteral("button"));
  btnClose->setDefault(true);
  btnClose->setText(str::SCloseCaption);
  connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(help, &QShortcut::activated, this, &TUlvoMsgForm::FormHelp);
  SetFrame(kClientWidth, kLabelWidth, kClientWidth - kCloseWidth - 32);
  if (!message.isEmpty()) SetMessage(message);
}

QString TUlvoMsgForm::MessageHtml(const QString& message) {
  static const QRegularExpression open(QStringLiteral("(<a\\s[^>]*>)"),
                                       QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression close(QStringLiteral("</a\\s*>"),
                                        QRegularExpression::CaseInsensitiveOption);
  QString html = message;
  html.replace(open, QStringLiteral("\\1<b><u>")).replace(close, QStringLiteral("</u></b></a>"));
  return html;
}

void TUlvoMsgForm::SetMessage(const QString& message) {
  labMsg->setText(MessageHtml(message));
  FitToMessage();
}

void TUlvoMsgForm::SetFrame(int clientWidth, int labelWidth, int closeLeft) {
  const TMirroredLayout layout(this);
  labMsg->setGeometry(kMessageLeft, kMessageTop, labelWidth, labMsg->height());
  btnClose->setGeometry(closeLeft, btnClose->y(), kCloseWidth, kCloseHeight);
  setFixedWidth(clientWidth);
  FitToMessage();
}

void TUlvoMsgForm::FitToMessage() {
  const TMirroredLayout layout(this);
  labMsg->resize(labMsg->width(), std::max(kIconSize, labMsg->heightForWidth(labMsg->width())));
  btnClose->move(btnClose->x(), labMsg->y() + labMsg->height() + kButtonGap);
  setFixedHeight(labMsg->height() + btnClose->height() + kFrameExtra);
}

void TUlvoMsgForm::showEvent(QShowEvent* event) {
  FitToMessage();
  QDialog::showEvent(event);
}

void TUlvoMsgForm::labMsgLinkClick(const QString& link) { ShellOpen(link); }

void TUlvoMsgForm::FormHelp() {
  if (!m_helpFile.isEmpty()) ShellOpen(m_helpFile);
}

}  // namespace quillon
