// Plain text of a result message for the repair log.
#pragma once

#include <QString>

namespace quillon {

// Every "<BR>" (any case) becomes a line break, then every tag from "<" to
// the next ">" is removed. A "<" without a ">" after it ends the text there.
QString HtmlToText(const QString& html);

}  // namespace quillon
