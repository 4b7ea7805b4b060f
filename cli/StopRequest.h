// Ctrl+C and termination requests, turned into a stop answer for the engine.
#pragma once

namespace quillon::cli {

// The first SIGINT or SIGTERM only sets the stop flag, so the engine ends the
// repair at its next query and the program still cleans up. It also gives
// both signals back their default action: whichever comes next ends the
// program at once, should the stop not be honoured (and SIGKILL always
// does). Installed handlers are inherited by forked repairs.
void InstallStopHandlers();

bool StopRequested();

}  // namespace quillon::cli
