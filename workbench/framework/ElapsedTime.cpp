#include "framework/ElapsedTime.h"

#include <cmath>

namespace quillon {

namespace {
constexpr qint64 kMsecsPerDay = 24LL * 60 * 60 * 1000;
}

QString FormatElapsedTime(const QString& pattern, double elapsedDays) {
  const double days = std::trunc(elapsedDays);
  const qint64 msOfDay = std::min(std::llround((elapsedDays - days) * kMsecsPerDay), kMsecsPerDay - 1);
  QString result;
  bool quoted = false;
  for (const QChar c : pattern) {
    if (c == u'"') {
      quoted = !quoted;
    } else if (quoted) {
      result += c;
    } else if (c == u'h' || c == u'H') {
      result += QString::number(msOfDay / 3600000);
    } else if (c == u'n' || c == u'N') {
      result += QString::number(msOfDay / 60000 % 60);
    } else if (c == u's' || c == u'S') {
      result += QString::number(msOfDay / 1000 % 60);
    } else if (c == u'z' || c == u'Z') {
      result += QString::number(msOfDay % 1000);
    } else {
      result += c;
    }
  }
  return result.replace(QStringLiteral("%d"), QString::number(static_cast<qint64>(days)));
}

}  // namespace quillon
