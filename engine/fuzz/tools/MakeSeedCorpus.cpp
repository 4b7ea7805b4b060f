// Writes the fuzzing seed corpus into a folder: the tests' sample document
// and its damaged variants, a document whose pages sit in an object stream,
// broken page trees, the corners of the object syntax and files that hold no
// PDF at all. Each seed is named for what it holds.
//
//   quillon_make_seed_corpus FOLDER
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "ObjectStreamTestSupport.h"
#include "SampleDocument.h"

namespace {

using namespace quillon::testing;

struct Seed {
  std::string name;
  std::string bytes;
};

const std::string kHeader = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";

std::string Obj(int nNum, const std::string& body) {
  return std::to_string(nNum) + " 0 obj\n" + body + "\nendobj\n";
}

std::string Page(int nParent) {
  return "<< /Type /Page /Parent " + std::to_string(nParent) + " 0 R /MediaBox [0 0 200 200] >>";
}

// Catalog 1 over pages node 2, whose kids are given, and the objects given.
std::string PageTree(const std::string& kids, int nCount, const std::string& objects) {
  return kHeader + Obj(1, "<< /Type /Catalog /Pages 2 0 R >>") +
         Obj(2, "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(nCount) + " >>") + objects;
}

std::vector<Seed> PageTreeSeeds() {
  return {
      {"pages-node-listed-twice",
       PageTree("3 0 R 3 0 R", 2,
                Obj(3, "<< /Type /Pages /Parent 2 0 R /Kids [4 0 R] /Count 1 >>") + Obj(4, Page(3)))},
      {"page-listed-twice", PageTree("3 0 R 3 0 R 4 0 R", 2, Obj(3, Page(2)) + Obj(4, Page(2)))},
      {"pages-nodes-in-a-loop",
       PageTree("3 0 R", 1,
                Obj(3, "<< /Type /Pages /Parent 4 0 R /Kids [4 0 R 5 0 R] /Count 1 >>") +
                    Obj(4, "<< /Type /Pages /Parent 3 0 R /Kids [3 0 R] /Count 1 >>") + Obj(5, Page(3)))},
      {"root-listed-below-itself",
       PageTree("3 0 R", 1,
                Obj(3, "<< /Type /Pages /Parent 2 0 R /Kids [2 0 R 4 0 R] /Count 1 >>") + Obj(4, Page(3)))},
      {"catalog-names-a-page",
       kHeader + Obj(1, "<< /Type /Catalog /Pages 3 0 R >>") + Obj(3, Page(9)) + Obj(4, Page(3))},
      {"kids-of-missing-and-other-objects",
       PageTree("7 0 R 3 0 R 8 0 R null 5", 1, Obj(3, Page(2)) + Obj(8, "<< /Type /Font >>"))},
      {"type-in-other-letter-case", PageTree("3 0 R", 1, Obj(3, "<< /Type /page /Parent 2 0 R >>"))},
      {"kids-not-an-array",
       PageTree("", 1, Obj(3, "<< /Type /Pages /Parent 2 0 R /Kids 4 0 R >>") + Obj(4, Page(3)))},
  };
}

std::vector<Seed> SyntaxSeeds() {
  return {
      {"strings-and-escapes",
       kHeader + Obj(1, "[(a\\(b\\)c) (nested (paren) here) (\\101\\n\\\\) <48656C6C6F> <4 8 6> () <>]")},
      {"names-numbers-and-keywords",
       kHeader + Obj(1, "<< /A#20B 1 /C -2.5 /D +.5 /E true /F false /G null /H 4294967296 /I 12 0 R >>")},
      {"nested-containers", kHeader + Obj(1, "[[[[<< /A [<< /B [1 [2 [3]]] >>] >>]]]]")},
      {"comments-everywhere",
       kHeader + "% first\n1 0 obj % after the header\n<< /A % in a dict\n1 >> % end\nendobj\n"},
      {"stream-with-wrong-length", kHeader + Obj(1, "<< /Length 999 >>\nstream\nBT (text) Tj ET\nendstream") +
                                       Obj(2, "<< /Type /Catalog >>")},
      {"stream-without-endstream", kHeader + Obj(1, "<< /Length 4 >>\nstream\nabcd") + Obj(2, "(after)")},
      {"incremental-update", kHeader + Obj(1, "<< /Type /Catalog /Pages 2 0 R >>") +
                                 Obj(2, "<< /Type /Pages /Kids [] /Count 0 >>") +
                                 Obj(1, "<< /Type /Catalog /Pages 2 0 R /Version /1.7 >>")},
      {"object-without-endobj", kHeader + "1 0 obj << /A 1 >>\n2 0 obj [1 2]\nendobj\n"},
      {"generation-numbers",
       kHeader + "1 5 obj (five) endobj\n1 0 obj (zero) endobj\n2 65535 obj 3 1 R endobj\n"},
  };
}

std::vector<Seed> ObjectStreamSeeds() {
  const std::vector<TestMember> members = {
      {1, "<< /Type /Catalog /Pages 2 0 R >>"},
      {2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>"},
      {3, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Contents 4 0 R >>"},
  };
  const std::string contents = Obj(4, "<< /Length 13 >>\nstream\nBT (a) Tj ET\nendstream");
  const TestObjectStreamData plain = MakeObjectStreamData(members);
  return {
      {"pages-in-an-object-stream", "%PDF-1.5\n" + contents + MakeObjectStreamObject(10, members)},
      {"object-stream-uncompressed",
       "%PDF-1.5\n" + contents +
           Obj(10, "<< /Type /ObjStm /N 3 /First " + std::to_string(plain.first) + " /Length " +
                       std::to_string(plain.bytes.size()) + " >>\nstream\n" + plain.bytes + "\nendstream")},
      {"object-stream-with-a-bad-header",
       "%PDF-1.5\n" + Obj(10, "<< /Type /ObjStm /N 5 /First 4 >>\nstream\n1 9 x\n(a)\nendstream")},
  };
}

std::vector<Seed> AllSeeds() {
  std::vector<Seed> seeds = {
      {"sample", MakeSampleDocument().bytes},
      {"sample-without-header", MakeSampleDocument("").bytes},
      {"sample-with-filler-objects", MakeLargeDocument(20)},
      {"empty", ""},
      {"nul-bytes", std::string(4096, '\0')},
      {"plain-text", "This is no PDF document at all.\n"},
  };
  for (Damage& damage : DamagedSamples()) seeds.push_back({"sample-" + damage.name, std::move(damage.bytes)});
  for (std::vector<Seed> group : {PageTreeSeeds(), SyntaxSeeds(), ObjectStreamSeeds()})
    for (Seed& seed : group) seeds.push_back(std::move(seed));
  return seeds;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  for (const Seed& seed : AllSeeds()) {
    std::ofstream out(folder / (seed.name + ".pdf"), std::ios::binary | std::ios::trunc);
    out.write(seed.bytes.data(), static_cast<std::streamsize>(seed.bytes.size()));
    if (!out) {
      std::fprintf(stderr, "cannot write %s\n", seed.name.c_str());
      return 1;
    }
  }
  return 0;
}
