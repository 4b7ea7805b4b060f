#include "io/MemoryBudget.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "io/Limits.h"

namespace quillon {
namespace {

constexpr uint64_t kMebibyte = uint64_t{1} << 20;

// Sets the engine's setting for the test's lifetime.
class ScopedSetting {
 public:
  explicit ScopedSetting(const char* pszValue) { ::setenv("QUILLON_MEMORY_BUDGET_MB", pszValue, 1); }
  ~ScopedSetting() { ::unsetenv("QUILLON_MEMORY_BUDGET_MB"); }
};

TEST(MemoryBudget, AFactorOfTheTextAndAnAllowanceUnlessTheSettingSaysOtherwise) {
  constexpr uint64_t kFactor = limits::kMemoryBudgetFactor;
  {
    CMemoryBudget budget(1000);
    EXPECT_EQ(budget.GetAllowance(), kFactor * 1000 + limits::kMemoryBudgetAllowance);
    // An object stream inflated to 500 bytes counts as text of the source.
    AddTextToMemoryBudget(500);
    EXPECT_EQ(budget.GetAllowance(), kFactor * 1500 + limits::kMemoryBudgetAllowance);
  }
  // The rule's sum saturates, and the system's room bounds it; a setting is
  // taken as it stands.
  EXPECT_LT(CMemoryBudget(UINT64_MAX / 4).GetAllowance(), UINT64_MAX / 4);
  {
    ScopedSetting setting("999999999999");
    EXPECT_EQ(CMemoryBudget(0).GetAllowance(), uint64_t{999999999999} * kMebibyte);
  }
  const struct {
    const char* setting;
    uint64_t expected;  // 0: the default
  } cases[] = {
      {"64", 64 * kMebibyte},      {"0", 0}, {"-5", 0}, {"12x", 0}, {"", 0}, {" 9", 0},
      {"99999999999999999999", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting);
    ScopedSetting setting(c.setting);
    CMemoryBudget budget(1000);
    AddTextToMemoryBudget(500);
    EXPECT_EQ(budget.GetAllowance(),
              c.expected != 0 ? c.expected : kFactor * 1500 + limits::kMemoryBudgetAllowance);
  }
}

TEST(MemoryBudget, TheSystemsRoomIsItsAvailableMemoryAndFreeSwap) {
  const struct {
    const char* name;
    const char* meminfo;
    std::optional<uint64_t> kibibytes;
  } cases[] = {
      {"both", "MemTotal:       16000000 kB\nMemAvailable:    1000 kB\nSwapTotal: 9 kB\nSwapFree:  24 kB\n",
       1024},
      {"no swap line", "MemAvailable: 1000 kB\n", 1000},
      {"no MemAvailable", "MemTotal: 16000000 kB\nMemFree: 1000 kB\nSwapFree: 24 kB\n", std::nullopt},
      {"a name that only begins alike", "MemAvailableX: 5 kB\n", std::nullopt},
      {"another unit", "MemAvailable: 1000 MB\n", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<uint64_t> room = SystemRoomFromMeminfo(c.meminfo);
    EXPECT_EQ(room, c.kibibytes ? std::optional<uint64_t>(*c.kibibytes * 1024) : std::nullopt);
  }
}

// Creations counted until the next measurement.
void CreateObjects(uint32_t nCount) {
  for (uint32_t i = 0; i < nCount; ++i) CheckMemoryBudget();
}

TEST(MemoryBudget, IsCheckedAtEveryIntervalOfCreationsOnceTheProcessHasGrownBeyondIt) {
  ScopedSetting setting("1");
  CMemoryBudget budget(0);
  CreateObjects(limits::kMemoryCheckInterval);  // nothing has grown yet
  // Memory the process really holds: written to, page by page.
  const size_t nGrowth = 16 * kMebibyte;
  std::unique_ptr<char[]> pGrown(new char[nGrowth]);
  std::memset(pGrown.get(), 1, nGrowth);
  CreateObjects(limits::kMemoryCheckInterval - 1);
  EXPECT_THROW(CheckMemoryBudget(), CMemoryBudgetException);
  EXPECT_EQ(pGrown[nGrowth - 1], 1);
}

TEST(MemoryBudget, NoneOutsideARepair) {
  {
    ScopedSetting setting("1");
    CMemoryBudget budget(0);
  }
  const size_t nGrowth = 4 * kMebibyte;
  std::unique_ptr<char[]> pGrown(new char[nGrowth]);
  std::memset(pGrown.get(), 1, nGrowth);
  EXPECT_NO_THROW(CreateObjects(2 * limits::kMemoryCheckInterval));
  EXPECT_EQ(pGrown[nGrowth - 1], 1);
}

}  // namespace
}  // namespace quillon
