// The message service: every message box of the program is asked through
// it. The default service shows a modal box styled by the dialog skin, with
// the captions and button texts of the standard texts; tests install a
// scripted answerer instead.
#pragma once

#include <QFlags>
#include <QString>

class QWidget;

namespace quillon {

enum class TMsgType { Warning, Error, Information, Confirmation };

enum class TMsgButton {
  None = 0,
  Yes = 1 << 0,
  No = 1 << 1,
  OK = 1 << 2,
  Cancel = 1 << 3,
  NoToAll = 1 << 4,
  YesToAll = 1 << 5,
};
Q_DECLARE_FLAGS(TMsgButtons, TMsgButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(TMsgButtons)

class TUlvoMessageService {
 public:
  virtual ~TUlvoMessageService() = default;
  // Shows the message modally and returns the button that closed it.
  virtual TMsgButton Ask(QWidget* parent, TMsgType type, const QString& text, TMsgButtons buttons) = 0;
};

// The service in use; the default box until another is installed.
TUlvoMessageService& MessageService();
// Installs a service (not owned); null restores the default box.
void SetMessageService(TUlvoMessageService* service);

// Shorthand for MessageService().Ask.
TMsgButton ShowMessage(QWidget* parent, TMsgType type, const QString& text, TMsgButtons buttons);

}  // namespace quillon
