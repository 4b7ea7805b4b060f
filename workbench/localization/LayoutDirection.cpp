#include "localization/LayoutDirection.h"

#include <QAbstractScrollArea>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QList>
#include <QPointer>

#include <functional>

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

// Visits the hand-placed controls inside container, parents before their children.
void ForEachPlacedControl(QWidget* container, const std::function<void(QWidget*)>& visit) {
  if (container->layout()) return;
  for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isWindow()) continue;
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
