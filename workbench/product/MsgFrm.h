// The result dialog of the product: the framework dialog, wider.
#pragma once

#include "framework/UlvoMgfm.h"

namespace quillon {

class TMsgForm : public TUlvoMsgForm {
  Q_OBJECT
 public:
  TMsgForm(QWidget* owner, const QString& message, const QString& formSkin, const QString& helpFile = {});
};

}  // namespace quillon
