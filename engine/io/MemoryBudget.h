// CMemoryBudget: how much memory the repair under way may take, so that a
// hostile or huge source ends the repair with "Out of memory." instead of
// drawing the system's out-of-memory killer onto the calling program.
//
// What counts is the growth of the process's resident memory since the
// budget was set - what the system itself weighs when memory runs out. The
// budget is checked where objects are created: CheckMemoryBudget counts the
// creations and measures at every limits::kMemoryCheckInterval-th.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include "io/Exceptions.h"

namespace quillon {

// The repair ran out of its budget; described like any memory failure.
class CMemoryBudgetException : public CMemoryException {};

// The engine's setting QUILLON_MEMORY_BUDGET_MB (mebibytes, in the
// environment of the calling program) in bytes, when it is a positive
// decimal number.
std::optional<uint64_t> MemoryBudgetSetting();

// The bytes the system can still give a process by the text of
// /proc/meminfo: what it has available ("MemAvailable") and the free swap
// ("SwapFree"); null when the text does not tell.
std::optional<uint64_t> SystemRoomFromMeminfo(std::string_view text);

class CMemoryBudget {
 public:
  // The budget of the repair of a source of nSourceLength bytes, from now on
  // until destroyed; only one exists at a time. It is the setting when there
  // is one, else limits::kMemoryBudgetFactor bytes per byte of text plus
  // limits::kMemoryBudgetAllowance, the text being the source and what its
  // object streams inflate to (AddText): the objects of a compressed object
  // stream take memory after their text, not after their stored bytes. The
  // default never exceeds the room the system had when the budget was set,
  // so that the repair ends with "Out of memory." before the system would
  // end the program.
  explicit CMemoryBudget(uint64_t nSourceLength);
  ~CMemoryBudget();
  CMemoryBudget(const CMemoryBudget&) = delete;
  CMemoryBudget& operator=(const CMemoryBudget&) = delete;

  // Bytes the process may grow by.
  uint64_t GetAllowance() const { return std::min(m_nAllowance, m_nSystemRoom); }
  // Text decoded from the source, which raises a budget of the default rule.
  void AddText(uint64_t nBytes);
  // Throws CMemoryBudgetException when the process has grown by more than
  // the allowance. A system that cannot tell its resident memory never throws.
  void Check() const;

 private:
  int m_hStatus;        // the process's memory status, read again at each check; -1 when unknown
  uint64_t m_nStart;    // resident bytes when the budget was set
  uint64_t m_nPerByte;  // allowance per byte of text; 0 with the setting
  uint64_t m_nAllowance;
  uint64_t m_nSystemRoom;  // the system's room at the start; unlimited with the setting or when unknown
};

// Counts one object creation and checks the budget of the repair under way,
// if there is one, at every limits::kMemoryCheckInterval-th.
void CheckMemoryBudget();

// Counts nBytes of text decoded from the source (an inflated object stream)
// for the budget of the repair under way, if there is one.
void AddTextToMemoryBudget(uint64_t nBytes);

}  // namespace quillon
