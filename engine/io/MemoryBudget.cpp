#include "io/MemoryBudget.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string_view>

#include "io/Limits.h"

namespace quillon {

namespace {

CMemoryBudget* g_pBudget = nullptr;  // the repair under way's
uint32_t g_nCreations = 0;

constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();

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

uint64_t SaturatingSum(uint64_t a, uint64_t b) { return a > kMax - b ? kMax : a + b; }
uint64_t SaturatingProduct(uint64_t a, uint64_t b) { return b != 0 && a > kMax / b ? kMax : a * b; }

}  // namespace

std::optional<uint64_t> MemoryBudgetSetting() {
  constexpr uint64_t kMebibyte = uint64_t{1} << 20;
  const char* pszSetting = std::getenv("QUILLON_MEMORY_BUDGET_MB");
  if (pszSetting == nullptr) return std::nullopt;
  const char* pEnd = pszSetting + std::strlen(pszSetting);
  uint64_t nMebibytes = 0;
  const auto [p, ec] = std::from_chars(pszSetting, pEnd, nMebibytes);
  if (ec != std::errc() || p != pEnd || nMebibytes == 0 || nMebibytes > kMax / kMebibyte) return std::nullopt;
  return nMebibytes * kMebibyte;
}

std::optional<uint64_t> SystemRoomFromMeminfo(std::string_view text) {
  // A line is "Name:   <number> kB".
  const auto field = [text](std::string_view name) -> std::optional<uint64_t> {
    for (size_t nAt = 0; nAt < text.size();) {
      const size_t nEnd = std::min(text.find('\n', nAt), text.size());
      std::string_view line = text.substr(nAt, nEnd - nAt);
      nAt = nEnd + 1;
      if (!line.starts_with(name) || line.substr(name.size(), 1) != ":") continue;
      line.remove_prefix(name.size() + 1);
      while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
      uint64_t nKibibytes = 0;
      const auto [p, ec] = std::from_chars(line.data(), line.data() + line.size(), nKibibytes);
      if (ec != std::errc() ||
          std::string_view(p, static_cast<size_t>(line.data() + line.size() - p)) != " kB")
        return std::nullopt;
      return SaturatingProduct(nKibibytes, 1024);
    }
    return std::nullopt;
  };
  const std::optional<uint64_t> nAvailable = field("MemAvailable");
  if (!nAvailable) return std::nullopt;
  return SaturatingSum(*nAvailable, field("SwapFree").value_or(0));
}

namespace {

// The system's room now; unlimited when /proc/meminfo does not tell.
uint64_t SystemRoom() {
  const int hInfo = ::open("/proc/meminfo", O_RDONLY | O_CLOEXEC);
  if (hInfo < 0) return kMax;
  char text[8192];
  const ssize_t nRead = ::read(hInfo, text, sizeof text);
  ::close(hInfo);
  if (nRead <= 0) return kMax;
  return SystemRoomFromMeminfo(std::string_view(text, static_cast<size_t>(nRead))).value_or(kMax);
}

}  // namespace

CMemoryBudget::CMemoryBudget(uint64_t nSourceLength)
    : m_hStatus(::open("/proc/self/statm", O_RDONLY | O_CLOEXEC)), m_nStart(ResidentBytes(m_hStatus)) {
  if (m_nStart == 0 && m_hStatus >= 0) {
    ::close(m_hStatus);
    m_hStatus = -1;
  }
  const std::optional<uint64_t> setting = MemoryBudgetSetting();
  m_nPerByte = setting ? 0 : limits::kMemoryBudgetFactor;
  m_nAllowance =
      setting ? *setting
              : SaturatingSum(SaturatingProduct(nSourceLength, m_nPerByte), limits::kMemoryBudgetAllowance);
  m_nSystemRoom = setting ? kMax : SystemRoom();
  g_pBudget = this;
  g_nCreations = 0;
}

CMemoryBudget::~CMemoryBudget() {
  if (g_pBudget == this) g_pBudget = nullptr;
  if (m_hStatus >= 0) ::close(m_hStatus);
}

void CMemoryBudget::AddText(uint64_t nBytes) {
  m_nAllowance = SaturatingSum(m_nAllowance, SaturatingProduct(nBytes, m_nPerByte));
}

void CMemoryBudget::Check() const {
  if (ResidentBytes(m_hStatus) > SaturatingSum(m_nStart, GetAllowance())) throw CMemoryBudgetException();
}

void CheckMemoryBudget() {
  if (++g_nCreations < limits::kMemoryCheckInterval) return;
  g_nCreations = 0;
  if (g_pBudget != nullptr) g_pBudget->Check();
}

void AddTextToMemoryBudget(uint64_t nBytes) {
  if (g_pBudget != nullptr) g_pBudget->AddText(nBytes);
}

}  // namespace quillon
