#pragma once

// The order Qt keeps between two threads inside its own library, made visible to
// ThreadSanitizer: a job handed to a thread pool and the wait for it, a QThread's start and
// wait, a queued signal. Qt is not built with the sanitizer, so it cannot see that order and
// takes every such hand-off for a race. What a thread did before handOver(key) happens, for the
// sanitizer, before what another thread does after a later takeOver(key) with the same key; the
// key is any address that names the hand-off (usually the object handed over). Both do nothing
// in builds without ThreadSanitizer: they add no order of their own, they only tell of Qt's.
// Threads: any.

#if defined(__SANITIZE_THREAD__)
#define TSV_THREAD_HAND_OFF 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define TSV_THREAD_HAND_OFF 1
#endif
#endif

#ifdef TSV_THREAD_HAND_OFF
#include <sanitizer/tsan_interface.h>
#endif

namespace ThreadHandOff {

inline void handOver([[maybe_unused]] const void* key)
{
#ifdef TSV_THREAD_HAND_OFF
    __tsan_release(const_cast<void*>(key));
#endif
}

inline void takeOver([[maybe_unused]] const void* key)
{
#ifdef TSV_THREAD_HAND_OFF
    __tsan_acquire(const_cast<void*>(key));
#endif
}

} // namespace ThreadHandOff
