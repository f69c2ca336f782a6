#pragma once

// Fresh random seeds from the system's non-blocking random source.
//
// Threads: any thread; one process-wide device, created on first use and
// read under a mutex.

#include <cstdint>

uint32_t randomNumber();
