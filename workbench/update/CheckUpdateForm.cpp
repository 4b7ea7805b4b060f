#include "update/CheckUpdateForm.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include "localization/LangStrings.h"
#include "update/WebUpdate.h"

namespace quillon {

namespace {
// Width of the message.
constexpr int kMessageWidth = 400;
constexpr int kClientWidth = kUpdateMessageLeft + kMessageWidth + kUpdateMargin;
}  // namespace

TCheckUpdateForm::TCheckUpdateForm(QWidget* owner, const TUpdateOptions& options)
    : TUpdateDialog(owner, options.formSkin, options.helpFile),
      FWebUpdate(std::make_unique<TWebUpdate>(this, options)) {
  setObjectName(QStringLiteral("CheckUpdateForm"));
  setWindowTitle(str::SCheckUpdateFormTitle);
  imgIcon = CreateInfoIcon();
  labMsg = CreateHtmlLabel(QStringLiteral("labMsg"), kUpdateMessageLeft, kUpdateMargin, kMessageWidth);
  labMsg->setText(str::SCheckUpdatePrompt);
  btnClose = new QPushButton(str::SCloseCaption, this);
  btnClose->setObjectName(QStringLiteral("btnClose"));
  btnClose->setProperty("skinElement", QStringLiteral("button"));
  btnClose->setDefault(true);
  connect(btnClose, &QPushButton::clicked, this, &TCheckUpdateForm::reject);
  Arrange();
}

TCheckUpdateForm::~TCheckUpdateForm() = default;

void TCheckUpdateForm::Arrange() {
  SetLabelText(labMsg, labMsg->text());
  const int top =
      std::max(labMsg->y() + labMsg->height(), imgIcon->y() + imgIcon->height()) + kUpdateButtonGap;
  btnClose->setGeometry(kClientWidth - kUpdateMargin - kUpdateButtonWidth, top, kUpdateButtonWidth,
                        kUpdateButtonHeight);
  setFixedSize(kClientWidth, top + kUpdateButtonHeight + kUpdateMargin);
}

void TCheckUpdateForm::reject() {
  // The window closes by itself when the running check is over.
  if (!FInCheck) TUpdateDialog::reject();
}

void TCheckUpdateForm::AfterShown() {
  QCoreApplication::processEvents();
  FInCheck = true;
  const bool over = FWebUpdate->CheckUpdate();
  FInCheck = false;
  if (over) accept();
}

}  // namespace quillon
