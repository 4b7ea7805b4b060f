#include "framework/UlvoPanel.h"

#include <QVariant>

namespace quillon {

TUlvoPanel::TUlvoPanel(QWidget* parent, const QString& skinElement) : QFrame(parent) {
  setFrameShape(QFrame::NoFrame);
  if (!skinElement.isEmpty()) setProperty("skinElement", skinElement);
  SetTransparent(skinElement.isEmpty());
}

void TUlvoPanel::SetTransparent(bool transparent) {
  setAttribute(Qt::WA_StyledBackground, !transparent);
  setAutoFillBackground(!transparent);
}

}  // namespace quillon
