// Renders the application icon in the sizes desktops look for:
// repairapp_icons DIR  ->  DIR/<size>x<size>.png
#include <QGuiApplication>
#include <QPixmap>

#include "product/ProductArt.h"

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  if (argc < 2) return 2;
  const QString dir = QString::fromLocal8Bit(argv[1]);
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    const QString name = dir + QStringLiteral("/%1x%1.png").arg(size);
    if (!quillon::ProductIcon(size).save(name)) return 1;
  }
  return 0;
}
