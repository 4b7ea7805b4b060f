// repairapp: the main window over the workbench libraries.
#include <QApplication>

#include "product/MainFrm.h"
#include "product/ProductResources.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString());
  quillon::InitProductResources();
  quillon::TMainForm form;
  form.FormCreate(QApplication::arguments().mid(1));
  form.show();
  return QApplication::exec();
}
