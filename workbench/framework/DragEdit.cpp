#include "framework/DragEdit.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

namespace quillon {

TDragEdit::TDragEdit(QWidget* parent) : QLineEdit(parent) { setAcceptDrops(false); }

void TDragEdit::DragAccept(bool accept) { setAcceptDrops(accept); }

void TDragEdit::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TDragEdit::dragMoveEvent(QDragMoveEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TDragEdit::dropEvent(QDropEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (!urls.isEmpty() && urls.first().isLocalFile()) {
    const QString file = urls.first().toLocalFile().left(kMaxDroppedPathLength);
    setText(file);
    emit OnDropFile(file);
  }
  event->acceptProposedAction();
}

}  // namespace quillon
