// The references that reconstruction and the writer create.
#pragma once

#include "model/PDFObject.h"

namespace quillon {

// A reference without a usable number whose target is set: it is written
// with the number the target receives in the output, or as "null" when the
// target is null.
inline CPDFIndirectRef* NewTargetRef(CPDFObject* pTarget) {
  return new CPDFIndirectRef(REF_UNNUMBERED, pTarget, nullptr);
}

}  // namespace quillon
