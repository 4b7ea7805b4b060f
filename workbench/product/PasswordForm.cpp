#include "product/PasswordForm.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "framework/FileNames.h"
#include "framework/UlvoSkin.h"
#include "localization/LangStrings.h"
#include "localization/TextFormat.h"

namespace quillon {

namespace {

// The width of the prompt, which wraps long file names.
constexpr int kPromptWidth = 420;

TPasswordAsker& Asker() {
  static TPasswordAsker asker;
  return asker;
}

std::optional<QString> AskWithDialog(QWidget* owner, const QString& fileName, int attempt) {
  TPasswordForm form(owner, fileName, attempt > 1);
  if (form.exec() != QDialog::Accepted) return std::nullopt;
  return form.Password();
}

// Overwrites a text that held a password before it is freed.
void Wipe(QString& text) {
  text.fill(u'\0');
  text.clear();
}
void Wipe(QByteArray& bytes) {
  bytes.fill('\0');
  bytes.clear();
}

}  // namespace

TPasswordForm::TPasswordForm(QWidget* owner, const QString& fileName, bool retry)
    : QDialog(owner,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint) {
  setObjectName(QStringLiteral("PasswordForm"));
  setStyleSheet(DialogSkin());
  setWindowTitle(str::SPasswordFormTitle);

  labRetry = new QLabel(str::SPasswordRetry, this);
  labRetry->setObjectName(QStringLiteral("labRetry"));
  labRetry->setWordWrap(true);
  QFont bold = labRetry->font();
  bold.setBold(true);
  labRetry->setFont(bold);
  labRetry->setVisible(retry);
  labPrompt = new QLabel(FormatText(str::SPasswordPrompt, {fileName}), this);
  labPrompt->setTextFormat(Qt::PlainText);  // a name like "<b>x</b>.pdf" is shown as it is
  labPrompt->setWordWrap(true);
  labPrompt->setFixedWidth(kPromptWidth);
  labPassword = new QLabel(str::SPasswordLabel, this);
  txtPassword = new QLineEdit(this);
  txtPassword->setEchoMode(QLineEdit::Password);
  // The masked text is never handed to the clipboard or an input method.
  txtPassword->setAttribute(Qt::WA_InputMethodEnabled, false);
  labPassword->setBuddy(txtPassword);

  auto* buttons = new QDialogButtonBox(this);
  btnOK = buttons->addButton(StandardResString(QStringLiteral("MSG_BTN_OK")), QDialogButtonBox::AcceptRole);
  btnCancel =
      buttons->addButton(StandardResString(QStringLiteral("MSG_BTN_CANCEL")), QDialogButtonBox::RejectRole);
  for (QPushButton* button : {btnOK, btnCancel}) button->setProperty("skinElement", QStringLiteral("button"));
  btnOK->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* passwordRow = new QHBoxLayout;
  passwordRow->addWidget(labPassword);
  passwordRow->addWidget(txtPassword, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(labRetry);
  layout->addWidget(labPrompt);
  layout->addLayout(passwordRow);
  layout->addWidget(buttons);
  txtPassword->setFocus();
}

QString TPasswordForm::Password() const { return txtPassword->text(); }

void SetPasswordAsker(TPasswordAsker asker) { Asker() = std::move(asker); }

int32_t AnswerPasswordQuery(QWidget* owner, const QString& source, const RepairPasswordQuery& query,
                            QByteArray& given) {
  // The password given before did not open the document.
  Wipe(given);
  const int attempt = static_cast<int>(query.attempt);
  std::optional<QString> password = Asker() ? Asker()(owner, ExtractFileName(source), attempt)
                                            : AskWithDialog(owner, ExtractFileName(source), attempt);
  if (!password) return 0;
  QByteArray utf8 = password->toUtf8();
  Wipe(*password);
  const auto length = static_cast<uint32_t>(utf8.size());
  if (length == 0 || length > query.capacity) {
    Wipe(utf8);
    return 0;
  }
  std::copy(utf8.cbegin(), utf8.cend(), query.buffer);
  given = std::move(utf8);
  return static_cast<int32_t>(length);
}

}  // namespace quillon
