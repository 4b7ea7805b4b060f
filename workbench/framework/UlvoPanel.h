// A plain panel without bevel. Transparent shows the parent's background
// through it; otherwise it fills its area with its skin colour.
#pragma once

#include <QFrame>

namespace quillon {

class TUlvoPanel : public QFrame {
  Q_OBJECT
 public:
  explicit TUlvoPanel(QWidget* parent = nullptr, const QString& skinElement = {});
  void SetTransparent(bool transparent);
};

}  // namespace quillon
