#include "product/ProductResources.h"

#include <QtCore/qglobal.h>

// Resources of a static library must be registered by name, outside any namespace.
static void InitProductQrc() { Q_INIT_RESOURCE(langres); }

namespace quillon {

void InitProductResources() { InitProductQrc(); }

}  // namespace quillon
