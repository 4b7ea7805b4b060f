// The stored skins: style sheets in the program's resources. Widgets name
// the look they share with the dynamic property "skinElement", on which the
// sheets select ("startbutton", "maintabbutton", ...).
#pragma once

#include <QIcon>
#include <QString>

namespace quillon {

// The skin of the main window.
QString MainSkin();
// The skin of dialogs and message boxes.
QString DialogSkin();

// The magnifier glyph of the search buttons.
QIcon SearchGlyph();

}  // namespace quillon
