// Ctrl+C and termination requests, turned into a stop answer for the engine.
#pragma once

namespace quillon::cli {

// SIGINT and SIGTERM then only set the stop flag, so the engine ends the
// repair at its next query and the program still cleans up. The handler is
// one-shot: a second signal ends the program the usual way.
void InstallStopHandlers();

bool StopRequested();

}  // namespace quillon::cli
