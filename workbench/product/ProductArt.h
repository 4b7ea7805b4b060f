// The product's pictures, drawn at run time so they stay sharp at any size.
#pragma once

#include <QPixmap>

namespace quillon {

QPixmap ProductIcon(int size);
QPixmap BannerPixmap(const QString& title, const QSize& size);
QPixmap MakerLogo(const QSize& size);

}  // namespace quillon
