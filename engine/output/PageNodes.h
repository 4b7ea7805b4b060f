// What the reconstruction of the page tree asks of a single object: whether
// it is a page or a pages node, whom it names as parent, and its kids.
#pragma once

#include "model/PDFObject.h"

namespace quillon {

// A dictionary whose "/Type" is exactly "/Page" (letter case counts).
bool IsPageNode(const CPDFObject* pObject);
// A dictionary whose "/Type" is exactly "/Pages".
bool IsPagesNode(const CPDFObject* pObject);
// Either of the two.
bool IsPageTreeNode(const CPDFObject* pObject);
// The object as a dictionary when it is a page or pages node, else null.
CPDFDict* AsPageTreeNode(CPDFObject* pObject);
// The object as a dictionary when it is a pages node, else null.
CPDFDict* AsPagesNode(CPDFObject* pObject);

// For a page or pages node whose "/Parent" is a reference, what it resolves
// to; otherwise null.
CPDFObject* GetParentNode(const CPDFObject* pNode);

// The node's "/Kids" value when it is an array, else null.
CPDFArray* FindKids(const CPDFDict& node);

// What an element of a "/Kids" array designates: its target when it is a
// reference, null for anything else.
CPDFObject* ResolveElement(const CPDFObject* pElement);

}  // namespace quillon
