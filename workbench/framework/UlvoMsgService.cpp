#include "framework/UlvoMsgService.h"

#include <QMessageBox>
#include <QPushButton>
#include <map>

#include "framework/UlvoSkin.h"
#include "localization/LangStrings.h"

namespace quillon {

namespace {

struct TButtonInfo {
  TMsgButton button;
  const char* textName;
  QMessageBox::ButtonRole role;
};

constexpr TButtonInfo kButtons[] = {
    {TMsgButton::Yes, "MSG_BTN_YES", QMessageBox::YesRole},
    {TMsgButton::YesToAll, "MSG_BTN_YESTOALL", QMessageBox::YesRole},
    {TMsgButton::No, "MSG_BTN_NO", QMessageBox::NoRole},
    {TMsgButton::NoToAll, "MSG_BTN_NOTOALL", QMessageBox::NoRole},
    {TMsgButton::OK, "MSG_BTN_OK", QMessageBox::AcceptRole},
    {TMsgButton::Cancel, "MSG_BTN_CANCEL", QMessageBox::RejectRole},
};

// A message box that opens centred over its parent's window, also when that
// window has only just been shown (as for a message of the command line).
class TCentredMessageBox final : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    if (const QWidget* parent = parentWidget()) {
      const QRect over = parent->window()->geometry();
      move(over.center() - QPoint(width() / 2, height() / 2));
    }
  }
};

class TSkinMessageBox final : public TUlvoMessageService {
 public:
  TMsgButton Ask(QWidget* parent, TMsgType type, const QString& text, TMsgButtons buttons) override {
    TCentredMessageBox box(parent);
    box.setStyleSheet(DialogSkin());
    switch (type) {
      case TMsgType::Warning:
        box.setIcon(QMessageBox::Warning);
        box.setWindowTitle(StandardResString(QStringLiteral("MSG_CAP_WARNING")));
        break;
      case TMsgType::Error:
        box.setIcon(QMessageBox::Critical);
        box.setWindowTitle(StandardResString(QStringLiteral("MSG_CAP_ERROR")));
        break;
      case TMsgType::Information:
        box.setIcon(QMessageBox::Information);
        box.setWindowTitle(StandardResString(QStringLiteral("MSG_CAP_INFORMATION")));
        break;
      case TMsgType::Confirmation:
        box.setIcon(QMessageBox::Question);
        box.setWindowTitle(StandardResString(QStringLiteral("MSG_CAP_CONFIRM")));
        break;
    }
    // Messages are text: a file name that looks like markup shows as it is.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    std::map<QAbstractButton*, TMsgButton> answers;
    for (const TButtonInfo& info : kButtons) {
      if (!buttons.testFlag(info.button)) continue;
      QPushButton* button = box.addButton(StandardResString(QString::fromLatin1(info.textName)), info.role);
      answers[button] = info.button;
    }
    box.exec();
    const auto found = answers.find(box.clickedButton());
    return found == answers.end() ? TMsgButton::Cancel : found->second;
  }
};

TSkinMessageBox g_defaultService;
TUlvoMessageService* g_service = &g_defaultService;

}  // namespace

TUlvoMessageService& MessageService() { return *g_service; }

void SetMessageService(TUlvoMessageService* service) { g_service = service ? service : &g_defaultService; }

TMsgButton ShowMessage(QWidget* parent, TMsgType type, const QString& text, TMsgButtons buttons) {
  return MessageService().Ask(parent, type, text, buttons);
}

}  // namespace quillon
