#include "testsupport/ModalDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace quillon {

namespace {
constexpr int kLookEveryMs = 5;
}  // namespace

TModalDialogs::TModalDialogs() : m_timer(new QTimer(this)) {
  connect(m_timer, &QTimer::timeout, this, &TModalDialogs::Look);
  m_timer->start(kLookEveryMs);
}

void TModalDialogs::Look() {
  auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
  if (!dialog || dialog == m_inHandler) return;
  if (!m_handle) {
    dialog->reject();
    return;
  }
  // Run outside this timer's slot, so that the timer also reaches a dialog the handler opens.
  m_inHandler = dialog;
  QTimer::singleShot(0, dialog, [this, dialog, handle = std::exchange(m_handle, {})] {
    ++m_handled;
    handle(dialog);
    dialog->reject();
    m_inHandler = nullptr;
  });
}

}  // namespace quillon
