// CKidsIndex: the "/Kids" array of one pages node while the page tree is
// rebuilt, with what its elements resolve to counted by target. Asking
// whether a node is listed costs no resolution and no scan of the array.
//
// The array must change only through its index while the index lives, and
// it is brought up to date in batches, so that no call shifts the whole
// array and rebuilding a tree of n kids costs about n log n steps:
// - Removal by target is logical: the removed elements stay in the array,
//   skipped by every query, until Compact or Prune deletes them in one pass.
// - Insertions are held back and merged into the array in one pass when its
//   order is next needed (ReferencedTargets, Remove, Compact, Prune) or at
//   Flush; the result is the order that inserting them one by one gives. A
//   kid that goes at the end while nothing is held back is appended at once.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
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
  ~CKidsIndex();

  // Whether some reference element resolves to pChild, counting the held
  // back insertions.
  bool Lists(const CPDFObject* pChild) const;
  // Inserts a new reference to pChild before the first reference element that
  // resolves to an object created after pChild, passing over the ones that
  // resolve to nothing; appends it when there is none.
  void InsertBySerial(CPDFObject* pChild);
  // Removes every reference element that resolves to pTarget (when null:
  // every one that resolves to nothing).
  void Remove(const CPDFObject* pTarget);
  // What the reference elements resolve to, in array order (null for nothing).
  std::vector<CPDFObject*> ReferencedTargets();
  // Deletes the removed elements from the array.
  void Compact();
  // Deletes the removed elements, every element that is not a reference and
  // every reference whose target keep rejects (keep sees null for nothing).
  void Prune(const std::function<bool(const CPDFObject* pTarget)>& keep);
  // Merges the held back insertions into the array.
  void Flush();

 private:
  struct CTargetState {
    uint32_t nListed = 0;   // reference elements resolving to the target
    bool bRemoved = false;  // those elements are removed but not yet deleted
  };
  // An insertion held back: the new reference and its child's serial.
  struct CPendingKid {
    uint64_t nSerial;
    std::unique_ptr<CPDFObject> pReference;
  };

  CTargetState& StateOf(const CPDFObject* pTarget) { return m_targets[pTarget]; }
  bool IsRemoved(const CPDFObject* pTarget) const;
  // Deletes the elements for which doomed holds; it gets whether the element
  // is a reference and its target.
  void DeleteWhere(const std::function<bool(bool bReference, const CPDFObject* pTarget)>& doomed);

  CPDFArray& m_kids;
  std::unordered_map<const CPDFObject*, CTargetState> m_targets;
  bool m_bAnyRemoved = false;
  // No live target of the elements was created after this serial. Removals
  // leave it as it is: too high, it only sends more kids through m_pending.
  uint64_t m_nNewestSerial = 0;
  // In the order of the calls. Every one was placed among the elements live
  // at the time, which stay the same until the merge: whatever changes which
  // elements are live merges first.
  std::vector<CPendingKid> m_pending;
};

}  // namespace quillon
