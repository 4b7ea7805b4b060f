#include "framework/DialogFilter.h"

#include <QFileDialog>

namespace quillon {

namespace {
// One entry of the filter: its description and its pattern field.
struct TFilterEntry {
  QString description;
  QString patterns;
};

QList<TFilterEntry> FilterEntries(const QString& filter) {
  const QStringList parts = filter.split(u'|');
  QList<TFilterEntry> entries;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) entries.append({parts[i], parts[i + 1]});
  return entries;
}
}  // namespace

QStringList DialogNameFilters(const QString& filter) {
  QStringList names;
  for (const TFilterEntry& entry : FilterEntries(filter)) {
    QStringList patterns = entry.patterns.split(u';', Qt::SkipEmptyParts);
    for (QString& pattern : patterns) {
      if (pattern == QStringLiteral("*.*")) pattern = QStringLiteral("*");
    }
    // The description usually repeats its patterns in parentheses; the dialog reads them from there.
    const qsizetype paren = entry.description.indexOf(u'(');
    const QString text = (paren >= 0 ? entry.description.left(paren) : entry.description).trimmed();
    names.append(text + QStringLiteral(" (") + patterns.join(u' ') + u')');
  }
  return names;
}

QString FilterDefaultExt(const QString& filter, int index) {
  const QList<TFilterEntry> entries = FilterEntries(filter);
  if (index < 1 || index > entries.size()) return {};
  const QString pattern = entries[index - 1].patterns.section(u';', 0, 0);
  const qsizetype dot = pattern.lastIndexOf(u'.');
  const QString ext = dot >= 0 ? pattern.mid(dot + 1) : QString();
  return ext == QStringLiteral("*") ? QString() : ext;
}

void SetDialogFilter(QFileDialog& dialog, const QString& filter, int index) {
  const QStringList names = DialogNameFilters(filter);
  dialog.setNameFilters(names);
  if (!names.isEmpty()) dialog.selectNameFilter(names.value(index - 1, names.first()));
}

int DialogFilterIndex(const QFileDialog& dialog) {
  return static_cast<int>(dialog.nameFilters().indexOf(dialog.selectedNameFilter())) + 1;
}

}  // namespace quillon
