// Texts of the search window's result rows.
#pragma once

#include <QDateTime>
#include <QString>

namespace quillon {

// The folder and the file name joined by one "/" ("/" + "a.pdf" gives "/a.pdf").
QString JoinFolderAndName(const QString& folder, const QString& name);

// The system's short date and long time; the time is left out at exactly midnight.
QString FormatResultTime(const QDateTime& time);

}  // namespace quillon
