#include "framework/HtmlText.h"

namespace quillon {

QString HtmlToText(const QString& html) {
  QString text = html;
  text.replace(QStringLiteral("<BR>"), QStringLiteral("\n"), Qt::CaseInsensitive);
  for (qsizetype open = text.indexOf(u'<'); open >= 0; open = text.indexOf(u'<', open)) {
    const qsizetype close = text.indexOf(u'>', open);
    if (close < 0) return text.left(open);
    text.remove(open, close - open + 1);
  }
  return text;
}

}  // namespace quillon
