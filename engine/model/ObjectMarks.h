// CObjectMarks: a set of the objects of one repair, a bit for each creation
// serial - the walks through a page tree mark every node they pass, and a
// bit is cheaper to set and test than a node of a hash set.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/PDFObject.h"

namespace quillon {

class CObjectMarks {
 public:
  // Marks the object; false when it was marked already.
  bool Mark(const CPDFObject& object) {
    const uint64_t nSerial = object.m_nSerial;
    // Room for every object made so far, so that growing is rare.
    if (nSerial >= m_bits.size()) m_bits.resize(std::max(nSerial + 1, g_nObjectSerial), false);
    if (m_bits[nSerial]) return false;
    m_bits[nSerial] = true;
    return true;
  }

 private:
  std::vector<bool> m_bits;
};

}  // namespace quillon
