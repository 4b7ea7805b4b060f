// CSourceSnapshot: the source file as the parse read it, so that byte ranges
// of it can be copied into the output later instead of being held in memory.
#pragma once

#include <cstdint>

#include "io/File.h"

namespace quillon {

class CFileEx;

class CSourceSnapshot {
 public:
  // Records the source's length and modification time as they are now.
  explicit CSourceSnapshot(CFileEx& source);

  // Copies nLength bytes from nOffset on to out through the source's
  // sector-wise reader, so that an unreadable sector gives zeros again, as
  // it did when the bytes were scanned. Throws CSourceChangedException when
  // the source's length or modification time is no longer the recorded one,
  // before and after copying, so that the output never mixes two states of
  // the file.
  void CopyRange(uint64_t nOffset, uint64_t nLength, CFile& out) const;
  // Reads up to nCount bytes from nOffset on, the same way; how many.
  size_t ReadAt(uint64_t nOffset, uint8_t* pTarget, size_t nCount) const;

 private:
  void CheckUnchanged() const;

  CFileEx& m_source;
  const CFileStamp m_stamp;
};

}  // namespace quillon
