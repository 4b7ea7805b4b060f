#include "model/ObjectArray.h"

#include <algorithm>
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
  const size_t nCount = m_items.size();
  size_t nKept = 0;
  size_t n = 0;
  try {
    for (; n < nCount; ++n) {
      if (doomed(m_items[n]))
        delete m_items[n];
      else
        m_items[nKept++] = m_items[n];
    }
  } catch (...) {
    // The elements not yet decided close the gap, so that no slot is left
    // pointing at a deleted object.
    std::copy(m_items.begin() + static_cast<std::ptrdiff_t>(n), m_items.end(),
              m_items.begin() + static_cast<std::ptrdiff_t>(nKept));
    m_items.resize(nKept + (nCount - n));
    throw;
  }
  m_items.resize(nKept);
  return nCount - nKept;
}

}  // namespace quillon
