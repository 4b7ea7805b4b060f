// Mending the pages of the rebuilt tree so that viewers do not drop them.
#pragma once

namespace quillon {

class CPDFDict;
class CPDFFile;

// For every page of the tree under root:
// - "/Annots" that does not resolve to an array, "/Resources" in effect (its
//   own, or the ancestor's it inherits) that does not resolve to a
//   dictionary, and "/Contents" that resolves to neither a stream nor an
//   array are removed; in a "/Contents" array, the elements that do not
//   resolve to streams are removed;
// - its own "/MediaBox" that is not an array of four numbers is removed when
//   an ancestor supplies one, else replaced by [0 0 612 792];
// - in the "/Font" dictionary of its resources, and of the resources of the
//   forms and tiling patterns those resources name (one level deep), an
//   entry that is a reference resolving to nothing, or that designates
//   anything but a dictionary, is replaced by a reference to one substitute
//   font, << /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding
//   /WinAnsiEncoding >>, created once, among the created objects, when the
//   first such entry is met.
// The repair report counts the entries removed and the fonts substituted.
void RepairPages(CPDFDict& root, CPDFFile& file);

}  // namespace quillon
