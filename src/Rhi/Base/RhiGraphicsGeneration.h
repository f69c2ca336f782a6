#pragma once

// The process-wide count of graphics teardowns. It starts at 1; a value of
// 2 or more means that a device or scene graph has been torn down, and only
// then are the RHI's rebuild diagnostics written.
//
// Threads: any thread; incremented sequentially consistent, read with
// acquire order.

#include <atomic>
#include <cstdint>

struct RhiGraphicsGeneration {
    static std::atomic<uint64_t> s_generation;
    static uint64_t current() { return s_generation.load(std::memory_order_acquire); }
};

// Increments the generation and logs the new value when the RHI debug log is on.
void bumpGraphicsGeneration();
