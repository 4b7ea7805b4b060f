#include "update/TextLines.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace quillon {

namespace {
QStringConverter::Encoding EncodingOf(const QByteArray& data) {
  if (data.startsWith("\xFF\xFE")) return QStringConverter::Utf16LE;
  if (data.startsWith("\xFE\xFF")) return QStringConverter::Utf16BE;
  return QStringConverter::Utf8;
}
}  // namespace

QStringList TextFileLines(const QByteArray& data) {
  // The decoder drops the byte-order mark of its own encoding.
  QStringDecoder decoder(EncodingOf(data));
  const QString text = decoder.decode(data);
  static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
  QStringList lines = text.split(lineEnd);
  if (lines.last().isEmpty()) lines.removeLast();
  return lines;
}

}  // namespace quillon
