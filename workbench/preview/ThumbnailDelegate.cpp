#include "preview/ThumbnailDelegate.h"

#include <QApplication>
#include <QPainter>

#include "localization/LangStrings.h"
#include "preview/ThumbnailModel.h"

namespace quillon {

namespace {
constexpr int kPadding = 6;
// The mark of a damaged page, and its frame.
const QColor kMarkColor(0xc6, 0x28, 0x28);
const QColor kFrameColor(0xb0, 0xb6, 0xbe);
const QColor kWaitingColor(0xee, 0xf0, 0xf3);

QRect PageBox(const QRect& cell) {
  return {cell.x() + (cell.width() - kThumbnailWidth) / 2, cell.y() + kPadding, kThumbnailWidth,
          kThumbnailHeight};
}
}  // namespace

QSize TThumbnailDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
  const int line = option.fontMetrics.height();
  // The number, and a line for each mark.
  return {kThumbnailWidth + 2 * kPadding, kPadding + kThumbnailHeight + kPadding + 3 * line + kPadding};
}

void TThumbnailDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
  painter->save();
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  const QPalette& palette = option.palette;
  if (option.state & QStyle::State_Selected)
    painter->fillRect(option.rect, palette.highlight().color().lighter(170));
  if (option.state & QStyle::State_HasFocus) {
    painter->setPen(QPen(palette.highlight().color(), 1, Qt::DotLine));
    painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
  }

  const QRect box = PageBox(option.rect);
  const QImage image = index.data(TThumbnailModel::ImageRole).value<QImage>();
  const auto state = index.data(TThumbnailModel::StateRole).toInt();
  QRect page = box;
  if (!image.isNull()) {
    page.setSize(image.size().scaled(box.size(), Qt::KeepAspectRatio));
    page.moveCenter(box.center());
    painter->fillRect(page, Qt::white);
    painter->drawImage(page, image);
  } else {
    painter->fillRect(page, state == TThumbnailModel::Failed ? palette.base().color() : kWaitingColor);
    if (state == TThumbnailModel::Failed) {
      painter->setPen(palette.text().color());
      painter->drawText(page.adjusted(kPadding, kPadding, -kPadding, -kPadding),
                        Qt::AlignCenter | Qt::TextWordWrap, str::SPreviewCannotRender);
    }
  }
  const QString mark = index.data(TThumbnailModel::DamageRole).toString();
  painter->setPen(mark.isEmpty() ? QPen(kFrameColor, 1) : QPen(kMarkColor, 3));
  painter->drawRect(page.adjusted(0, 0, -1, -1));

  const int line = option.fontMetrics.height();
  const QRect number(option.rect.x(), box.bottom() + kPadding, option.rect.width(), line);
  painter->setPen(palette.text().color());
  painter->drawText(number, Qt::AlignHCenter | Qt::AlignTop, index.data(Qt::DisplayRole).toString());
  if (!mark.isEmpty()) {
    QFont bold = option.font;
    bold.setBold(true);
    painter->setFont(bold);
    painter->setPen(kMarkColor);
    QRect markRect = number;
    for (const QString& text : mark.split(u'\n')) {
      markRect.translate(0, line);
      painter->drawText(markRect, Qt::AlignHCenter | Qt::AlignTop,
                        QFontMetrics(bold).elidedText(text, Qt::ElideRight, markRect.width()));
    }
  }
  painter->restore();
}

}  // namespace quillon
