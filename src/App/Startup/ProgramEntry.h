#pragma once

// The start-up and shutdown sequence of the program around the application
// object and the event loop. Returns the process exit code. An exception that
// escapes a step is caught here: it is logged, the shutdown runs in order as
// far as start-up got, and the exit code is 70. A run that ends well but could
// not write its settings ends with 74, once the user has answered the box
// that says so.
//
// Threads: main thread; argc and argv must outlive the call.

class MainWindowFactory;

namespace ProgramEntry {

inline constexpr int kExitUnhandledException = 70;
inline constexpr int kExitSettingsNotSaved = 74;

int run(int& argc, char** argv, MainWindowFactory& windows);

} // namespace ProgramEntry
