#include "framework/UlvoSkin.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>

// Resources of a static library must be registered by name, outside any namespace.
static void InitSkinResources() { Q_INIT_RESOURCE(skin); }

namespace quillon {

namespace {
QString ReadSkin(const QString& path) {
  InitSkinResources();
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
}  // namespace

QString MainSkin() { return ReadSkin(QStringLiteral(":/skin/main.qss")); }

QString DialogSkin() { return ReadSkin(QStringLiteral(":/skin/dialog.qss")); }

QIcon SearchGlyph() {
  constexpr int kSize = 32;  // drawn at twice the shown size, for sharp edges
  QPixmap pixmap(kSize, kSize);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0x1b, 0x28, 0x40), 3.5, Qt::SolidLine, Qt::RoundCap));
  p.drawEllipse(QRectF(5, 5, 15, 15));
  p.drawLine(QPointF(18.5, 18.5), QPointF(26, 26));
  return QIcon(pixmap);
}

}  // namespace quillon
