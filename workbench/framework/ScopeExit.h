// Runs a step when the scope ends, also when an exception leaves it: the
// restoration of the window after a repair.
#pragma once

#include <functional>
#include <utility>

namespace quillon {

class TScopeExit {
 public:
  explicit TScopeExit(std::function<void()> step) : m_step(std::move(step)) {}
  ~TScopeExit() { m_step(); }
  TScopeExit(const TScopeExit&) = delete;
  TScopeExit& operator=(const TScopeExit&) = delete;

 private:
  std::function<void()> m_step;
};

}  // namespace quillon
