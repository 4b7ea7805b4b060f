// CStreamData: a stream in the making - its dictionary, and its data as the
// scanner hands it over in runs.
//
// The data is held in memory up to limits::kMaxStreamDataInMemory bytes.
// When there is more and the bytes come from the source file, only where
// they start and how many there are is kept: the finished stream copies them
// from the source when it is written. Runs are contiguous in the source (the
// scanner hands over every byte between "stream" and "endstream"), so their
// count is all that is needed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "model/PDFObject.h"

namespace quillon {

class CSourceSnapshot;

class CStreamData {
 public:
  // pSource: the source the runs are read from, null to keep the data in
  // memory whatever its size; nStart: the source offset of the first byte.
  CStreamData(std::unique_ptr<CPDFDict> pDict, const CSourceSnapshot* pSource, uint64_t nStart);

  // pBytes may be null for bytes passed over in the source, when they take
  // the data beyond what memory holds.
  void Append(const uint8_t* pBytes, size_t nLength);
  // The stream with its dictionary and data.
  std::unique_ptr<CPDFStream> Finish();

 private:
  std::unique_ptr<CPDFDict> m_pDict;
  std::unique_ptr<CPDFByteArray> m_pData;  // null once the data is left in the source
  const CSourceSnapshot* m_pSource;
  uint64_t m_nStart;
  uint64_t m_nLength = 0;
};

}  // namespace quillon
