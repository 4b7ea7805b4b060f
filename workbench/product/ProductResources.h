// Registers the product's embedded resources: the follow-button skin of every language.
#pragma once

namespace quillon {

void InitProductResources();

}  // namespace quillon
