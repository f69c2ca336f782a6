#pragma once

// Suspends the engine's view updates for a scope and resumes them when the
// scope ends, also when an exception leaves it, so that views never stay frozen.
//
// Threads: main thread only.

#include <functional>

class ScopedUpdateSuspension {
public:
    explicit ScopedUpdateSuspension(std::function<void(bool)> setSuspended)
        : m_setSuspended(std::move(setSuspended))
    {
        m_setSuspended(true);
    }
    ~ScopedUpdateSuspension() { m_setSuspended(false); }
    ScopedUpdateSuspension(const ScopedUpdateSuspension&) = delete;
    ScopedUpdateSuspension& operator=(const ScopedUpdateSuspension&) = delete;

private:
    std::function<void(bool)> m_setSuspended;
};
