// Repairing the links of the page tree.
#pragma once

namespace quillon {

class CPDFDict;
class CPDFFile;
class CPDFObject;

// Makes "/Parent" and "/Kids" links mutual, hangs every node without a
// usable parent under the root, keeps each node below the root in one place
// only (a later listing is removed), recomputes "/Count" below the root and
// returns the root (never null). The root is what the catalog's "/Pages"
// designates when that is a pages node, else a new node in m_created.
CPDFObject* BuildPageTree(CPDFDict* pCatalog, CPDFFile& file);

}  // namespace quillon
