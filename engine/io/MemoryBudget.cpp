#include "io/MemoryBudget.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "io/Limits.h"

namespace quillon {

namespace {

const CMemoryBudget* g_pBudget = nullptr;  // the repair under way's
uint32_t g_nCreations = 0;

// Resident bytes from /proc/self/statm ("size resident ..." in pages); 0 when
// it cannot be read.
uint64_t ResidentBytes(int hStatus) {
  if (hStatus < 0) return 0;
  char text[128];
  const ssize_t nRead = ::pread(hStatus, text, sizeof text - 1, 0);
  if (nRead <= 0) return 0;
  const char* pEnd = text + nRead;
  const char* p = static_cast<const char*>(std::memchr(text, ' ', static_cast<size_t>(nRead)));
  uint64_t nPages = 0;
  if (p == nullptr || std::from_chars(p + 1, pEnd, nPages).ec != std::errc()) return 0;
  return nPages * static_cast<uint64_t>(::sysconf(_SC_PAGESIZE));
}

uint64_t SaturatingSum(uint64_t a, uint64_t b) {
  return a > std::numeric_limits<uint64_t>::max() - b ? std::numeric_limits<uint64_t>::max() : a + b;
}

}  // namespace

CMemoryBudget::CMemoryBudget(uint64_t nBytes) : m_hStatus(::open("/proc/self/statm", O_RDONLY | O_CLOEXEC)) {
  const uint64_t nNow = ResidentBytes(m_hStatus);
  if (nNow == 0 && m_hStatus >= 0) {
    ::close(m_hStatus);
    m_hStatus = -1;
  }
  m_nLimit = SaturatingSum(nNow, nBytes);
  g_pBudget = this;
  g_nCreations = 0;
}

CMemoryBudget::~CMemoryBudget() {
  if (g_pBudget == this) g_pBudget = nullptr;
  if (m_hStatus >= 0) ::close(m_hStatus);
}

void CMemoryBudget::Check() const {
  if (ResidentBytes(m_hStatus) > m_nLimit) throw CMemoryBudgetException();
}

uint64_t MemoryBudgetFor(uint64_t nSourceLength) {
  constexpr uint64_t kMebibyte = uint64_t{1} << 20;
  if (const char* pszSetting = std::getenv("QUILLON_MEMORY_BUDGET_MB")) {
    const char* pEnd = pszSetting + std::strlen(pszSetting);
    uint64_t nMebibytes = 0;
    const auto [p, ec] = std::from_chars(pszSetting, pEnd, nMebibytes);
    if (ec == std::errc() && p == pEnd && nMebibytes > 0 &&
        nMebibytes <= std::numeric_limits<uint64_t>::max() / kMebibyte)
      return nMebibytes * kMebibyte;
  }
  const uint64_t nPerByte = nSourceLength > std::numeric_limits<uint64_t>::max() / limits::kMemoryBudgetFactor
                                ? std::numeric_limits<uint64_t>::max()
                                : nSourceLength * limits::kMemoryBudgetFactor;
  return SaturatingSum(nPerByte, limits::kMemoryBudgetAllowance);
}

void CheckMemoryBudget() {
  if (++g_nCreations < limits::kMemoryCheckInterval) return;
  g_nCreations = 0;
  if (g_pBudget != nullptr) g_pBudget->Check();
}

}  // namespace quillon
