#include "testsupport/RecordingShell.h"

namespace quillon {

bool TRecordingShell::OpenUrl(const QUrl& url) {
  opened.append(url);
  return true;
}

bool TRecordingShell::StartProgram(const QString&, const QStringList&) { return true; }

}  // namespace quillon
