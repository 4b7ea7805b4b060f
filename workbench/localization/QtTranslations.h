// Qt's own texts in the program's language: the buttons, labels and menus
// of the standard dialogs (open, save, folder), of edit boxes' context menus
// and of message boxes, from the translations Qt ships.
#pragma once

#include <QtGlobal>

namespace quillon {

// Replaces the translations installed before by those of the language;
// a language Qt has no translation for gets Qt's English texts. Answers
// whether a translation was found.
bool InstallQtTranslations(quint16 langId);

}  // namespace quillon
