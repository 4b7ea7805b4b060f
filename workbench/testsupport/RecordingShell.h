// TRecordingShell: a shell service for tests that keeps the links and files
// the program asks to open instead of opening them, and starts no program.
#pragma once

#include <QList>
#include <QUrl>

#include "framework/UlvoShell.h"

namespace quillon {

class TRecordingShell : public TUlvoShellService {
 public:
  // Every address asked for, in order.
  QList<QUrl> opened;

  bool OpenUrl(const QUrl& url) override;
  bool StartProgram(const QString& program, const QStringList& arguments) override;
};

}  // namespace quillon
