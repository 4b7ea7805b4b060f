#include "model/ObjectArray.h"

#include <memory>
#include <vector>

#include "io/Exceptions.h"
#include "model/PDFObject.h"

namespace quillon {

CPDFObjectArray::~CPDFObjectArray() { RemoveAll(); }

CPDFObject* CPDFObjectArray::GetAt(size_t nIndex) const {
  if (nIndex >= m_items.size()) throw CInvalidArgException();
  return m_items[nIndex];
}

void CPDFObjectArray::Append(CPDFObject* pObject) { InsertAt(m_items.size(), pObject); }

void CPDFObjectArray::InsertAt(size_t nIndex, CPDFObject* pObject) {
  // Owned from here on, so a failure cannot leak the object.
  std::unique_ptr<CPDFObject> pOwned(pObject);
  if (nIndex > m_items.size()) throw CInvalidArgException();
  m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(nIndex), pOwned.get());
  pOwned.release();
}

CPDFObject* CPDFObjectArray::GetLast() const { return m_items.empty() ? nullptr : m_items.back(); }

void CPDFObjectArray::DeleteAt(size_t nIndex) {
  CPDFObject* pObject = GetAt(nIndex);
  m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(nIndex));
  delete pObject;
}

void CPDFObjectArray::RemoveAll() {
  for (CPDFObject* pObject : m_items) delete pObject;
  m_items.clear();
}

void CPDFObjectArray::InsertAll(const std::vector<CInsertion>& insertions) {
  // Owned from here on, so a failure cannot leak the objects.
  struct COwner {
    const std::vector<CInsertion>* pInsertions;
    ~COwner() {
      if (pInsertions == nullptr) return;
      for (const CInsertion& insertion : *pInsertions) delete insertion.pObject;
    }
  } owner{&insertions};
  size_t nPrevious = 0;
  for (const CInsertion& insertion : insertions) {
    if (insertion.nIndex < nPrevious || insertion.nIndex > m_items.size()) throw CInvalidArgException();
    nPrevious = insertion.nIndex;
  }
  std::vector<CPDFObject*> merged;
  merged.reserve(m_items.size() + insertions.size());
  auto itInsertion = insertions.begin();
  for (size_t n = 0; n <= m_items.size(); ++n) {
    for (; itInsertion != insertions.end() && itInsertion->nIndex == n; ++itInsertion)
      merged.push_back(itInsertion->pObject);
    if (n < m_items.size()) merged.push_back(m_items[n]);
  }
  m_items.swap(merged);
  owner.pInsertions = nullptr;
}

size_t CPDFObjectArray::DeleteIf(const std::function<bool(const CPDFObject*)>& doomed) {
  // Decided for every element before anything moves, so that a throwing
  // predicate leaves the array as it was.
  std::vector<bool> doomedAt;
  doomedAt.reserve(m_items.size());
  for (const CPDFObject* pObject : m_items) doomedAt.push_back(doomed(pObject));
  size_t nKept = 0;
  for (size_t n = 0; n < m_items.size(); ++n) {
    if (doomedAt[n])
      delete m_items[n];
    else
      m_items[nKept++] = m_items[n];
  }
  const size_t nDeleted = m_items.size() - nKept;
  m_items.resize(nKept);
  return nDeleted;
}

}  // namespace quillon
