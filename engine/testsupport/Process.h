// Running another program from a test: the repair command, qpdf, pdfinfo.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quillon::testing {

struct ProcessResult {
  int exitCode = -1;  // -1 when a signal ended the program
  std::string out;
  std::string err;
};

// A started program whose standard output and error the test reads; its
// standard input is /dev/null. Destroying a running one kills it.
class Process {
 public:
  // argv[0] is looked up in PATH; environment entries "NAME=value" replace
  // or add to the test's own environment; an empty folder keeps the test's.
  explicit Process(const std::vector<std::string>& argv, const std::vector<std::string>& environment = {},
                   const std::filesystem::path& workingFolder = {});
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  // Reads until standard output holds `text`; false when it ended first.
  bool WaitForOutput(std::string_view text);
  void Signal(int signal);
  pid_t Pid() const { return m_pid; }
  // Reads both streams to their end and waits for the program to exit.
  ProcessResult Finish();

 private:
  // Reads what is there from the open streams; false when both have ended.
  bool ReadSome();

  pid_t m_pid = -1;
  int m_out = -1;
  int m_err = -1;
  ProcessResult m_result;
};

ProcessResult RunProcess(const std::vector<std::string>& argv,
                         const std::vector<std::string>& environment = {},
                         const std::filesystem::path& workingFolder = {});

}  // namespace quillon::testing
