// Visiting the pages of the rebuilt tree in page order, with what they
// inherit from their pages nodes.
#pragma once

#include <functional>

namespace quillon {

class CPDFDict;
class CPDFObject;

// What a page inherits: the nearest ancestor's "/Resources" entry and the
// node that holds it, and whether an ancestor has a "/MediaBox" that is an
// array of four numbers.
struct CInherited {
  const CPDFObject* pResources = nullptr;
  CPDFDict* pResourcesHolder = nullptr;
  bool bMediaBox = false;
};

// Calls visit(page, inherited) for every page reachable from root through
// "/Kids", each once, in page order (the walk has its own stack, so the
// depth of the tree does not matter).
void ForEachPage(CPDFDict& root,
                 const std::function<void(CPDFDict& page, const CInherited& inherited)>& visit);

// What a value designates: a reference's target, else the value itself.
CPDFObject* Designated(CPDFObject* pValue);
const CPDFObject* Designated(const CPDFObject* pValue);

// An array of four numbers.
bool IsRectangle(const CPDFObject* pValue);

}  // namespace quillon
