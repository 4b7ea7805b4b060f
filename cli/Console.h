// What the user sees of one repair: the engine's log lines, errors on
// standard error, and the progress bar when standard error is a terminal.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "EngineCall.h"
#include "Progress.h"

namespace quillon::cli {

class Console : public RepairObserver {
 public:
  // quiet: errors only, no log lines and no bar. log: where the log lines
  // and Info go; standard error when standard output carries the document.
  Console(bool quiet, std::FILE* log);

  void OnProgress(int percent) override;
  void OnLog(const std::string& line) override;
  void OnError(const std::string& text) override;
  bool ShouldStop() override;

  // A line of the program's own: Info follows --quiet, Error never does.
  void Info(std::string_view line);
  void Error(std::string_view line);
  // Removes the bar before the program ends.
  void Finish();

 private:
  bool m_quiet;
  std::FILE* m_log;
  ProgressBar m_bar;
};

}  // namespace quillon::cli
