// The "/Kids" operations done the plain way for the tests: every query scans
// the array and every change shifts it at once. Slow, but plainly what the
// links ask for, so the kids index and the rebuild built on it must give the
// same results.
#pragma once

#include <functional>

namespace quillon {
class CPDFObject;
class CPDFObjectArray;
}  // namespace quillon

namespace quillon::testing {

// Whether some reference element resolves to pTarget.
bool PlainLists(const CPDFObjectArray& kids, const CPDFObject* pTarget);
// Inserts a new reference to pChild before the first element that resolves
// to an object created after it; appends it when there is none.
void PlainInsertBySerial(CPDFObjectArray& kids, CPDFObject* pChild);
// Deletes every reference element that resolves to pTarget (null: to nothing).
void PlainRemove(CPDFObjectArray& kids, const CPDFObject* pTarget);
// Deletes every element that is not a reference and every reference whose
// target keep rejects (keep sees null for nothing), last to first.
void PlainPrune(CPDFObjectArray& kids, const std::function<bool(const CPDFObject* pTarget)>& keep);

}  // namespace quillon::testing
