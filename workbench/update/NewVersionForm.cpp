#include "update/NewVersionForm.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "localization/LangStrings.h"
#include "localization/TextFormat.h"

namespace quillon {

namespace {
// Width of the prompts and of the what's-new box, and the box's height.
constexpr int kContentWidth = 645;
constexpr int kWhatsNewHeight = 330;
constexpr int kClientWidth = kUpdateMargin + kContentWidth + kUpdateMargin;
// Gap between the prompts and the box, and between the two buttons.
constexpr int kTextGap = 10;
constexpr int kButtonSpacing = 12;
}  // namespace

TNewVersionForm::TNewVersionForm(QWidget* owner, const QString& formSkin, const QString& helpFile,
                                 const QString& newVersion)
    : TUpdateDialog(owner, formSkin, helpFile) {
  setObjectName(QStringLiteral("NewVersionForm"));
  setWindowTitle(str::SNewVersionFormTitle);
  labNewVersionPrompt =
      CreateHtmlLabel(QStringLiteral("labNewVersionPrompt"), kUpdateMargin, kUpdateMargin, kContentWidth);
  // The version comes from the server: escaped, it can only ever be text.
  QString shown = newVersion;
  shown.replace(u',', u'.');
  labNewVersionPrompt->setText(FormatText(str::SNewVersionAvailablePrompt, {shown.toHtmlEscaped()}));
  txtWhatsNew = new QPlainTextEdit(this);
  txtWhatsNew->setObjectName(QStringLiteral("txtWhatsNew"));
  txtWhatsNew->setReadOnly(true);
  txtWhatsNew->setLineWrapMode(QPlainTextEdit::NoWrap);
  txtWhatsNew->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtWhatsNew->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  labUpgradePrompt = CreateHtmlLabel(QStringLiteral("labUpgradePrompt"), kUpdateMargin, 0, kContentWidth);
  labUpgradePrompt->setText(str::SUpgradePrompt);
  btnYes = new QPushButton(str::SYesCaption, this);
  btnYes->setObjectName(QStringLiteral("btnYes"));
  btnYes->setDefault(true);
  connect(btnYes, &QPushButton::clicked, this, &QDialog::accept);
  btnNo = new QPushButton(str::SNoCaption, this);
  btnNo->setObjectName(QStringLiteral("btnNo"));
  connect(btnNo, &QPushButton::clicked, this, &QDialog::reject);
  for (QPushButton* button : {btnYes, btnNo}) button->setProperty("skinElement", QStringLiteral("button"));
  SetWhatsNew({});
  Arrange();
}

void TNewVersionForm::SetWhatsNew(const QStringList& lines) {
  txtWhatsNew->setPlainText(lines.isEmpty() ? str::SNoWhatsNewInfoAvailable : lines.join(u'\n'));
}

void TNewVersionForm::Arrange() {
  SetLabelText(labNewVersionPrompt, labNewVersionPrompt->text());
  txtWhatsNew->setGeometry(kUpdateMargin, labNewVersionPrompt->y() + labNewVersionPrompt->height() + kTextGap,
                           kContentWidth, kWhatsNewHeight);
  labUpgradePrompt->move(kUpdateMargin, txtWhatsNew->y() + txtWhatsNew->height() + kTextGap);
  SetLabelText(labUpgradePrompt, labUpgradePrompt->text());
  const int top = labUpgradePrompt->y() + labUpgradePrompt->height() + kUpdateButtonGap;
  const int noLeft = kClientWidth - kUpdateMargin - kUpdateButtonWidth;
  btnNo->setGeometry(noLeft, top, kUpdateButtonWidth, kUpdateButtonHeight);
  btnYes->setGeometry(noLeft - kButtonSpacing - kUpdateButtonWidth, top, kUpdateButtonWidth,
                      kUpdateButtonHeight);
  setFixedSize(kClientWidth, top + kUpdateButtonHeight + kUpdateMargin);
}

}  // namespace quillon
