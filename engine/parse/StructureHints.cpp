#include "parse/StructureHints.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

#include "io/SourceSnapshot.h"
#include "model/PDFFile.h"
#include "model/PDFObject.h"
#include "parse/XRefHints.h"

namespace quillon {

namespace {

// A free entry of a section, with where the section stands.
struct CFreeEntry {
  uint32_t nNum;
  uint32_t nGen;
  uint64_t nSectionOffset;
};

// A type-2 entry: the member of object stream nStream at nIndex is nNum.
struct CMemberEntry {
  uint32_t nStream;
  uint32_t nIndex;
  uint32_t nNum;
  friend bool operator<(const CMemberEntry& a, const CMemberEntry& b) {
    return std::tie(a.nStream, a.nIndex, a.nNum) < std::tie(b.nStream, b.nIndex, b.nNum);
  }
};

struct CHints {
  std::vector<CFreeEntry> frees;      // by number once gathered
  std::vector<CMemberEntry> members;  // sorted once gathered
};

void Take(CHints& hints, const std::vector<CXRefHintEntry>& entries, uint64_t nSectionOffset) {
  for (const CXRefHintEntry& entry : entries) {
    if (entry.kind == CXRefHintEntry::kFree)
      hints.frees.push_back({entry.nNum, entry.nGen, nSectionOffset});
    else if (entry.kind == CXRefHintEntry::kInObjectStream)
      hints.members.push_back({entry.nStream, entry.nIndex, entry.nNum});
  }
}

CHints GatherHints(const CPDFFile& file, uint64_t nSourceLength) {
  CHints hints;
  const CStructureNotes& notes = file.m_structure;
  if (file.m_pSource != nullptr) {
    const CSourceReader read = [&file](uint64_t nOffset, uint8_t* pTarget, size_t nCount) {
      return file.m_pSource->ReadAt(nOffset, pTarget, nCount);
    };
    for (const uint64_t nOffset : notes.classicSections)
      if (const auto entries = ReadClassicSection(read, nOffset, nSourceLength))
        Take(hints, *entries, nOffset);
  }
  for (const CXRefStreamNote& note : notes.xrefStreams)
    if (const auto entries = ReadXRefStream(*note.pStream)) Take(hints, *entries, note.nOffset);
  std::sort(hints.frees.begin(), hints.frees.end(),
            [](const CFreeEntry& a, const CFreeEntry& b) { return a.nNum < b.nNum; });
  std::sort(hints.members.begin(), hints.members.end());
  return hints;
}

// Members that type-2 entries name otherwise, and only otherwise.
uint64_t RefuseMembers(CPDFFile& file, const std::vector<CMemberEntry>& entries) {
  if (entries.empty()) return 0;
  uint64_t nRefused = 0;
  for (const CObjectStreamNote& stream : file.m_structure.objectStreams) {
    for (const CMemberNote& member : stream.members) {
      const auto [pFirst, pLast] =
          std::equal_range(entries.begin(), entries.end(), CMemberEntry{stream.nStream, member.nIndex, 0},
                           [](const CMemberEntry& a, const CMemberEntry& b) {
                             return std::tie(a.nStream, a.nIndex) < std::tie(b.nStream, b.nIndex);
                           });
      if (pFirst == pLast ||
          std::any_of(pFirst, pLast, [&](const CMemberEntry& e) { return e.nNum == member.nNum; }))
        continue;
      if (file.m_objects.RemoveCopy(MakeObjectKey({member.nNum, 0}), member.pCopy)) ++nRefused;
    }
  }
  return nRefused;
}

// Keys whose last copy a later section lists as free with a greater generation.
uint64_t DropDeleted(CPDFFile& file, const std::vector<CFreeEntry>& frees) {
  if (frees.empty()) return 0;
  std::vector<uint64_t> doomed;
  file.m_objects.ForEach([&](uint64_t nKey, const CPDFObjectArray&) {
    const auto nNum = static_cast<uint32_t>(nKey);
    const auto nGen = static_cast<uint32_t>(nKey >> 32);
    const auto pFirst = std::lower_bound(frees.begin(), frees.end(), nNum,
                                         [](const CFreeEntry& e, uint32_t n) { return e.nNum < n; });
    for (auto p = pFirst; p != frees.end() && p->nNum == nNum; ++p) {
      if (p->nGen > nGen && p->nSectionOffset > *file.m_objects.GetLastOffset(nKey)) {
        doomed.push_back(nKey);
        break;
      }
    }
  });
  for (const uint64_t nKey : doomed) file.m_objects.RemoveKey(nKey);
  std::sort(doomed.begin(), doomed.end());
  file.m_deletedKeys = std::move(doomed);
  return file.m_deletedKeys.size();
}

}  // namespace

void ApplyStructureHints(CPDFFile& file, uint64_t nSourceLength) {
  const CHints hints = GatherHints(file, nSourceLength);
  // Members first: their notes point at copies that dropping keys deletes.
  file.m_report.nMembersRefused += RefuseMembers(file, hints.members);
  file.m_report.nObjectsDeleted += DropDeleted(file, hints.frees);
  file.m_structure = CStructureNotes();
}

}  // namespace quillon
