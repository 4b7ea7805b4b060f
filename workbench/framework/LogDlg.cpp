#include "framework/LogDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QToolTip>

#include "framework/DialogFilter.h"
#include "localization/LangStrings.h"

namespace quillon {

TSaveLogDialog::TSaveLogDialog(QWidget* parent) : QFileDialog(parent) {
  // The check box lives inside the dialog, which only the program's own dialog allows.
  setOption(QFileDialog::DontUseNativeDialog);
  setAcceptMode(QFileDialog::AcceptSave);
  setFileMode(QFileDialog::AnyFile);
  setDefaultSuffix(QStringLiteral("log"));
  SystemInfoCheckBox = new QCheckBox(this);
  SystemInfoCheckBox->setObjectName(QStringLiteral("SystemInfoCheckBox"));
  SystemInfoCheckBox->setChecked(true);
  if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
    grid->addWidget(SystemInfoCheckBox, grid->rowCount(), 0, 1, grid->columnCount());
  }
  ApplyTexts();
}

void TSaveLogDialog::ApplyTexts() {
  SystemInfoCheckBox->setText(str::SIncludeSysInfoCaption);
  SystemInfoCheckBox->setToolTip(str::SIncludeSysInfoHint);
  SetDialogFilter(*this, str::SLogFileFilter, 1);
}

bool TSaveLogDialog::Execute() {
  const bool chosen = exec() == QDialog::Accepted;
  QToolTip::hideText();
  return chosen;
}

QString TSaveLogDialog::FileName() const { return selectedFiles().value(0); }

bool TSaveLogDialog::IncludeSysInfo() const { return SystemInfoCheckBox->isChecked(); }

void TSaveLogDialog::SetIncludeSysInfo(bool include) { SystemInfoCheckBox->setChecked(include); }

}  // namespace quillon
