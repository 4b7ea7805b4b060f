// The references that reconstruction and the writer create.
#pragma once

#include <memory>

#include "model/PDFObject.h"

namespace quillon {

// A reference without a usable number whose target is set: it is written
// with the number the target receives in the output, or as "null" when the
// target is null.
inline std::unique_ptr<CPDFIndirectRef> NewTargetRef(CPDFObject* pTarget) {
  return std::make_unique<CPDFIndirectRef>(REF_UNNUMBERED, pTarget, nullptr);
}

}  // namespace quillon
