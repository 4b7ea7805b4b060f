#include "Batch.h"

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>

#include "Console.h"
#include "Language.h"
#include "Program.h"
#include "RepairFile.h"
#include "StopRequest.h"
#include "TargetName.h"

namespace quillon::cli {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The engine's messages in a batch: only the errors are kept, for the line
// of a file that failed.
class ErrorCollector : public RepairObserver {
 public:
  void OnProgress(int) override {}
  void OnLog(const std::string&) override {}
  void OnError(const std::string& text) override {
    for (char c : text) m_errors += c == '\r' || c == '\n' ? ' ' : c;
    m_errors += ' ';
  }
  bool ShouldStop() override { return StopRequested(); }
  // The errors on one line, empty when there were none.
  std::string Errors() const { return m_errors.substr(0, m_errors.find_last_not_of(' ') + 1); }

 private:
  std::string m_errors;
};

// What a repair process tells the batch through its pipe: result and pages on
// the first line, the reason after it.
std::string Encode(const RepairReport& report) {
  return std::to_string(static_cast<int>(report.result)) + " " + std::to_string(report.pages) + "\n" +
         report.reason;
}

RepairReport Decode(const std::string& message) {
  RepairReport report;
  int result = -1;
  if (std::sscanf(message.c_str(), "%d %d", &result, &report.pages) != 2 || result < 0 ||
      result > static_cast<int>(RepairResult::kStopped))
    return {RepairResult::kFailed, "the repair process ended without a result", -1};
  report.result = static_cast<RepairResult>(result);
  size_t newline = message.find('\n');
  report.reason = newline == std::string::npos ? "" : message.substr(newline + 1);
  return report;
}

int CoreCount() {
  cpu_set_t cores;
  return ::sched_getaffinity(0, sizeof cores, &cores) == 0 ? std::max(1, CPU_COUNT(&cores)) : 1;
}

// A repair running in its own process.
struct Job {
  size_t index;  // of its source
  pid_t pid;
  int pipe;  // the reading end
  std::string message;
  Clock::time_point started;
};

class Batch {
 public:
  Batch(const Options& options, const std::vector<std::string>& sources,
        std::vector<std::string> destinations)
      : m_options(options),
        m_sources(sources),
        m_destinations(std::move(destinations)),
        m_console(options.quiet, stdout),
        m_langId(LanguageIdFromEnvironment()) {}

  int Run();

 private:
  void Start(size_t index);
  [[noreturn]] void RunInChild(size_t index, int pipe);
  // Reads what a job sent; true when it has ended.
  bool Receive(Job& job);
  void Finish(const Job& job);

  const Options& m_options;
  const std::vector<std::string>& m_sources;
  std::vector<std::string> m_destinations;
  Console m_console;
  uint16_t m_langId;
  pid_t m_self = ::getpid();
  sigset_t m_unblocked{};  // the signal mask outside the batch's waits
  std::vector<Job> m_running;
  size_t m_repaired = 0, m_failed = 0, m_stopped = 0;
};

void Batch::Start(size_t index) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) {
    m_console.Error(Shown(m_sources[index], true) + ": failed: cannot make a pipe for its process");
    ++m_failed;
    return;
  }
  std::fflush(stdout);
  std::fflush(stderr);
  pid_t pid = ::fork();
  if (pid == 0) {
    ::close(ends[0]);
    RunInChild(index, ends[1]);
  }
  ::close(ends[1]);
  if (pid < 0) {
    ::close(ends[0]);
    m_console.Error(Shown(m_sources[index], true) + ": failed: cannot start its process");
    ++m_failed;
    return;
  }
  // In a process group of its own, the repair hears Ctrl+C only through the
  // batch, which passes each stop request on once.
  ::setpgid(pid, pid);
  m_running.push_back(Job{index, pid, ends[0], {}, Clock::now()});
}

void Batch::RunInChild(size_t index, int pipe) {
  ::setpgid(0, 0);
  // Should the batch itself be killed, its repairs are asked to stop.
  ::prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (::getppid() != m_self) ::_exit(kExitFailed);
  ::sigprocmask(SIG_SETMASK, &m_unblocked, nullptr);

  ErrorCollector errors;
  RepairReport report = RepairFile(
      RepairTask{m_sources[index], m_destinations[index], m_langId, m_options.versionIndex}, errors);
  if (report.result == RepairResult::kFailed && !errors.Errors().empty()) report.reason = errors.Errors();
  const std::string message = Encode(report);
  (void)!::write(pipe, message.data(), message.size());
  // _exit: the parent's buffers and handlers are not this process's to run.
  ::_exit(report.result == RepairResult::kRepaired ? kExitRepaired : kExitFailed);
}

