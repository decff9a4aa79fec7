#pragma once

namespace velmar::host {

// SIGTERM and SIGINT (a session's logout, Ctrl+C) end the program through its event loop, as
// closing the window does: the windows close, quitting runs every handler that saves or
// flushes, and exec returns 0. A second such signal while that runs ends the program at once.
// Call once, after the application object exists.
void quitOnTerminationSignals();

}  // namespace velmar::host
