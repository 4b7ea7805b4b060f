#include "StopRequest.h"

#include <csignal>

namespace quillon::cli {

namespace {

volatile std::sig_atomic_t g_stopRequested = 0;

void SetDisposition(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  // Both are blocked while the handler runs, so that a second signal finds
  // the default action in place and is not taken for the first.
  sigemptyset(&action.sa_mask);
  sigaddset(&action.sa_mask, SIGINT);
  sigaddset(&action.sa_mask, SIGTERM);
  // SA_RESTART: the engine's reads and writes must not fail with EINTR.
  action.sa_flags = SA_RESTART;
  sigaction(signal, &action, nullptr);
}

void OnStopSignal(int) {
  g_stopRequested = 1;
  SetDisposition(SIGINT, SIG_DFL);
  SetDisposition(SIGTERM, SIG_DFL);
}

}  // namespace

void InstallStopHandlers() {
  SetDisposition(SIGINT, &OnStopSignal);
  SetDisposition(SIGTERM, &OnStopSignal);
}

bool StopRequested() { return g_stopRequested != 0; }

}  // namespace quillon::cli
