// Rich text of the program's messages and its plain form for the repair
// log and message boxes. File names and other outside text enter rich text
// escaped, so that they show as they are and never become markup or links.
#pragma once

#include <QString>

namespace quillon {

// Every "<BR>" (any case) becomes a line break, then every tag from "<" to
// the next ">" is removed. A "<" without a ">" after it ends the text there.
// Last, the entities that escaping makes (&lt; &gt; &quot; &#39; &amp;)
// become their characters again.
QString HtmlToText(const QString& html);

// A tooltip that shows text exactly, on one line.
QString PlainToolTip(const QString& text);

}  // namespace quillon
