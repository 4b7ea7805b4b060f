#include "output/PageTree.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "io/RepairChannel.h"
#include "model/PDFFile.h"
#include "model/PDFObject.h"
#include "output/Catalog.h"
#include "output/PageCount.h"
#include "output/PageNodes.h"
#include "output/TargetRef.h"
#include "output/testsupport/PlainKids.h"
#include "output/testsupport/TestDocument.h"

namespace quillon {
namespace {

using testing::CTestDocument;

// One parsed dictionary of a case; the dictionaries of a case are created in
// the order listed, so that order is also their serial order unless
// sameSerialAs sets a serial back.
struct ParsedNode {
  uint32_t num;
  const char* type;       // the "/Type" name; null for an untyped dictionary
  const char* parent;     // "/Parent N 0 R" for "N"; null for no "/Parent"
  const char* kids;       // "/Kids" of references "N M ..." ("d": a direct integer); null for none
  int count = -1;         // "/Count"; -1 for none
  int sameSerialAs = -1;  // index of an earlier node whose creation serial this one takes; -1 for none
};

// The rebuild done the direct way, with the plain "/Kids" operations: the
// indexed rebuild must give the same result on every tree.
namespace direct {

bool IsReference(const CPDFObject* pElement) {
  return pElement != nullptr && pElement->AsReference() != nullptr;
}

void AttachToParent(CPDFObject* pParent, CPDFObject* pChild) {
  if (IsPagesNode(pParent)) {
    CPDFDict* pParentDict = pParent->AsDict();
    if (FindKids(*pParentDict) == nullptr) pParentDict->SetNewFor<CPDFArray>("/Kids");
    CPDFObjectArray& kids = FindKids(*pParentDict)->m_elements;
    if (!IsPageTreeNode(pChild))
      testing::PlainRemove(kids, pChild);
    else if (!testing::PlainLists(kids, pChild))
      testing::PlainInsertBySerial(kids, pChild);
  }
  if (IsPageTreeNode(pChild))
    pChild->AsDict()->SetEntry("/Parent", NewTargetRef(IsPagesNode(pParent) ? pParent : nullptr));
}

void ReconcileNode(CPDFObject* pNode) {
  if (!IsPageTreeNode(pNode)) return;
  CPDFDict* pDict = pNode->AsDict();
  CPDFObject* pParent = nullptr;
  if (pDict->Lookup("/Parent", &pParent) && IsReference(pParent))
    AttachToParent(ResolveElement(pParent), pNode);
  if (!IsPagesNode(pNode) || FindKids(*pDict) == nullptr) return;
  std::vector<CPDFObject*> kids;
  for (const CPDFObject* pElement : FindKids(*pDict)->m_elements)
    if (IsReference(pElement)) kids.push_back(ResolveElement(pElement));
  for (CPDFObject* pKid : kids) AttachToParent(pNode, pKid);
}

void PruneKids(CPDFObject* pNode) {
  if (!IsPagesNode(pNode) || FindKids(*pNode->AsDict()) == nullptr) return;
  testing::PlainPrune(FindKids(*pNode->AsDict())->m_elements,
                      [pNode](const CPDFObject* pKid) { return GetParentNode(pKid) == pNode; });
}

CPDFDict* FindOrCreateCatalog(CPDFFile& file) {
  file.BuildTypeMap();
  CPDFDict* pCatalog = nullptr;
  if (const CPDFObjectTypeArray* pCatalogs = file.m_types.Lookup("/Catalog"))
    pCatalog = pCatalogs->front()->GetLast()->AsDict();
  if (pCatalog == nullptr) {
    auto pNew = std::make_unique<CPDFDict>();
    pCatalog = pNew.get();
    file.m_created.Append(std::move(pNew));
    pCatalog->SetEntry("/Type", testing::NewName("/Catalog"));
  }
  CPDFObject* pPages = nullptr;
  pCatalog->Lookup("/Pages", &pPages);
  CPDFObject* pRoot = ResolveElement(pPages);
  if (!IsPagesNode(pRoot)) {
    auto pNew = std::make_unique<CPDFPageTree>();
    pRoot = pNew.get();
    file.m_created.Append(std::move(pNew));
  }
  std::vector<CPDFObject*> candidates;
  for (const char* pszType : {"/Pages", "/Page"})
    if (const CPDFObjectTypeArray* pTyped = file.m_types.Lookup(pszType))
      for (const CPDFObjectArray* pCopies : *pTyped) candidates.push_back(pCopies->GetLast());
  for (CPDFObject* pNode : candidates) ReconcileNode(pNode);
  for (CPDFObject* pNode : candidates)
    if (pNode != pRoot && GetParentNode(pNode) == nullptr) AttachToParent(pRoot, pNode);
  for (CPDFObject* pNode : candidates) PruneKids(pNode);
  RemoveRepeatsAndCountPages(*pRoot->AsDict());
  pCatalog->SetEntry("/Pages", NewTargetRef(pRoot));
  return pCatalog;
}

}  // namespace direct

// The rebuild as the repair does it, without a caller.
CPDFDict* IndexedRebuild(CPDFFile& file) { return FindOrCreateCatalog(file, CRepairChannel()); }

// Builds a case's document and describes its page tree after the rebuild:
// for every dictionary, its number (or "cat" and "new" for a created catalog
// and root), its type and its links, with "null" for a reference that
// resolves to nothing and "direct" for a non-reference kid.
class CTreeDocument {
 public:
  CTreeDocument() { g_nObjectSerial = 1; }

