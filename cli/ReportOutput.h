// Where --report puts the engine's repair reports: each as it came, on a
// line of its own, on standard output or in a file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "placement/Placement.h"
#include "placement/TempFile.h"

namespace quillon::cli {

class ReportOutput {
 public:
  // `name`: empty for no report, "-" for standard output, else a file. A
  // file is prepared now, as a document's destination is (its links
  // followed; a folder, device, FIFO or socket refused, and so is a folder
  // that is missing or cannot be written), so that a report that cannot be
  // written is refused before any repair; it must be none of `taken` (the
  // sources and the documents' destinations; "-" among them stands for no
  // file). Nothing and the reason in `error` when refused.
  static std::optional<ReportOutput> Open(const std::string& name, const std::vector<std::string>& taken,
                                          std::string& error);

  // One report and a line end; an empty one (none came) is left out. The
  // reason of a failure, else empty.
  std::string Add(const std::string& json);

  // Puts the file in place, replaced whole, once a report was added; with
  // none the file is left as it was. The reason of a failure, else empty.
  std::string Finish();

 private:
  ReportOutput() = default;

  std::string m_shown;  // the name for messages
  bool m_toOutput = false;
  std::optional<placement::Placement> m_placement;  // for a file
  std::optional<placement::TempFile> m_spool;       // the reports until Finish
  bool m_added = false;
};

}  // namespace quillon::cli
