#pragma once

// The start-up and shutdown sequence of the program around the application
// object and the event loop. Returns the process exit code. An exception that
// escapes a step is caught here: it is logged, the shutdown runs in order as
// far as start-up got, and the exit code is 70.
//
// Threads: main thread; argc and argv must outlive the call.

class MainWindowFactory;

namespace ProgramEntry {

inline constexpr int kExitUnhandledException = 70;

int run(int& argc, char** argv, MainWindowFactory& windows);

} // namespace ProgramEntry
