// A small valid PDF written from scratch, and the damaged variants made from
// it, for tests of whole repairs.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quillon::testing {

// Where an indirect object lies: from its "N 0 obj" to just after its
// "endobj" line.
struct ObjectSpan {
  size_t begin;
  size_t end;
};

// Three pages, each with a content stream that shows "(Page N) Tj", a shared font, a catalog and a
// page tree, followed by a cross-reference table whose offsets are right.
struct SampleDocument {
  std::string bytes;
  std::map<int, ObjectSpan> objects;  // by object number
  size_t xref = 0;                    // offset of the "xref" keyword
};

constexpr int kSamplePages = 3;
constexpr int kSampleCatalog = 1;

// firstLine: the header line; empty gives a document without any.
SampleDocument MakeSampleDocument(std::string_view firstLine = "%PDF-1.4");

// A sample followed by `fillers` extra objects of no meaning, for repairs
// that must last long enough to be interrupted.
std::string MakeLargeDocument(int fillers);

// One kind of damage, named for what it does to the sample.
struct Damage {
  std::string name;
  std::string bytes;
  int expectedPages;     // pdfinfo's page count of the repaired file
  int expectedContents;  // page content streams that survive the damage
};

std::vector<Damage> DamagedSamples();

}  // namespace quillon::testing