  // catalog: "none" for no catalog, "-" for one without "/Pages", else the
  // number its "/Pages" names. The catalog is object 1, created first.
  void Build(const char* pszCatalog, const std::vector<ParsedNode>& nodes) {
    if (std::string(pszCatalog) != "none") {
      CPDFDict* pCatalog = File(1, "/Catalog");
      if (std::string(pszCatalog) != "-")
        pCatalog->SetEntry("/Pages", m_doc.Ref(static_cast<uint32_t>(std::stoul(pszCatalog))));
    }
    std::vector<uint64_t> serials;
    for (const ParsedNode& node : nodes) {
      // Creation continues from the reused serial, so later ones tie too.
      if (node.sameSerialAs >= 0) g_nObjectSerial = serials[static_cast<size_t>(node.sameSerialAs)];
      CPDFDict* pDict = File(node.num, node.type);
      serials.push_back(pDict->m_nSerial);
      if (node.parent != nullptr)
        pDict->SetEntry("/Parent", m_doc.Ref(static_cast<uint32_t>(std::stoul(node.parent))));
      if (node.kids != nullptr) pDict->SetEntry("/Kids", Kids(node.kids));
      if (node.count >= 0) pDict->SetNewFor<CPDFInteger>("/Count", node.count);
    }
  }

  CPDFDict* File(uint32_t nNum, const char* pszType) {
    CPDFDict* pDict = m_doc.AddDict(nNum, pszType);
    m_filed[nNum] = pDict;
    m_names[pDict] = std::to_string(nNum);
    return pDict;
  }

  std::unique_ptr<CPDFArray> Kids(const std::string& text) {
    auto pKids = std::make_unique<CPDFArray>();
    std::istringstream tokens(text);
    for (std::string token; tokens >> token;) {
      if (token == "d")
        pKids->m_elements.Append(std::make_unique<CPDFInteger>(0));
      else
        pKids->m_elements.Append(m_doc.Ref(static_cast<uint32_t>(std::stoul(token))));
    }
    return pKids;
  }

  std::string Rebuild(CPDFDict* (*pfnRebuild)(CPDFFile&) = &IndexedRebuild) {
    CPDFDict* pCatalog = pfnRebuild(m_doc.m_file);
    for (CPDFObject* pCreated : m_doc.m_file.m_created)
      m_names[pCreated] = pCreated == pCatalog ? "cat" : "new";
    return Dump();
  }

  std::string Name(const CPDFObject* pObject) const {
    if (pObject == nullptr) return "null";
    auto it = m_names.find(pObject);
    return it != m_names.end() ? it->second : "?";
  }

  std::string Link(const CPDFObject* pValue) const {
    const CPDFIndirectRef* pReference = pValue != nullptr ? pValue->AsReference() : nullptr;
    return pReference != nullptr ? Name(pReference->Resolve()) : "direct";
  }

