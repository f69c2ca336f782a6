#pragma once

// FFmpeg's messages go into the program's log as whole lines, with FFmpeg's
// severities mapped onto the log's levels; FFmpeg's verbosity follows the
// log's Graphics level.
//
// Threads: FFmpeg calls forwardFFmpegLog on whatever thread logs; each thread
// assembles its own line, so parts from different threads never mix.

#include <cstdarg>

// Installs the callback and sets FFmpeg's level; installs them again once Qt's
// multimedia back end has started (see QtMultimediaBackEnd). Main thread.
void installFFmpegLogForwarding();

void forwardFFmpegLog(void* context, int level, const char* format, va_list arguments);
