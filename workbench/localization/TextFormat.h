// Formatting of the catalogue's texts, whose placeholders are %s (text),
// %d (integer), %u (unsigned integer), %.0n (number with thousands
// separators, no decimals) and %% (a percent sign). Arguments are taken in
// order; a placeholder without an argument is left empty.
#pragma once

#include <QString>
#include <QVariantList>

namespace quillon {

// In a pattern that runs right to left (its first strong character is
// right-to-left), every %s argument is isolated, so that a path or name in
// it keeps its own reading order: "/home/a.pdf" does not lose its leading
// "/" to the other end.
QString FormatText(const QString& pattern, const QVariantList& args);

// text between U+2068 FIRST STRONG ISOLATE and U+2069 POP DIRECTIONAL ISOLATE.
QString Isolated(const QString& text);

}  // namespace quillon
