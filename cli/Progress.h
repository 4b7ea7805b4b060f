// A one-line progress bar for a terminal.
#pragma once

#include <cstdio>

namespace quillon::cli {

class ProgressBar {
 public:
  // A null stream shows nothing.
  explicit ProgressBar(std::FILE* terminal) : m_terminal(terminal) {}

  // Redraws only when the percentage changed: the engine reports it for
  // every token it reads.
  void Show(int percent);
  // Erases the bar so that other text starts at the line's beginning; the
  // next Show draws it again.
  void Hide();

 private:
  std::FILE* m_terminal;
  int m_shown = -1;  // the percentage on the screen, -1 when none is
};

}  // namespace quillon::cli
