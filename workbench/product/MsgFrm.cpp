#include "product/MsgFrm.h"

#include <QPushButton>

#include "localization/LangStrings.h"

namespace quillon {

namespace {
// Client width, message width and the close button's left edge.
constexpr int kClientWidth = 652;
constexpr int kLabelWidth = 560;
constexpr int kCloseLeft = 488;
}  // namespace

TMsgForm::TMsgForm(QWidget* owner, const QString& message, const QString& formSkin, const QString& helpFile)
    : TUlvoMsgForm(owner, {}, formSkin, helpFile) {
  SetFrame(kClientWidth, kLabelWidth, kCloseLeft);
  SetMessage(message);
  btnClose->setText(str::SCloseCaption);
}

}  // namespace quillon
