#include "product/ProductArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace quillon {

namespace {

// A document with a folded corner and a check mark: a repaired page.
void PaintIcon(QPainter& p, const QRectF& r) {
  const qreal s = r.width();
  QLinearGradient back(r.topLeft(), r.bottomRight());
  back.setColorAt(0, QColor(0x3a, 0x8a, 0xf5));
  back.setColorAt(1, QColor(0x27, 0xb3, 0xa5));
  p.setPen(Qt::NoPen);
  p.setBrush(back);
  p.drawRoundedRect(r, s * 0.22, s * 0.22);

  const QRectF page(r.x() + s * 0.27, r.y() + s * 0.18, s * 0.46, s * 0.62);
  const qreal fold = s * 0.14;
  QPainterPath sheet;
  sheet.moveTo(page.topLeft());
  sheet.lineTo(page.right() - fold, page.top());
  sheet.lineTo(page.right(), page.top() + fold);
  sheet.lineTo(page.bottomRight());
  sheet.lineTo(page.bottomLeft());
  sheet.closeSubpath();
  p.setBrush(Qt::white);
  p.drawPath(sheet);
  p.setBrush(QColor(0xc9, 0xd8, 0xf3));
  QPainterPath corner;
  corner.moveTo(page.right() - fold, page.top());
  corner.lineTo(page.right() - fold, page.top() + fold);
  corner.lineTo(page.right(), page.top() + fold);
  corner.closeSubpath();
  p.drawPath(corner);

  QPen tick(QColor(0x1f, 0x9d, 0x6b), s * 0.075, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(tick);
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF({QPointF(page.left() + s * 0.10, page.top() + s * 0.36),
                            QPointF(page.left() + s * 0.19, page.top() + s * 0.45),
                            QPointF(page.left() + s * 0.35, page.top() + s * 0.24)}));
}

}  // namespace

QPixmap ProductIcon(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  PaintIcon(p, QRectF(0, 0, size, size));
  return pixmap;
}

QPixmap BannerPixmap(const QString& title, const QSize& size) {
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const int icon = size.height() - 28;
  PaintIcon(p, QRectF(18, 14, icon, icon));
  QFont font = p.font();
  font.setPixelSize(22);
  font.setWeight(QFont::DemiBold);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRect(18 + icon + 14, 0, size.width(), size.height()), Qt::AlignVCenter, title);
  return pixmap;
}

QPixmap MakerLogo(const QSize& size) {
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const int mark = size.height() / 2;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x13, 0x20, 0x3b));
  p.drawEllipse(QRectF(0, (size.height() - mark) / 2.0, mark, mark));
  p.setPen(QPen(Qt::white, mark * 0.12, Qt::SolidLine, Qt::RoundCap));
  p.drawArc(QRectF(mark * 0.25, (size.height() - mark) / 2.0 + mark * 0.25, mark * 0.5, mark * 0.5), 30 * 16,
            300 * 16);
  QFont font = p.font();
  font.setPixelSize(mark / 2);
  font.setWeight(QFont::Bold);
  p.setFont(font);
  p.setPen(QColor(0x13, 0x20, 0x3b));
  p.drawText(QRect(mark + 10, 0, size.width() - mark - 10, size.height()), Qt::AlignVCenter,
             QStringLiteral("Quillon\nSoftware"));
  return pixmap;
}

}  // namespace quillon
