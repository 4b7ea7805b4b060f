// What a file search looks for, and the record it reports for each match.
#pragma once

#include <QDateTime>
#include <QFlags>
#include <QString>

#include <optional>

namespace quillon {

// The file attributes that mean something on Linux: a file is read-only
// when the user may not write it and hidden when its name begins with ".".
enum class TFileAttr { ReadOnly = 1 << 0, Hidden = 1 << 1 };
Q_DECLARE_FLAGS(TFileAttrs, TFileAttr)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFileAttrs)

// Which file times must lie at or after their limit.
enum class TDateCheck { CreatedAfter = 1 << 0, AccessedAfter = 1 << 1, ModifiedAfter = 1 << 2 };
Q_DECLARE_FLAGS(TDateChecks, TDateCheck)
Q_DECLARE_OPERATORS_FOR_FLAGS(TDateChecks)

struct TSearchRequest {
  QString FileMasks;    // ";"-separated shell patterns ("*.pdf"), matched without regard to case
  QString Directories;  // ";"-separated folders
  bool RecurseSubDirs = true;
  qint64 MinSize = 0;  // bytes; 0 means no lower limit
  qint64 MaxSize = 0;  // bytes; 0 means no upper limit
  // None: files of every attribute. A set: the file carries every attribute
  // of it, and hidden or system files qualify only when the set names that.
  std::optional<TFileAttrs> Attributes;
  TDateChecks DateChecks;
  QDateTime CreatedAfter;
  QDateTime AccessedAfter;
  QDateTime ModifiedAfter;
};

// One match. The creation time is the birth time where the file system
// records one, else the time of the last status change.
struct TSearchFileRecord {
  QString Directory;  // the folder, without a trailing "/" except for "/" itself
  QString FileName;
  qint64 FileSize = 0;
  QDateTime CreateDate;
  QDateTime LastAccess;
  QDateTime LastModified;
  TFileAttrs Attributes;
};

}  // namespace quillon
