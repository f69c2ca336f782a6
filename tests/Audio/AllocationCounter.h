#pragma once

#include <cstddef>

// Counts the calls of operator new and operator delete made on the current thread while a scope
// is armed; the test program replaces the global operators with counting ones (built with
// ThreadSanitizer, it counts every allocation through the sanitizer's hooks instead).
class AllocationScope {
public:
    AllocationScope();
    ~AllocationScope();
    AllocationScope(const AllocationScope&) = delete;
    AllocationScope& operator=(const AllocationScope&) = delete;

    std::size_t allocations() const;
    std::size_t frees() const;

private:
    std::size_t m_allocationsBefore;
    std::size_t m_freesBefore;
    bool m_wasArmed;
};
