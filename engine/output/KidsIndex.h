// CKidsIndex: the "/Kids" array of one pages node while the page tree is
// rebuilt, with what its elements resolve to counted by target. Asking
// whether a node is listed, and finding where a new kid goes, then costs no
// resolution and no scan of the array, so a flat tree of n pages is rebuilt
// in about n log n steps instead of n squared resolutions.
//
// The array must change only through its index while the index lives.
// Removal by target is logical: the removed elements stay in the array,
// skipped by every query, until Compact or Prune deletes them in one pass.
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace quillon {

class CPDFArray;
class CPDFObject;

class CKidsIndex {
 public:
  // Resolves every element of kids once.
  explicit CKidsIndex(CPDFArray& kids);
  CKidsIndex(const CKidsIndex&) = delete;
  CKidsIndex& operator=(const CKidsIndex&) = delete;

  // Whether some reference element resolves to pChild.
  bool Lists(const CPDFObject* pChild) const;
  // Inserts a new reference to pChild before the first reference element that
  // resolves to an object created after pChild, passing over the ones that
  // resolve to nothing; appends it when there is none.
  void InsertBySerial(CPDFObject* pChild);
  // Removes every reference element that resolves to pTarget (when null:
  // every one that resolves to nothing).
  void Remove(const CPDFObject* pTarget);
  // What the reference elements resolve to, in array order (null for nothing).
  std::vector<CPDFObject*> ReferencedTargets() const;
  // Deletes the removed elements from the array.
  void Compact();
  // Deletes the removed elements, every element that is not a reference and
  // every reference whose target keep rejects (keep sees null for nothing).
  void Prune(const std::function<bool(const CPDFObject* pTarget)>& keep);

 private:
  struct CTargetState {
    uint32_t nListed = 0;   // reference elements resolving to the target
    bool bRemoved = false;  // those elements are removed but not yet deleted
  };

  CTargetState& StateOf(const CPDFObject* pTarget) { return m_targets[pTarget]; }
  bool IsRemoved(const CPDFObject* pTarget) const;
  // The running maximum makes the serials non-decreasing along the array, so
  // the first element beyond a serial is found by binary search whether or
  // not the kids are in creation order.
  void RefreshMaxSerials();
  // Deletes, from the last element to the first, those for which doomed
  // holds; it gets whether the element is a reference and its target.
  void DeleteWhere(const std::function<bool(bool bReference, const CPDFObject* pTarget)>& doomed);

  CPDFArray& m_kids;
  std::unordered_map<const CPDFObject*, CTargetState> m_targets;
  // Per element, the greatest creation serial among the live targets up to
  // it; 0 while there is none, which no serial is less than.
  std::vector<uint64_t> m_maxSerials;
  bool m_bMaxSerialsStale = false;
};

}  // namespace quillon
