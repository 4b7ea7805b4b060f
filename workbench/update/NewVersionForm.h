// TNewVersionForm: announces the offered version, shows what is new in it as
// plain text and asks whether to upgrade. Accepted means Yes.
#pragma once

#include <QStringList>

#include "update/UpdateDialog.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace quillon {

class TNewVersionForm final : public TUpdateDialog {
  Q_OBJECT
 public:
  // newVersion is the offered version as the information file gives it; it
  // is shown as text, with "," read as ".".
  TNewVersionForm(QWidget* owner, const QString& formSkin, const QString& helpFile,
                  const QString& newVersion);

  // Shows the lines as plain text, or the no-information text when there are none.
  void SetWhatsNew(const QStringList& lines);

  QLabel* labNewVersionPrompt;
  QPlainTextEdit* txtWhatsNew;
  QLabel* labUpgradePrompt;
  QPushButton* btnYes;
  QPushButton* btnNo;

 protected:
  void Arrange() override;
};

}  // namespace quillon
