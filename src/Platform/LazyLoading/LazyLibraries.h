#pragma once

#include "Platform/LazyLoading/LazyLibrary.h"

// The libraries the program opens on first use (their functions are forwarders of ours, see
// LazyFunctions.h). Threads: any.
namespace LazyLibraries {

LazyLibrary& avutil();
LazyLibrary& swresample();
LazyLibrary& swscale();
LazyLibrary& avcodec();
LazyLibrary& avformat();
LazyLibrary& fluidSynth();

} // namespace LazyLibraries
