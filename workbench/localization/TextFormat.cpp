#include "localization/TextFormat.h"

#include <QLocale>

namespace quillon {

QString Isolated(const QString& text) { return QChar(0x2068) + text + QChar(0x2069); }

QString FormatText(const QString& pattern, const QVariantList& args) {
  const bool rightToLeft = pattern.isRightToLeft();
  QString result;
  qsizetype next = 0;
  const auto take = [&]() { return next < args.size() ? args[next++] : QVariant(); };
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    const QChar c = pattern[i];
    if (c != u'%' || i + 1 >= pattern.size()) {
      result += c;
      continue;
    }
    const QStringView rest = QStringView(pattern).mid(i + 1);
    if (rest.startsWith(u'%')) {
      result += u'%';
      i += 1;
    } else if (rest.startsWith(u's')) {
      const QString text = take().toString();
      result += rightToLeft ? Isolated(text) : text;
      i += 1;
    } else if (rest.startsWith(u'd')) {
      result += QString::number(take().toLongLong());
      i += 1;
    } else if (rest.startsWith(u'u')) {
      result += QString::number(take().toULongLong());
      i += 1;
    } else if (rest.startsWith(QStringLiteral(".0n"))) {
      // Grouped in the user's number format, as the system formats numbers.
      result += QLocale::system().toString(take().toLongLong());
      i += 3;
    } else {
      result += c;
    }
  }
  return result;
}

}  // namespace quillon
