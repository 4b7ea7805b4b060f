#include "model/ObjectArray.h"

#include <algorithm>
#include <iterator>

#include "io/Exceptions.h"
#include "model/PDFObject.h"

namespace quillon {

CPDFObjectArray::CPDFObjectArray() = default;
CPDFObjectArray::~CPDFObjectArray() = default;

CPDFObject* CPDFObjectArray::GetAt(size_t nIndex) const {
  if (nIndex >= m_items.size()) throw CInvalidArgException();
  return m_items[nIndex].get();
}

void CPDFObjectArray::Append(std::unique_ptr<CPDFObject> pObject) { m_items.push_back(std::move(pObject)); }

void CPDFObjectArray::InsertAt(size_t nIndex, std::unique_ptr<CPDFObject> pObject) {
  if (nIndex > m_items.size()) throw CInvalidArgException();
  m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(nIndex), std::move(pObject));
}

void CPDFObjectArray::RemoveAll() { m_items.clear(); }

CPDFObject* CPDFObjectArray::GetLast() const { return m_items.empty() ? nullptr : m_items.back().get(); }

void CPDFObjectArray::DeleteAt(size_t nIndex) {
  if (nIndex >= m_items.size()) throw CInvalidArgException();
  m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(nIndex));
}

void CPDFObjectArray::InsertAll(std::vector<CInsertion> insertions) {
  size_t nPrevious = 0;
  for (const CInsertion& insertion : insertions) {
    if (insertion.nIndex < nPrevious || insertion.nIndex > m_items.size()) throw CInvalidArgException();
    nPrevious = insertion.nIndex;
  }
  Items merged;
  merged.reserve(m_items.size() + insertions.size());
  auto itInsertion = insertions.begin();
  for (size_t n = 0; n <= m_items.size(); ++n) {
    for (; itInsertion != insertions.end() && itInsertion->nIndex == n; ++itInsertion)
      merged.push_back(std::move(itInsertion->pObject));
    if (n < m_items.size()) merged.push_back(std::move(m_items[n]));
  }
  m_items.swap(merged);
}

size_t CPDFObjectArray::DeleteIf(const std::function<bool(const CPDFObject*)>& doomed) {
  const size_t nCount = m_items.size();
  size_t nKept = 0;
  size_t n = 0;
  try {
    for (; n < nCount; ++n) {
      if (doomed(m_items[n].get()))
        m_items[n].reset();
      else
        m_items[nKept++] = std::move(m_items[n]);
    }
  } catch (...) {
    // The elements not yet decided close the gap, so that no slot is left
    // empty in the middle.
    std::move(m_items.begin() + static_cast<std::ptrdiff_t>(n), m_items.end(),
              m_items.begin() + static_cast<std::ptrdiff_t>(nKept));
    m_items.resize(nKept + (nCount - n));
    throw;
  }
  m_items.resize(nKept);
  return nCount - nKept;
}

}  // namespace quillon
