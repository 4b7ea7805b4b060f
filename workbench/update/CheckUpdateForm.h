// TCheckUpdateForm: the small modal window that asks the user to wait while
// the update check runs. It owns the check's logic (TWebUpdate), starts it
// once it is on screen and closes when the check is over; Close and Esc do
// not interrupt a running check.
#pragma once

#include <memory>

#include "update/UpdateDialog.h"
#include "update/UpdateOptions.h"

class QLabel;
class QPushButton;

namespace quillon {

class TWebUpdate;

class TCheckUpdateForm final : public TUpdateDialog {
  Q_OBJECT
 public:
  TCheckUpdateForm(QWidget* owner, const TUpdateOptions& options);
  ~TCheckUpdateForm() override;

  void reject() override;

  QLabel* imgIcon;
  QLabel* labMsg;
  QPushButton* btnClose;

 protected:
  void AfterShown() override;
  void Arrange() override;

 private:
  std::unique_ptr<TWebUpdate> FWebUpdate;
  bool FInCheck = false;
};

}  // namespace quillon
