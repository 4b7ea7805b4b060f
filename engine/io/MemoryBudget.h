// CMemoryBudget: how much memory the repair under way may take, so that a
// hostile or huge source ends the repair with "Out of memory." instead of
// drawing the system's out-of-memory killer onto the calling program.
//
// What counts is the growth of the process's resident memory since the
// budget was set - what the system itself weighs when memory runs out. The
// budget is checked where objects are created: CheckMemoryBudget counts the
// creations and measures at every limits::kMemoryCheckInterval-th.
#pragma once

#include <cstdint>

#include "io/Exceptions.h"

namespace quillon {

// The repair ran out of its budget; described like any memory failure.
class CMemoryBudgetException : public CMemoryException {};

class CMemoryBudget {
 public:
  // The budget of the repair under way, from now on, until destroyed. Only
  // one exists at a time.
  explicit CMemoryBudget(uint64_t nBytes);
  ~CMemoryBudget();
  CMemoryBudget(const CMemoryBudget&) = delete;
  CMemoryBudget& operator=(const CMemoryBudget&) = delete;

  // Throws CMemoryBudgetException when the process has grown by more than
  // the budget. A system that cannot tell its resident memory never throws.
  void Check() const;

 private:
  int m_hStatus;      // the process's memory status, read again at each check; -1 when unknown
  uint64_t m_nLimit;  // resident bytes at which the budget is spent
};

// The budget for a source of nSourceLength bytes: the engine's setting
// QUILLON_MEMORY_BUDGET_MB (mebibytes, in the environment of the calling
// program) when that is a positive decimal number, else
// limits::kMemoryBudgetFactor bytes per source byte plus
// limits::kMemoryBudgetAllowance.
uint64_t MemoryBudgetFor(uint64_t nSourceLength);

// Counts one object creation and checks the budget of the repair under way,
// if there is one, at every limits::kMemoryCheckInterval-th.
void CheckMemoryBudget();

}  // namespace quillon
