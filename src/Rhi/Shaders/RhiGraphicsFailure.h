#pragma once

// Set once a drawable cannot be built or a shader is missing; never cleared.
// While set the renderer synchronises nothing and the graph window shows
// its graphics error overlay.
//
// Threads: written on the render thread, read on any thread.

#include <atomic>

struct RhiGraphicsFailure {
    static std::atomic<bool> s_failed;
    static bool isFailed() { return s_failed.load(std::memory_order_acquire); }
    static void setFailed() { s_failed.store(true, std::memory_order_release); }
};
