#include "Progress.h"

#include <string>

namespace quillon::cli {

namespace {

constexpr int kBarWidth = 40;  // cells of the bar, fits an 80-column terminal with the figure

}  // namespace

void ProgressBar::Show(int percent) {
  if (m_terminal == nullptr || percent == m_shown) return;
  m_shown = percent;
  int filled = percent * kBarWidth / 100;
  std::string bar(static_cast<size_t>(filled), '#');
  bar.append(static_cast<size_t>(kBarWidth - filled), '.');
  std::fprintf(m_terminal, "\r[%s] %3d%%", bar.c_str(), percent);
  std::fflush(m_terminal);
}

void ProgressBar::Hide() {
  if (m_terminal == nullptr || m_shown < 0) return;
  m_shown = -1;
  std::fputs("\r\033[K", m_terminal);  // back to the start, erase to the end of the line
  std::fflush(m_terminal);
}

}  // namespace quillon::cli