bool Batch::Receive(Job& job) {
  char buffer[4096];
  ssize_t got = ::read(job.pipe, buffer, sizeof buffer);
  if (got < 0 && errno == EINTR) return false;
  if (got > 0) {
    job.message.append(buffer, static_cast<size_t>(got));
    return false;
  }
  return true;
}

void Batch::Finish(const Job& job) {
  ::close(job.pipe);
  int status = 0;
  while (::waitpid(job.pid, &status, 0) < 0 && errno == EINTR) {
  }
  RepairReport report = Decode(job.message);
  if (WIFSIGNALED(status) && job.message.empty())
    report.reason = "the repair process ended by signal " + std::to_string(WTERMSIG(status));
  const double seconds = std::chrono::duration<double>(Clock::now() - job.started).count();
  char time[32];
  std::snprintf(time, sizeof time, "%.1f s", seconds);
  const std::string source = Shown(m_sources[job.index], true);
  const std::string destination = Shown(m_destinations[job.index], false);
  switch (report.result) {
    case RepairResult::kRepaired: {
      ++m_repaired;
      std::string pages;
      if (report.pages >= 0)
        pages = std::to_string(report.pages) + (report.pages == 1 ? " page, " : " pages, ");
      m_console.Info(source + ": repaired, " + pages + time + ", written to " + destination);
      break;
    }
    case RepairResult::kStopped:
      ++m_stopped;
      m_console.Error(source + ": stopped after " + time + "; " + destination + " was not written");
      break;
    case RepairResult::kRefused:
    case RepairResult::kFailed:
      ++m_failed;
      m_console.Error(source + ": failed after " + time + ": " + report.reason);
      break;
  }
}

int Batch::Run() {
  const size_t jobs = static_cast<size_t>(m_options.jobs > 0 ? m_options.jobs : CoreCount());
  InstallStopHandlers();
  // Stop signals are taken only inside ppoll, so that one that arrives
  // between the check and the wait still ends the wait.
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGINT);
  sigaddset(&stops, SIGTERM);
  ::sigprocmask(SIG_BLOCK, &stops, &m_unblocked);

  size_t next = 0;
  bool stopPassedOn = false;
  for (;;) {
    while (!StopRequested() && next < m_sources.size() && m_running.size() < jobs) Start(next++);
    if (m_running.empty()) break;
    if (StopRequested() && !stopPassedOn) {
      for (const Job& job : m_running) ::kill(job.pid, SIGINT);
      stopPassedOn = true;
    }
    std::vector<pollfd> waits;
    for (const Job& job : m_running) waits.push_back(pollfd{job.pipe, POLLIN, 0});
    if (::ppoll(waits.data(), waits.size(), nullptr, &m_unblocked) < 0) continue;  // EINTR: a stop request
    for (size_t i = waits.size(); i-- > 0;) {
      if (waits[i].revents == 0 || !Receive(m_running[i])) continue;
      Finish(m_running[i]);
      m_running.erase(m_running.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  ::sigprocmask(SIG_SETMASK, &m_unblocked, nullptr);

  std::string summary = std::to_string(m_sources.size()) + (m_sources.size() == 1 ? " file: " : " files: ") +
                        std::to_string(m_repaired) + " repaired, " + std::to_string(m_failed) + " failed";
  if (m_stopped > 0) summary += ", " + std::to_string(m_stopped) + " stopped";
  if (next < m_sources.size()) summary += ", " + std::to_string(m_sources.size() - next) + " not started";
  m_console.Info(summary + ".");
  return m_repaired == m_sources.size() ? kExitRepaired : kExitFailed;
}

}  // namespace

int RepairBatch(const Options& options, const std::vector<std::string>& sources) {
  const std::string& folder = options.destination;
  if (folder == kStandardStream)
    return UsageError("standard output takes one document; with several sources -o names a folder");
  std::error_code ec;
  if (!folder.empty() && !fs::is_directory(folder, ec))
    return UsageError("with several sources, -o names an existing folder, which " + Shown(folder, false) +
                      " is not");
  std::vector<std::string> destinations;
  std::map<fs::path, size_t> taken;  // by canonical destination: the source that has it
  for (size_t i = 0; i < sources.size(); ++i) {
    if (sources[i] == kStandardStream)
      return UsageError("standard input can be the source of a single repair only");
    destinations.push_back(ResolveDestination(sources[i], folder));
    fs::path key = fs::weakly_canonical(destinations.back(), ec);
    auto [at, isNew] = taken.emplace(ec ? fs::path(destinations.back()) : key, i);
    if (!isNew)
      return UsageError(Shown(sources[at->second], true) + " and " + Shown(sources[i], true) +
                        " would both go to " + Shown(destinations.back(), false));
  }
  return Batch(options, sources, std::move(destinations)).Run();
}

}  // namespace quillon::cli
