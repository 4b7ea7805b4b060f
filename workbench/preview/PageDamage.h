// What the repair report says is missing of a page, for the marks of the preview.
#pragma once

#include <QByteArray>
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
  // The password, as UTF-8, that opened an encrypted source for its repair:
  // the repaired document keeps that encryption. Held in memory only, never
  // stored; empty when none was typed.
  QByteArray password = {};
};

// The mark of a damaged page, one line for each loss; empty for a whole page.
QString DamageText(const TPageDamage& damage);

}  // namespace quillon