  std::string Describe(const CPDFDict& dict) const {
    std::string type = TypeOf(dict);
    std::string text = Name(&dict) + " " + (type.empty() ? "-" : type);
    CPDFObject* pValue = nullptr;
    if (dict.Lookup("/Pages", &pValue)) text += " pages=" + Link(pValue);
    if (dict.Lookup("/Kids", &pValue)) {
      text += " kids=[";
      if (const CPDFArray* pKids = FindKids(dict)) {
        const char* pszSeparator = "";
        for (const CPDFObject* pKid : pKids->m_elements)
          text += std::exchange(pszSeparator, " ") + Link(pKid);
      }
      text += "]";
    }
    if (dict.Lookup("/Parent", &pValue)) text += " parent=" + Link(pValue);
    if (const CPDFInteger* pCount = dict.GetIntegerFor("/Count"))
      text += " count=" + std::to_string(pCount->m_nValue);
    return text;
  }

  static std::string TypeOf(const CPDFDict& dict) { return std::string(dict.GetTypeName()); }

  std::string Dump() const {
    std::vector<const CPDFDict*> dicts;
    for (const auto& [nNum, pDict] : m_filed) dicts.push_back(pDict);
    for (const CPDFObject* pCreated : m_doc.m_file.m_created) dicts.push_back(pCreated->AsDict());
    std::string text;
    for (const CPDFDict* pDict : dicts) text += (text.empty() ? "" : "; ") + Describe(*pDict);
    return text;
  }

