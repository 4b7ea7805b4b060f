// Draws one thumbnail of the page grid: the page (or a placeholder while it
// is drawn, or the reason it could not be), its number, and a red frame
// with the mark of a page whose content or fonts were lost.
#pragma once

#include <QStyledItemDelegate>

namespace quillon {

// The box a page is drawn into, in window pixels; a page of another shape
// is fitted into it.
constexpr int kThumbnailWidth = 150;
constexpr int kThumbnailHeight = 194;

class TThumbnailDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace quillon
