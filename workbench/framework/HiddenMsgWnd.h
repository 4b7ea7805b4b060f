// The hidden message object: a second way to deliver engine codes, as events
// whose type is the code. The stop query cannot be answered this way.
#pragma once

#include <QEvent>
#include <QObject>

namespace quillon {

class TUlvoMainForm;

// An engine code with its payload; the payload must outlive the delivery.
class TEngineMessageEvent : public QEvent {
 public:
  TEngineMessageEvent(int code, const void* payload)
      : QEvent(static_cast<QEvent::Type>(code)), m_payload(payload) {}
  const void* Payload() const { return m_payload; }

 private:
  const void* m_payload;
};

class THiddenMsgWnd : public QObject {
  Q_OBJECT
 public:
  explicit THiddenMsgWnd(TUlvoMainForm* form) : m_form(form) {}
  bool event(QEvent* event) override;

 private:
  TUlvoMainForm* m_form;
};

}  // namespace quillon
