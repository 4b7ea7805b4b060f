#include "Process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>

extern char** environ;

namespace quillon::testing {

namespace {

constexpr size_t kReadChunk = 4096;

// The test's environment with `changes` applied.
std::vector<std::string> MergedEnvironment(const std::vector<std::string>& changes) {
  std::vector<std::string> merged;
  auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
  for (char** e = environ; *e != nullptr; ++e) {
    std::string entry = *e;
    bool replaced = false;
    for (const std::string& change : changes) replaced = replaced || nameOf(change) == nameOf(entry);
    if (!replaced) merged.push_back(entry);
  }
  merged.insert(merged.end(), changes.begin(), changes.end());
  return merged;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& t : texts) pointers.push_back(t.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

Process::Process(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                 const std::filesystem::path& workingFolder) {
  int out[2], err[2];
  if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
  if (!workingFolder.empty()) posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
  std::vector<std::string> args = argv;
  std::vector<std::string> env = MergedEnvironment(environment);
  int rc = ::posix_spawnp(&m_pid, args.at(0).c_str(), &actions, nullptr, Pointers(args).data(),
                          Pointers(env).data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  ::close(err[1]);
  m_out = out[0];
  m_err = err[0];
  if (rc != 0) {
    ::close(m_out);
    ::close(m_err);
    throw std::runtime_error("cannot start " + argv.at(0));
  }
}

Process::~Process() {
  if (m_pid > 0) {
    ::kill(m_pid, SIGKILL);
    ::waitpid(m_pid, nullptr, 0);
  }
  if (m_out >= 0) ::close(m_out);
  if (m_err >= 0) ::close(m_err);
}

bool Process::ReadSome() {
  std::array<pollfd, 2> fds{pollfd{m_out, POLLIN, 0}, pollfd{m_err, POLLIN, 0}};
  if (m_out < 0 && m_err < 0) return false;
  if (::poll(fds.data(), fds.size(), -1) < 0) return errno == EINTR;
  std::array<std::pair<int*, std::string*>, 2> streams{std::pair{&m_out, &m_result.out},
                                                       std::pair{&m_err, &m_result.err}};
  for (size_t i = 0; i < fds.size(); ++i) {
    if (*streams[i].first < 0 || fds[i].revents == 0) continue;
    char buffer[kReadChunk];
    ssize_t got = ::read(*streams[i].first, buffer, sizeof buffer);
    if (got > 0) {
      streams[i].second->append(buffer, static_cast<size_t>(got));
    } else {
      ::close(*streams[i].first);
      *streams[i].first = -1;
    }
  }
  return true;
}

bool Process::WaitForOutput(std::string_view text) {
  while (m_result.out.find(text) == std::string::npos) {
    if (m_out < 0 || !ReadSome()) return false;
  }
  return true;
}

void Process::Signal(int signal) { ::kill(m_pid, signal); }

ProcessResult Process::Finish() {
  while (ReadSome()) {
  }
  int status = 0;
  ::waitpid(m_pid, &status, 0);
  m_pid = -1;
  m_result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return m_result;
}

ProcessResult RunProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                         const std::filesystem::path& workingFolder) {
  return Process(argv, environment, workingFolder).Finish();
}

}  // namespace quillon::testing
