#pragma once

// Holds the C locale on the calling thread for the outermost of nested XML
// operations, so that C-library conversions there use "." and no grouping.
// Only the calling thread's locale changes; other threads keep theirs. The
// attribute conversions do not depend on it: they are locale-independent on
// every thread.
//
// Threads: the nesting depth is per thread.

#include <locale.h>

class CLocaleGuard {
public:
    CLocaleGuard();
    ~CLocaleGuard();
    CLocaleGuard(const CLocaleGuard&) = delete;
    CLocaleGuard& operator=(const CLocaleGuard&) = delete;

    // The C locale as an object for the *_l conversions; never freed.
    static locale_t cLocale();

    static thread_local int s_depth;
};
