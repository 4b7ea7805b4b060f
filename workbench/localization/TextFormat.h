// Formatting of the catalogue's texts, whose placeholders are %s (text),
// %d (integer), %u (unsigned integer), %.0n (number with thousands
// separators, no decimals) and %% (a percent sign). Arguments are taken in
// order; a placeholder without an argument is left empty.
#pragma once

#include <QString>
#include <QVariantList>

namespace quillon {

QString FormatText(const QString& pattern, const QVariantList& args);

}  // namespace quillon
