// CBufferedOutput: collects the writer's many small writes and hands them to
// the real output file in large pieces.
//
// Positions are those of the real file as if every byte had been passed on
// at once. Flush passes on what is held; nothing is passed on by itself at
// destruction, so the owner decides what happens after a failure.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "io/File.h"
#include "io/Limits.h"

namespace quillon {

class CBufferedOutput : public CFile {
 public:
  explicit CBufferedOutput(CFile& target);

  uint64_t GetPosition() const override { return m_nTargetPosition + m_buffer.size(); }
  // Throws what the real file throws; after that the held bytes are dropped,
  // since what reached the file is unknown.
  void Write(const void* pBuffer, size_t nCount) override;
  // Passes every held byte on to the real file.
  void Flush() override;
  // After a failure that did not come from the real file, passes the held
  // bytes on so the file keeps everything written; a further failure of the
  // real file is ignored, the first one being the one reported.
  void FlushAfterFailure();

 private:
  void PassOn(const void* pBuffer, size_t nCount);

  CFile& m_target;
  uint64_t m_nTargetPosition;
  std::vector<uint8_t> m_buffer;
  bool m_bTargetFailed = false;
};

}  // namespace quillon
