// TModalDialogs: takes the modal dialogs that a test makes the program open.
// The next one goes to a handler, which may look at it and wait inside it;
// the dialog is closed (rejected) when the handler returns, even when a
// check in it failed, so that a test never hangs on an open dialog. Every
// other modal dialog is closed at once.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QDialog;
class QTimer;

namespace quillon {

class TModalDialogs : public QObject {
  Q_OBJECT
 public:
  TModalDialogs();

  void OnNext(std::function<void(QDialog*)> handle) { m_handle = std::move(handle); }
  // Dialogs given to a handler so far.
  int Handled() const { return m_handled; }

 private:
  void Look();

  QTimer* m_timer;
  std::function<void(QDialog*)> m_handle;
  QPointer<QDialog> m_inHandler;
  int m_handled = 0;
};

}  // namespace quillon
