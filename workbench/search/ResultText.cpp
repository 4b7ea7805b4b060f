#include "search/ResultText.h"

#include <QLocale>

namespace quillon {

namespace {

// The long time format without its time-zone part: every listed time is local.
QString LongTimeFormat(const QLocale& locale) {
  QString format;
  bool quoted = false;
  for (const QChar c : locale.timeFormat(QLocale::LongFormat)) {
    if (c == u'\'') quoted = !quoted;
    if (!quoted && c == u't') continue;
    format += c;
  }
  return format.trimmed();
}

}  // namespace

QString JoinFolderAndName(const QString& folder, const QString& name) {
  return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

QString FormatResultTime(const QDateTime& time) {
  const QLocale locale = QLocale::system();
  const QString date = locale.toString(time.date(), QLocale::ShortFormat);
  if (time.time() == QTime(0, 0)) return date;
  return date + u' ' + locale.toString(time.time(), LongTimeFormat(locale));
}

}  // namespace quillon
