#include "framework/HiddenMsgWnd.h"

#include "framework/UlvoMain.h"

namespace quillon {

bool THiddenMsgWnd::event(QEvent* event) {
  if (auto* message = dynamic_cast<TEngineMessageEvent*>(event)) {
    bool handled = false;
    m_form->DispatchEngineMessage(message->type(), message->Payload(), handled);
    if (handled) return true;
  }
  return QObject::event(event);
}

}  // namespace quillon
