// TSaveLogDialog: the save dialog of the repair log, with a check box that
// adds the system report to the saved file. The box starts checked and keeps
// its state from one use of the dialog to the next while the program runs.
#pragma once

#include <QFileDialog>

class QCheckBox;

namespace quillon {

class TSaveLogDialog : public QFileDialog {
  Q_OBJECT
 public:
  explicit TSaveLogDialog(QWidget* parent = nullptr);

  // Puts the current language's texts on the program's own parts of the
  // dialog: the check box, its tooltip and the filter. Qt's parts follow
  // Qt's translations.
  void ApplyTexts();
  // Runs the dialog; true when the user chose a file.
  bool Execute();
  QString FileName() const;
  bool IncludeSysInfo() const;
  void SetIncludeSysInfo(bool include);

  QCheckBox* SystemInfoCheckBox;
};

}  // namespace quillon
