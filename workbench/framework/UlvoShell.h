// The shell service: everything the program opens (web links, mail, files,
// the help file) and every program it starts goes through it; tests install
// a recorder instead. Failures of the desktop are ignored.
#pragma once

#include <QStringList>
#include <QUrl>

namespace quillon {

class TUlvoShellService {
 public:
  virtual ~TUlvoShellService() = default;
  // Opens a URL or a local file with the desktop's default handler.
  virtual bool OpenUrl(const QUrl& url) = 0;
  // Starts a program with an argument list, never through a shell.
  virtual bool StartProgram(const QString& program, const QStringList& arguments) = 0;
};

TUlvoShellService& ShellService();
// Installs a service (not owned); null restores the desktop.
void SetShellService(TUlvoShellService* service);

// Opens a text that is a URL ("https://", "mailto:") or a local path.
bool ShellOpen(const QString& target);

}  // namespace quillon
