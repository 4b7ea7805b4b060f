// Prints how long the page tree reconstruction takes on large flat and deep
// trees, damaged in the ways that make the most work.
//
//   quillon_output_bench [PAGES]    (50000 pages, a chain twice as deep)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include <sys/wait.h>
#include <unistd.h>

#include "io/RepairChannel.h"
#include "model/PDFFile.h"
#include "model/PDFObject.h"
#include "output/Catalog.h"
#include "output/testsupport/TestDocument.h"

namespace quillon {
namespace {

constexpr uint32_t kDefaultPages = 50000;  // pages of the flat trees unless told
uint32_t g_nPages = kDefaultPages;
constexpr uint32_t kRoot = 2;
constexpr uint32_t kFirstPage = 3;

using testing::CTestDocument;

// Page i (0-based) is object kFirstPage + i.
std::vector<uint32_t> PageNumbers() {
  std::vector<uint32_t> numbers;
  for (uint32_t i = 0; i < g_nPages; ++i) numbers.push_back(kFirstPage + i);
  return numbers;
}

void AddCatalog(CTestDocument& doc) { doc.AddDict(1, "/Catalog")->SetEntry("/Pages", doc.Ref(kRoot)); }

void ListedFlat(CTestDocument& doc) {
  AddCatalog(doc);
  doc.AddDict(kRoot, "/Pages")->SetEntry("/Kids", doc.RefArray(PageNumbers()));
  for (uint32_t n : PageNumbers()) doc.AddDict(n, "/Page")->SetEntry("/Parent", doc.Ref(kRoot));
}

// The root lost its kids; every page still names it.
void KidsLost(CTestDocument& doc) {
  AddCatalog(doc);
  doc.AddDict(kRoot, "/Pages");
  for (uint32_t n : PageNumbers()) doc.AddDict(n, "/Page")->SetEntry("/Parent", doc.Ref(kRoot));
}

// Pages parsed in the reverse order of their numbers and linked to nothing:
// every one goes to the front of the root's kids.
void OrphansReversed(CTestDocument& doc) {
  AddCatalog(doc);
  doc.AddDict(kRoot, "/Pages");
  for (uint32_t i = g_nPages; i-- > 0;) doc.AddDict(kFirstPage + i, "/Page");
}

// The kids list every page and, between them, as many untyped objects.
void KidsInterleavedWithJunk(CTestDocument& doc) {
  AddCatalog(doc);
  std::vector<uint32_t> kids;
  for (uint32_t n : PageNumbers()) {
    kids.push_back(n);
    kids.push_back(n + g_nPages);
  }
  doc.AddDict(kRoot, "/Pages")->SetEntry("/Kids", doc.RefArray(kids));
  for (uint32_t n : PageNumbers()) {
    doc.AddDict(n, "/Page")->SetEntry("/Parent", doc.Ref(kRoot));
    doc.AddDict(n + g_nPages, nullptr);
  }
}

void DeepChain(CTestDocument& doc) {
  AddCatalog(doc);
  doc.AddDict(kRoot, "/Pages");
  for (uint32_t n = kRoot + 1; n <= kRoot + 2 * g_nPages; ++n)
    doc.AddDict(n, "/Pages")->SetEntry("/Parent", doc.Ref(n - 1));
}

void MeasureHere(const char* pszName, const std::function<void(CTestDocument&)>& build) {
  g_nObjectSerial = 1;
  CTestDocument doc;
  build(doc);
  const auto start = std::chrono::steady_clock::now();
  FindOrCreateCatalog(doc.m_file, CRepairChannel());
  const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
  std::printf("%-28s %8.1f ms\n", pszName, elapsed.count());
}

// Each case runs in a process of its own: the heap that an earlier case
// leaves behind changes where a later one's objects land, and with that its
// figure by a tenth or more.
void Measure(const char* pszName, const std::function<void(CTestDocument&)>& build) {
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    MeasureHere(pszName, build);
    std::fflush(stdout);
    _exit(0);
  }
  if (child < 0) {
    MeasureHere(pszName, build);
    return;
  }
  waitpid(child, nullptr, 0);
}

}  // namespace
}  // namespace quillon

int main(int argc, char** argv) {
  using namespace quillon;
  if (argc > 1) g_nPages = static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10));
  Measure("listed flat tree", ListedFlat);
  Measure("root lost its kids", KidsLost);
  Measure("orphans in reverse order", OrphansReversed);
  Measure("kids between junk", KidsInterleavedWithJunk);
  Measure("deep chain", DeepChain);
}
