#include "update/UpdateDialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QShortcut>
#include <QStyle>

#include "framework/UlvoMain.h"
#include "framework/UlvoShell.h"
#include "localization/LayoutDirection.h"

namespace quillon {

TUpdateDialog::TUpdateDialog(QWidget* owner, const QString& formSkin, const QString& helpFile)
    : QDialog(owner,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
      m_helpFile(helpFile) {
  setModal(true);
  if (!formSkin.isEmpty()) setStyleSheet(formSkin);
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(help, &QShortcut::activated, this, &TUpdateDialog::FormHelp);
}

QLabel* TUpdateDialog::CreateInfoIcon() {
  auto* icon = new QLabel(this);
  icon->setObjectName(QStringLiteral("imgIcon"));
  icon->setGeometry(kUpdateMargin, kUpdateMargin, kUpdateIconSize, kUpdateIconSize);
  icon->setPixmap(
      style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(kUpdateIconSize, kUpdateIconSize));
  return icon;
}

QLabel* TUpdateDialog::CreateHtmlLabel(const QString& name, int left, int top, int width) {
  auto* label = new QLabel(this);
  label->setObjectName(name);
  label->setTextFormat(Qt::RichText);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setGeometry(left, top, width, kUpdateIconSize);
  connect(label, &QLabel::linkActivated, this, [](const QString& link) { ShellOpen(link); });
  return label;
}

void TUpdateDialog::SetLabelText(QLabel* label, const QString& html) {
  label->setText(html);
  label->ensurePolished();
  label->resize(label->width(), label->heightForWidth(label->width()));
}

void TUpdateDialog::showEvent(QShowEvent* event) {
  {
    const TMirroredLayout layout(this);
    Arrange();
  }
  QDialog::showEvent(event);
  if (m_shown) return;
  m_shown = true;
  QCoreApplication::postEvent(this, new QEvent(static_cast<QEvent::Type>(kFirstShowEvent)));
}

bool TUpdateDialog::event(QEvent* event) {
  if (event->type() != static_cast<QEvent::Type>(kFirstShowEvent)) return QDialog::event(event);
  AfterShown();
  return true;
}

void TUpdateDialog::FormHelp() {
  if (!m_helpFile.isEmpty()) ShellOpen(m_helpFile);
}

}  // namespace quillon
