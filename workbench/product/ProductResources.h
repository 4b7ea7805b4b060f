// Registers the product's embedded resources (per-language skins).
#pragma once

namespace quillon {

void InitProductResources();

}  // namespace quillon
