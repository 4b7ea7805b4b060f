// repairapp: the main window over the workbench libraries.
#include <QApplication>
#include <memory>

#include "product/MainFrm.h"
#include "product/ProductResources.h"
#include "update/WebUpdateCheck.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString());
  // Desktop shells match the windows to the desktop entry by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral(QUILLON_APP_ID));
  quillon::InitProductResources();
  quillon::TMainForm form;
  form.FormCreate(QApplication::arguments().mid(1));
  if (form.CommandLineAnswered()) return 0;
  // Installed here, not in the window, so that tests showing the window
  // never reach the product site.
  form.SetUpdateCheck(std::make_unique<quillon::TWebUpdateCheck>(
      quillon::DefaultUpdateOptions(QStringLiteral(QUILLON_VERSION))));
  form.show();
  return QApplication::exec();
}