  CTestDocument m_doc;
  std::map<uint32_t, CPDFDict*> m_filed;
  std::unordered_map<const CPDFObject*, std::string> m_names;
};

struct TreeCase {
  const char* name;
  const char* catalog;
  std::vector<ParsedNode> nodes;
  std::string expected;
};

TEST(PageTree, RepairsTheLinks) {
  const TreeCase cases[] = {
      {"without catalog or pages a new root holds nothing",
       "none",
       {},
       "cat /Catalog pages=new; new /Pages kids=[] count=0"},
      {"orphans go under the root in creation order",
       "2",
       {{2, "/Pages", nullptr, ""}, {3, "/Page", nullptr, nullptr}, {4, "/Page", nullptr, nullptr}},
       "1 /Catalog pages=2; 2 /Pages kids=[3 4] count=2; 3 /Page parent=2; 4 /Page parent=2"},
      {"a parent that was never parsed",
       "2",
       {{2, "/Pages", nullptr, ""}, {3, "/Page", "9", nullptr}},
       "1 /Catalog pages=2; 2 /Pages kids=[3] count=1; 3 /Page parent=2"},
      {"kids that are missing, untyped or direct disappear",
       "2",
       {{2, "/Pages", nullptr, "9 3 d 5 9"}, {3, "/Page", "2", nullptr}, {5, nullptr, nullptr, nullptr}},
       "1 /Catalog pages=2; 2 /Pages kids=[3] count=1; 3 /Page parent=2; 5 -"},
      {"a page listed nowhere goes before the first kid created after it",
       "2",
       {{2, "/Pages", nullptr, "3 5"},
        {3, "/Page", "2", nullptr},
        {4, "/Page", "2", nullptr},
        {5, "/Page", "2", nullptr}},
       "1 /Catalog pages=2; 2 /Pages kids=[3 4 5] count=3; 3 /Page parent=2; 4 /Page parent=2; "
       "5 /Page parent=2"},
      {"in kids out of creation order, before the first later one",
       "2",
       {{2, "/Pages", nullptr, "5 3 8"},
        {3, "/Page", "2", nullptr},
        {5, "/Page", "2", nullptr},
        {6, "/Page", "2", nullptr},
        {8, "/Page", "2", nullptr}},
       "1 /Catalog pages=2; 2 /Pages kids=[5 3 6 8] count=4; 3 /Page parent=2; 5 /Page parent=2; "
       "6 /Page parent=2; 8 /Page parent=2"},
      {"a removed kid no longer places a new one",
       "2",
       {{2, "/Pages", nullptr, "8 3 7"},
        {3, "/Page", "2", nullptr},
        {5, "/Page", "2", nullptr},
        {7, "/Page", "2", nullptr},
        {8, nullptr, nullptr, nullptr}},
       "1 /Catalog pages=2; 2 /Pages kids=[3 5 7] count=3; 3 /Page parent=2; 5 /Page parent=2; "
       "7 /Page parent=2; 8 -"},
      {"a kids list wins over the parent a node names",
       "2",
       {{2, "/Pages", nullptr, ""}, {4, "/Pages", "2", "3"}, {3, "/Page", "2", nullptr}},
       "1 /Catalog pages=2; 2 /Pages kids=[4] count=1; 3 /Page parent=4; 4 /Pages kids=[3] parent=2 count=1"},
      {"a catalog naming a page gets a new root",
       "3",
       {{3, "/Page", nullptr, nullptr}},
       "1 /Catalog pages=new; 3 /Page parent=new; new /Pages kids=[3] count=1"},
      {"a catalog naming itself gets a new root",
       "1",
       {{3, "/Page", "1", nullptr}},
       "1 /Catalog pages=new; 3 /Page parent=new; new /Pages kids=[3] count=1"},
      {"a type in other letter case is no pages node and is left alone",
       "2",
       {{2, "/Pages", nullptr, ""}, {4, "/pages", "2", "3"}, {3, "/Page", "4", nullptr}},
       "1 /Catalog pages=2; 2 /Pages kids=[3] count=1; 3 /Page parent=2; 4 /pages kids=[3] parent=2"},
      {"a loop outside the root stays as it is",
       "2",
       {{2, "/Pages", nullptr, ""}, {5, "/Pages", "6", nullptr, 4}, {6, "/Pages", "5", nullptr}},
       "1 /Catalog pages=2; 2 /Pages kids=[] count=0; 5 /Pages kids=[6] parent=6 count=4; "
       "6 /Pages kids=[5] parent=5"},
      {"counts are recomputed, a second listing removed",
       "2",
       {{2, "/Pages", nullptr, "3 5", 7},
        {3, "/Page", "2", nullptr},
        {5, "/Pages", "2", "6 7 6", 2},
        {6, "/Page", "5", nullptr},
        {7, "/Page", "5", nullptr}},
       "1 /Catalog pages=2; 2 /Pages kids=[3 5] count=3; 3 /Page parent=2; 5 /Pages kids=[6 7] parent=2 "
       "count=2; 6 /Page parent=5; 7 /Page parent=5"},
      {"a pages node listed twice keeps its first place",
       "2",
       {{2, "/Pages", nullptr, "4 3 4"},
        {3, "/Page", "2", nullptr},
        {4, "/Pages", "2", "5"},
        {5, "/Page", "4", nullptr}},
       "1 /Catalog pages=2; 2 /Pages kids=[4 3] count=2; 3 /Page parent=2; 4 /Pages kids=[5] parent=2 "
       "count=1; 5 /Page parent=4"},
      {"a page keeps no kids",
       "2",
       {{2, "/Pages", nullptr, "3"}, {3, "/Page", "2", "3 4"}, {4, "/Page", "2", nullptr}},
       "1 /Catalog pages=2; 2 /Pages kids=[3 4] count=2; 3 /Page parent=2; 4 /Page parent=2"},
      {"a loop back to the root is cut where it returns",
       "2",
       {{2, "/Pages", "3", "3"}, {3, "/Pages", "2", "2 4"}, {4, "/Page", "3", nullptr}},
       "1 /Catalog pages=2; 2 /Pages kids=[3] count=1; 3 /Pages kids=[4] parent=2 count=1; "
       "4 /Page parent=3"},
  };
  for (const TreeCase& c : cases) {
    SCOPED_TRACE(c.name);
    CTreeDocument doc;
    doc.Build(c.catalog, c.nodes);
    EXPECT_EQ(doc.Rebuild(), c.expected);
  }
}

// How the random trees of one run are drawn.
struct RandomShape {
  const char* name;
  uint32_t highestNumber;  // numbers 2..highest, some never filed
  uint32_t parentNumbers;  // a "/Parent" names one of the parentNumbers highest of 1..highest
  bool reuseSerials;       // some dictionaries take the creation serial of an earlier one
};

TEST(PageTree, SameResultAsTheDirectRebuildOnRandomTrees) {
  constexpr int kTrees = 1000;
  const RandomShape shapes[] = {
      {"small trees", 24, 24, false},
      {"small trees with equal and unordered serials", 24, 24, true},
      // Many nodes hang from the same few parents, numbered last so that
      // they come late among the pages nodes: one "/Kids" array then takes
      // insertions both before and after its own node is reconciled.
      {"wide trees with equal and unordered serials", 80, 4, true},
  };
  const char* const types[] = {"/Page", "/Pages", "/Pages", nullptr, "/pages"};
  for (const RandomShape& shape : shapes) {
    std::mt19937 random(20240307);
    auto pick = [&random](uint32_t nBelow) { return static_cast<uint32_t>(random() % nBelow); };
    for (int nTree = 0; nTree < kTrees; ++nTree) {
      std::vector<ParsedNode> nodes;
      std::vector<std::string> texts;  // owns the strings the nodes point at
      texts.reserve(2 * shape.highestNumber * 2);
      const uint32_t nNodes = 1 + pick(2 * shape.highestNumber);
      for (uint32_t n = 0; n < nNodes; ++n) {
        ParsedNode node{2 + pick(shape.highestNumber - 1), types[pick(5)], nullptr, nullptr};
        if (pick(3) != 0) {
          const uint32_t nParent = shape.highestNumber - shape.parentNumbers + 1 + pick(shape.parentNumbers);
          node.parent = texts.emplace_back(std::to_string(nParent)).c_str();
        }
        if (pick(2) != 0) {
          std::string kids;
          for (uint32_t nKid = pick(6); nKid > 0; --nKid)
            kids += (pick(8) == 0 ? std::string("d") : std::to_string(1 + pick(shape.highestNumber))) + " ";
          node.kids = texts.emplace_back(kids).c_str();
        }
        if (pick(4) == 0) node.count = static_cast<int>(pick(5));
        if (shape.reuseSerials && n > 0 && pick(3) == 0) node.sameSerialAs = static_cast<int>(pick(n));
        nodes.push_back(node);
      }
      const std::string catalog = pick(4) == 0 ? "-" : std::to_string(1 + pick(shape.highestNumber));
      SCOPED_TRACE(std::string(shape.name) + ", tree " + std::to_string(nTree));
      CTreeDocument indexed;
      indexed.Build(catalog.c_str(), nodes);
      const std::string result = indexed.Rebuild();
      CTreeDocument plain;
      plain.Build(catalog.c_str(), nodes);
      ASSERT_EQ(result, plain.Rebuild(&direct::FindOrCreateCatalog));
    }
  }
}

TEST(PageTree, CountIsReplacedOnlyWhereItDiffers) {
  CTreeDocument doc;
  doc.Build("2", {{2, "/Pages", nullptr, "3 4", 1}, {3, "/Page", "2", nullptr}, {4, "/Pages", "2", "", 5}});
  CPDFObject* pRight = nullptr;
  CPDFObject* pWrong = nullptr;
  doc.m_filed[2]->Lookup("/Count", &pRight);
  doc.m_filed[4]->Lookup("/Count", &pWrong);

  doc.Rebuild();
  CPDFObject* pCount = nullptr;
  doc.m_filed[2]->Lookup("/Count", &pCount);
  EXPECT_EQ(pCount, pRight);
  doc.m_filed[4]->Lookup("/Count", &pCount);
  EXPECT_NE(pCount, pWrong);
  EXPECT_EQ(doc.Describe(*doc.m_filed[4]), "4 /Pages kids=[] parent=2 count=0");
}

TEST(PageTree, DeepChainOfPagesNodesDoesNotExhaustTheStack) {
  // Each pages node names the one before it as its parent and nothing lists
  // it; a page hangs at the bottom.
  constexpr uint32_t kDepth = 100000;
  constexpr uint32_t kFirst = 2;
  CTreeDocument doc;
  doc.Build("2", {});
  doc.File(kFirst, "/Pages");
  for (uint32_t n = kFirst + 1; n <= kFirst + kDepth; ++n)
    doc.File(n, "/Pages")->SetEntry("/Parent", doc.m_doc.Ref(n - 1));
  doc.File(kFirst + kDepth + 1, "/Page")->SetEntry("/Parent", doc.m_doc.Ref(kFirst + kDepth));

  CPDFDict* pCatalog = IndexedRebuild(doc.m_doc.m_file);
  CPDFObject* pRoot = nullptr;
  ASSERT_TRUE(pCatalog->Lookup("/Pages", &pRoot));
  EXPECT_EQ(doc.Link(pRoot), "2");
  for (uint32_t n : {kFirst, kFirst + kDepth / 2, kFirst + kDepth}) {
    SCOPED_TRACE(n);
    CPDFObject* pCount = nullptr;
    ASSERT_TRUE(doc.m_filed[n]->Lookup("/Count", &pCount));
    EXPECT_EQ(pCount->AsInteger()->m_nValue, 1);
    ASSERT_NE(FindKids(*doc.m_filed[n]), nullptr);
    EXPECT_EQ(FindKids(*doc.m_filed[n])->m_elements.GetCount(), 1u);
  }
}

}  // namespace
}  // namespace quillon
