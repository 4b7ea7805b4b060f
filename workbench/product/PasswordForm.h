// TPasswordForm: asks for the password of an encrypted document that the
// engine cannot open with the empty one - the file's name, a masked box, OK
// and Cancel; after a password that did not open the file it says so.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>

#include "quillon/RepairApi.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace quillon {

class TPasswordForm : public QDialog {
  Q_OBJECT
 public:
  // fileName: the bare name of the file; retry: a password was refused before.
  TPasswordForm(QWidget* owner, const QString& fileName, bool retry);
  QString Password() const;

  QLabel* labRetry;
  QLabel* labPrompt;
  QLabel* labPassword;
  QLineEdit* txtPassword;
  QPushButton* btnOK;
  QPushButton* btnCancel;
};

// Who answers the engine's password questions: the dialog, or a test's
// script. attempt: 1 for the first question. Nothing means Cancel.
using TPasswordAsker =
    std::function<std::optional<QString>(QWidget* owner, const QString& fileName, int attempt)>;
// Installs an asker; an empty one restores the dialog.
void SetPasswordAsker(TPasswordAsker asker);

// Answers CB_QUERY_PASSWORD for the file being repaired: asks, and writes
// the password as UTF-8 into the query's buffer. Returns its length, 0 for
// none (Cancel, or a password longer than the buffer). given receives what
// went into the buffer, empty for none.
int32_t AnswerPasswordQuery(QWidget* owner, const QString& source, const RepairPasswordQuery& query,
                            QByteArray& given);

}  // namespace quillon
