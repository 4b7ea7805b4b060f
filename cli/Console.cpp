#include "Console.h"

#include <unistd.h>

#include "StopRequest.h"

namespace quillon::cli {

namespace {

// Engine texts break lines with CR LF; a terminal wants LF alone.
std::string WithUnixLineBreaks(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i];
  }
  return out;
}

std::FILE* ProgressTerminal(bool quiet) { return !quiet && ::isatty(STDERR_FILENO) ? stderr : nullptr; }

}  // namespace

Console::Console(bool quiet, std::FILE* log) : m_quiet(quiet), m_log(log), m_bar(ProgressTerminal(quiet)) {}

void Console::OnProgress(int percent) { m_bar.Show(percent); }

void Console::OnLog(const std::string& line) { Info(line); }

void Console::OnError(const std::string& text) { Error(text); }

bool Console::ShouldStop() { return StopRequested(); }

void Console::Info(std::string_view line) {
  if (m_quiet) return;
  m_bar.Hide();
  std::fprintf(m_log, "%s\n", WithUnixLineBreaks(line).c_str());
  // Flushed at once, so that a pipe sees each stage as it begins.
  std::fflush(m_log);
}

void Console::Error(std::string_view line) {
  m_bar.Hide();
  std::fflush(stdout);
  std::fprintf(stderr, "quillon: %s\n", WithUnixLineBreaks(line).c_str());
}

void Console::Finish() { m_bar.Hide(); }

}  // namespace quillon::cli
