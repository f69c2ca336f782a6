#pragma once

// FFmpeg's messages go into the program's log as whole lines, with FFmpeg's
// severities mapped onto the log's levels; FFmpeg's verbosity follows the
// log's Graphics level.
//
// Threads: FFmpeg calls forwardFFmpegLog on whatever thread logs; each thread
// assembles its own line, so parts from different threads never mix.

#include <cstdarg>

// Installs the callback (again on every call until one is made with the Qt
// application present) and sets FFmpeg's level. Main thread.
void installFFmpegLogForwarding();

void forwardFFmpegLog(void* context, int level, const char* format, va_list arguments);
