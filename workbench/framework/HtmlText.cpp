#include "framework/HtmlText.h"

namespace quillon {

namespace {

QString DecodeEscapes(QString text) {
  text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
  text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
  text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
  text.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
  // Last, so that an escaped "&lt;" in the original ("&amp;lt;") stays "&lt;".
  text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
  return text;
}

}  // namespace

QString HtmlToText(const QString& html) {
  QString text = html;
  text.replace(QStringLiteral("<BR>"), QStringLiteral("\n"), Qt::CaseInsensitive);
  for (qsizetype open = text.indexOf(u'<'); open >= 0; open = text.indexOf(u'<', open)) {
    const qsizetype close = text.indexOf(u'>', open);
    if (close < 0) return DecodeEscapes(text.left(open));
    text.remove(open, close - open + 1);
  }
  return DecodeEscapes(text);
}

QString PlainToolTip(const QString& text) {
  // A tooltip that looks like markup is shown as markup; this one always is, with the text escaped.
  return QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(text.toHtmlEscaped());
}

}  // namespace quillon
