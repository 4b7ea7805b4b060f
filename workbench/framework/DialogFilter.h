// The file-dialog filters of the language files: "description|pattern|..."
// pairs, several patterns of one entry separated by ";". Entries are counted
// from 1, as the remembered filter choices are.
#pragma once

#include <QString>
#include <QStringList>

class QFileDialog;

namespace quillon {

// The entries as the file dialog takes them: "Description (*.a *.b)". A
// "*.*" pattern becomes "*", since on this system names need not have a dot.
QStringList DialogNameFilters(const QString& filter);

// The extension, without its dot, of the first pattern of entry `index`;
// empty when that pattern's extension is "*" or the entry does not exist.
QString FilterDefaultExt(const QString& filter, int index);

// Sets the dialog's filters and selects entry `index` (the first when out
// of range).
void SetDialogFilter(QFileDialog& dialog, const QString& filter, int index);

// The entry the dialog shows now, from 1.
int DialogFilterIndex(const QFileDialog& dialog);

}  // namespace quillon
