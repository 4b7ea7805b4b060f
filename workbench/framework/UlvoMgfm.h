// TUlvoMsgForm: a small modal dialog that shows a message in a subset of
// HTML (B, BR, A HREF, FONT COLOR) with an information icon and one Close
// button. Links open through the shell; F1 opens the help file. The product
// derives from it to set its size and texts.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace quillon {

class TUlvoMsgForm : public QDialog {
  Q_OBJECT
 public:
  // formSkin is the dialog skin (a style sheet); empty keeps the owner's.
  TUlvoMsgForm(QWidget* owner, const QString& message, const QString& formSkin, const QString& helpFile = {});

  // The message as the label shows it: links drawn bold and underlined.
  static QString MessageHtml(const QString& message);

  QLabel* imgIcon;
  QLabel* labMsg;
  QPushButton* btnClose;

 protected:
  void SetMessage(const QString& message);
  // Client width, label width and the close button's left edge.
  void SetFrame(int clientWidth, int labelWidth, int closeLeft);
  // Stacks the button 16 pixels under the message and fits the height to
  // both; a derived dialog that shows more under the message places it too.
  virtual void FitToMessage();
  void showEvent(QShowEvent* event) override;

 private:
  void labMsgLinkClick(const QString& link);
  void FormHelp();

  QString m_helpFile;
};

}  // namespace quillon
