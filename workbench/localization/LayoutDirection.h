// Right-to-left languages, and the mirrored placement of windows whose
// controls are placed by hand. Layout code keeps placing controls from the
// left; TMirroredLayout wraps it, so that while a right-to-left language is
// current every control ends up at the mirror image of that place.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QAbstractItemView;

namespace quillon {

// Arabic, Hebrew, Persian, Urdu, Pashto, Divehi and Uyghur.
bool IsRightToLeftLang(const QString& langStr);
Qt::LayoutDirection LangLayoutDirection(const QString& langStr);

// text isolated (see Isolated) while the program lays out right to left:
// for a path or name that stands apart in a message, such as one per line.
QString IsolatedInLayout(const QString& text);

// text with every occurrence of the given paths isolated while the program
// lays out right to left, for texts that others wrote around them (the
// engine's messages). A path that names a folder takes in the rest of the
// name after it (up to white space or a quotation mark): the file the
// engine made there (without a sentence's last mark). Where several paths
// start at one place the longest wins.
QString IsolatePathsInLayout(const QString& text, const QStringList& paths);

// Lays every window of the program out in the language's direction. While a
// right-to-left language is current, access keys are not underlined: Qt
// shapes an underlined caption in pieces, which breaks the joining of Arabic
// script and draws it wider than it measured, so it would be cut off.
void ApplyLangLayoutDirection(const QString& langStr);

// The given columns of the view hold file paths, which read from left to
// right in every language: in a right-to-left window they stand at the
// cell's right end, but keep their leading "/" in front.
void KeepPathsLeftToRight(QAbstractItemView* view, const QList<int>& columns);

// For the time it lives, every control under root stands where the layout
// code placed it; when it ends, and root lays out right to left, each is
// moved to the mirror image of that place inside its parent. Controls that a
// Qt layout manages, and the insides of compound controls, are left to Qt,
// which mirrors them itself. Nested guards act once, at the outermost one.
class TMirroredLayout {
 public:
  explicit TMirroredLayout(QWidget* root);
  ~TMirroredLayout();
  TMirroredLayout(const TMirroredLayout&) = delete;
  TMirroredLayout& operator=(const TMirroredLayout&) = delete;

 private:
  QWidget* m_root;
  bool m_acts;
};

}  // namespace quillon
