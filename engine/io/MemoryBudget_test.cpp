#include "io/MemoryBudget.h"

#include <cstdlib>
#include <cstring>
#include <memory>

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

TEST(MemoryBudget, EightTimesTheTextAndAnAllowanceUnlessTheSettingSaysOtherwise) {
  {
    CMemoryBudget budget(1000);
    EXPECT_EQ(budget.GetAllowance(), 8 * 1000 + limits::kMemoryBudgetAllowance);
    // An object stream inflated to 500 bytes counts as text of the source.
    AddTextToMemoryBudget(500);
    EXPECT_EQ(budget.GetAllowance(), 8 * 1500 + limits::kMemoryBudgetAllowance);
  }
  EXPECT_EQ(CMemoryBudget(UINT64_MAX / 4).GetAllowance(), UINT64_MAX);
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
              c.expected != 0 ? c.expected : 8 * 1500 + limits::kMemoryBudgetAllowance);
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
