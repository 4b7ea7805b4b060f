#include "preview/PageDamage.h"

#include <QStringList>

#include "localization/LangStrings.h"

namespace quillon {

QString DamageText(const TPageDamage& damage) {
  QStringList marks;
  if (damage.contentLost) marks << str::SPreviewContentLost;
  if (damage.fontsLost) marks << str::SPreviewFontsLost;
  return marks.join(u'\n');
}

}  // namespace quillon
