// Repairing the links of the page tree.
#pragma once

namespace quillon {

class CPDFDict;
class CPDFFile;
class CPDFObject;

// Makes "/Parent" and "/Kids" links mutual, hangs every node without a
// usable parent under the root and returns the root (never null).
CPDFObject* BuildPageTree(CPDFDict* pCatalog, CPDFFile& file);

}  // namespace quillon
