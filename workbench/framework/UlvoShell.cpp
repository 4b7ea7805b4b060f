#include "framework/UlvoShell.h"

#include <QDesktopServices>
#include <QProcess>

namespace quillon {

namespace {

class TDesktopShell final : public TUlvoShellService {
 public:
  bool OpenUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }
  bool StartProgram(const QString& program, const QStringList& arguments) override {
    return QProcess::startDetached(program, arguments);
  }
};

TDesktopShell g_desktop;
TUlvoShellService* g_shell = &g_desktop;

}  // namespace

TUlvoShellService& ShellService() { return *g_shell; }

void SetShellService(TUlvoShellService* service) { g_shell = service ? service : &g_desktop; }

bool ShellOpen(const QString& target) {
  const QUrl url = target.startsWith(u'/') ? QUrl::fromLocalFile(target) : QUrl(target);
  return ShellService().OpenUrl(url);
}

}  // namespace quillon
