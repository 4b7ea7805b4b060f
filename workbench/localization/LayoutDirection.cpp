#include "localization/LayoutDirection.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QList>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollArea>
#include <QStyledItemDelegate>

#include <functional>

#include "localization/TextFormat.h"

namespace quillon {

namespace {

// The codes of the languages written from right to left.
const QStringList& RightToLeftCodes() {
  static const QStringList codes = {QStringLiteral("ARA"), QStringLiteral("HEB"), QStringLiteral("FAR"),
                                    QStringLiteral("URD"), QStringLiteral("PAS"), QStringLiteral("DIV"),
                                    QStringLiteral("UIG")};
  return codes;
}

// Per control: where the layout code put it, and where and inside how wide
// a parent the mirroring put it. Present only while it stands mirrored.
constexpr char kLogicalX[] = "quillonLogicalX";
constexpr char kMirroredX[] = "quillonMirroredX";
constexpr char kMirrorWidth[] = "quillonMirrorWidth";

// A window's own panels and frames hold hand-placed controls; the children of
// other widgets (the parts of a combo box, a list or a spin box) belong to them.
bool HoldsPlacedControls(const QWidget* widget) {
  if (widget->metaObject() == &QWidget::staticMetaObject || qobject_cast<const QGroupBox*>(widget))
    return true;
  return qobject_cast<const QFrame*>(widget) && !qobject_cast<const QLabel*>(widget) &&
         !qobject_cast<const QAbstractScrollArea*>(widget);
}

// Visits the hand-placed controls inside container, parents before their
// children. A scroll area places its content itself, mirrored too; the
// controls on that content are the window's own again.
void ForEachPlacedControl(QWidget* container, const std::function<void(QWidget*)>& visit) {
  if (container->layout()) return;
  for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isWindow()) continue;
    if (const auto* area = qobject_cast<const QScrollArea*>(child)) {
      if (area->widget()) ForEachPlacedControl(area->widget(), visit);
      continue;
    }
    visit(child);
    if (HoldsPlacedControls(child)) ForEachPlacedControl(child, visit);
  }
}

void Unmirror(QWidget* control) {
  const QVariant logical = control->property(kLogicalX);
  if (!logical.isValid()) return;
  // A control moved while it stood mirrored is taken back from where it is now.
  const int x = control->x() == control->property(kMirroredX).toInt()
                    ? logical.toInt()
                    : control->property(kMirrorWidth).toInt() - control->x() - control->width();
  control->move(x, control->y());
  for (const char* name : {kLogicalX, kMirroredX, kMirrorWidth}) control->setProperty(name, QVariant());
}

void Mirror(QWidget* control) {
  const int parentWidth = control->parentWidget()->width();
  const int mirrored = parentWidth - control->x() - control->width();
  control->setProperty(kLogicalX, control->x());
  control->setProperty(kMirroredX, mirrored);
  control->setProperty(kMirrorWidth, parentWidth);
  control->move(mirrored, control->y());
}

// The application's style, with access keys shown without underline while
// the application lays out right to left.
class TLangStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == SH_UnderlineShortcut && QGuiApplication::layoutDirection() == Qt::RightToLeft) return 0;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
};

// Draws a cell's text as a left-to-right paragraph, at the cell's leading end.
class TLeftToRightTextDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    if (option->direction == Qt::RightToLeft) {
      option->direction = Qt::LeftToRight;
      option->displayAlignment = Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter;
    }
  }
};

// The roots of the guards alive now, outermost first.
QList<QPointer<QWidget>>& ActiveRoots() {
  static QList<QPointer<QWidget>> roots;
  return roots;
}

}  // namespace

bool IsRightToLeftLang(const QString& langStr) { return RightToLeftCodes().contains(langStr); }

Qt::LayoutDirection LangLayoutDirection(const QString& langStr) {
  return IsRightToLeftLang(langStr) ? Qt::RightToLeft : Qt::LeftToRight;
}

QString IsolatedInLayout(const QString& text) {
  return QGuiApplication::layoutDirection() == Qt::RightToLeft ? Isolated(text) : text;
}

QString IsolatePathsInLayout(const QString& text, const QStringList& paths) {
  if (QGuiApplication::layoutDirection() != Qt::RightToLeft) return text;
  // The marks that may close a quoted name in the engine's languages.
  static const QString kClosers = QStringLiteral("'\"\u2019\u201D\u00BB\u300D\u300F");
  QString result;
  for (qsizetype i = 0; i < text.size();) {
    qsizetype length = 0;
    for (const QString& path : paths) {
      if (!path.isEmpty() && path.size() > length && QStringView(text).mid(i).startsWith(path))
        length = path.size();
    }
    if (length == 0) {
      result += text[i++];
      continue;
    }
    qsizetype end = i + length;
    if (text[end - 1] == u'/' || (end < text.size() && text[end] == u'/')) {
      while (end < text.size() && !text[end].isSpace() && !kClosers.contains(text[end])) ++end;
      // A sentence's last mark is no part of the name.
      while (end > i + length && QStringLiteral(".,;:").contains(text[end - 1])) --end;
    }
    result += Isolated(text.mid(i, end - i));
    i = end;
  }
  return result;
}

void ApplyLangLayoutDirection(const QString& langStr) {
  const Qt::LayoutDirection direction = LangLayoutDirection(langStr);
  // Installed when first needed, so that a program in a left-to-right language keeps its style untouched.
  if (direction == Qt::RightToLeft && !dynamic_cast<TLangStyle*>(QApplication::style())) {
    QApplication::setStyle(new TLangStyle(QApplication::style()->name()));
  }
  QApplication::setLayoutDirection(direction);
}

void KeepPathsLeftToRight(QAbstractItemView* view, const QList<int>& columns) {
  auto* delegate = new TLeftToRightTextDelegate(view);
  for (const int column : columns) view->setItemDelegateForColumn(column, delegate);
}

TMirroredLayout::TMirroredLayout(QWidget* root) : m_root(root), m_acts(root != nullptr) {
  for (const QPointer<QWidget>& active : ActiveRoots()) {
    if (active && m_root && (active == m_root || active->isAncestorOf(m_root))) m_acts = false;
  }
  if (!m_acts) return;
  ActiveRoots().append(m_root);
  ForEachPlacedControl(m_root, Unmirror);
}

TMirroredLayout::~TMirroredLayout() {
  if (!m_acts) return;
  ActiveRoots().removeAll(m_root);
  if (m_root->layoutDirection() == Qt::RightToLeft) ForEachPlacedControl(m_root, Mirror);
}

}  // namespace quillon
