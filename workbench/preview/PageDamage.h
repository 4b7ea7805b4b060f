// What the repair report says is missing of a page, for the marks of the preview.
#pragma once

#include <QMap>
#include <QString>

namespace quillon {

struct TPageDamage {
  bool contentLost = false;
  bool fontsLost = false;
};

// By page number, from 1; pages not listed came back whole.
using TPageDamageMap = QMap<qint64, TPageDamage>;

// What a preview shows of one repaired document.
struct TPreviewSource {
  QString path;     // the repaired document
  QString summary;  // the line above the pages: the verdict and the pages recovered
  TPageDamageMap damage;
};

// The mark of a damaged page, one line for each loss; empty for a whole page.
QString DamageText(const TPageDamage& damage);

}  // namespace quillon
