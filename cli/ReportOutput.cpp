#include "ReportOutput.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "Options.h"
#include "RepairFile.h"
#include "placement/Copy.h"

namespace quillon::cli {

namespace {

// Absolute, so that "./r.json" and "r.json" are seen as one file before
// either exists.
std::filesystem::path Absolute(const std::string& name) {
  std::error_code ec;
  std::filesystem::path path = std::filesystem::absolute(name, ec);
  return ec ? std::filesystem::path(name) : path;
}

}  // namespace

std::optional<ReportOutput> ReportOutput::Open(const std::string& name, const std::vector<std::string>& taken,
                                               std::string& error) {
  ReportOutput output;
  output.m_shown = Shown(name, false);
  if (name.empty()) return output;
  if (name == kStandardStream) {
    output.m_toOutput = true;
    return output;
  }
  for (const std::string& other : taken) {
    if (other != kStandardStream && placement::IsSameFile(Absolute(name), Absolute(other))) {
      error = "the report " + Shown(name, false) + " would replace " + Shown(other, false) +
              ", which this run reads or writes";
      return std::nullopt;
    }
  }
  output.m_placement = placement::Placement::Prepare(name, error);
  if (output.m_placement) {
    const std::filesystem::path& target = output.m_placement->Target();
    output.m_spool =
        placement::TempFile::Create(target.has_parent_path() ? target.parent_path() : ".", error);
  }
  if (!output.m_spool) {
    error = "--report: " + error;
    return std::nullopt;
  }
  return output;
}

std::string ReportOutput::Add(const std::string& json) {
  if (json.empty() || (!m_toOutput && !m_spool)) return {};
  const std::string line = json + "\n";
  const int fd = m_toOutput ? STDOUT_FILENO : m_spool->Descriptor();
  if (!placement::WriteAll(fd, line.data(), line.size()))
    return "cannot write the report to " + m_shown + ": " + std::strerror(errno);
  m_added = true;
  return {};
}

std::string ReportOutput::Finish() {
  if (!m_added || !m_placement) return {};
  return m_placement->Commit(m_spool->OpenName());
}

}  // namespace quillon::cli
