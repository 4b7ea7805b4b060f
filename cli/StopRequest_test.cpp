#include "StopRequest.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace quillon::cli {
namespace {

// In a process of its own: the first signal asks for a stop and the process
// lives on; the second, of either kind, ends it the usual way.
TEST(StopHandlers, TheFirstSignalStopsTheSecondEnds) {
  const std::pair<int, int> cases[] = {
      {SIGINT, SIGTERM}, {SIGINT, SIGINT}, {SIGTERM, SIGINT}, {SIGTERM, SIGTERM}};
  for (const auto& [first, second] : cases) {
    SCOPED_TRACE(std::to_string(first) + " then " + std::to_string(second));
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      InstallStopHandlers();
      if (StopRequested()) ::_exit(2);
      ::raise(first);
      if (!StopRequested()) ::_exit(3);
      ::raise(second);
      ::_exit(4);  // the second signal was swallowed
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), second);
  }
}

}  // namespace
}  // namespace quillon::cli
