// An output file in memory: what the writer and Write methods emit, for
// byte-exact comparisons.
#pragma once

#include <string>

#include "io/File.h"

namespace quillon::testing {

class CMemoryFile : public CFile {
 public:
  void Write(const void* pBuffer, size_t nCount) override {
    m_bytes.append(static_cast<const char*>(pBuffer), nCount);
  }
  uint64_t GetPosition() const override { return m_bytes.size(); }
  uint64_t GetLength() const override { return m_bytes.size(); }
  void Flush() override {}

  std::string m_bytes;
};

}  // namespace quillon::testing
