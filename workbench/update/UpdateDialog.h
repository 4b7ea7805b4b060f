// The pieces every update window shares: a fixed-size modal dialog without
// caption buttons in the dialog skin, the information icon, HTML labels that
// grow downwards and open their links through the shell, and F1 for help.
#pragma once

#include <QDialog>

class QLabel;

namespace quillon {

// Left margin of the windows, and the left edge of a message beside the icon.
constexpr int kUpdateMargin = 24;
constexpr int kUpdateMessageLeft = 71;
// Size of the information icon.
constexpr int kUpdateIconSize = 32;
// Size of the buttons and the gap above them.
constexpr int kUpdateButtonWidth = 132;
constexpr int kUpdateButtonHeight = 30;
constexpr int kUpdateButtonGap = 16;

class TUpdateDialog : public QDialog {
  Q_OBJECT
 public:
  TUpdateDialog(QWidget* owner, const QString& formSkin, const QString& helpFile);

 protected:
  // Runs once, from an event posted at the first showing, so that the
  // window is painted before the work starts.
  virtual void AfterShown() {}
  // Places the controls for the current texts; also run when shown, once
  // the skin's fonts apply.
  virtual void Arrange() = 0;
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;

  QLabel* CreateInfoIcon();
  // A rich-text label at (left, top), width pixels wide.
  QLabel* CreateHtmlLabel(const QString& name, int left, int top, int width);
  // Sets the text and makes the label as tall as the text needs at its width.
  static void SetLabelText(QLabel* label, const QString& html);

 private:
  void FormHelp();

  QString m_helpFile;
  bool m_shown = false;
};

}  // namespace quillon
