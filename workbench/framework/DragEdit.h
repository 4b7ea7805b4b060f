// An edit box that takes a file dropped from the desktop: the path of the
// first dropped file (at most kMaxDroppedPathLength characters) becomes its
// text and OnDropFile fires; further files of the same drop are ignored.
#pragma once

#include <QLineEdit>

namespace quillon {

// Longest dropped path the edit takes over.
constexpr qsizetype kMaxDroppedPathLength = 260;

class TDragEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit TDragEdit(QWidget* parent = nullptr);
  void DragAccept(bool accept);

 signals:
  void OnDropFile(const QString& file);

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
};

}  // namespace quillon
