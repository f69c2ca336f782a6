#pragma once

// Reaching outside the program: showing a file or folder in the desktop's
// file manager, running a program, reading the wall clock. Programs are
// started with argument lists, never through a shell, and with the
// environment the program was given (GivenEnvironment).
//
// Threads: revealInFinder and the waiting runCommand block the caller until
// the child ends; the main thread in practice.

#include <QString>

#include <cstdint>
#include <string>

namespace IO {

// The folder that the file manager opens to show the path: the absolute
// folder holding it; empty when nothing exists at the path.
QString revealFolder(const QString& path);
// Opens that folder with "xdg-open" and waits for it; does nothing when
// nothing exists at the path. Failures are not reported.
void revealInFinder(const QString& path);
void revealInFinder(const char* path);
void revealInFinder(const std::string& path);

// The whole text names the program; it gets no arguments. With wait: its
// exit code, -2 when it could not be started, -1 when it crashed. Without:
// started detached, 1 when it started, else 0.
int runCommand(const std::string& program, bool wait);

// Milliseconds since 1970-01-01 00:00 UTC.
int64_t currentTimeMs();

} // namespace IO
