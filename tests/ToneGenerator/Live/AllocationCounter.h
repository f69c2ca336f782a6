#pragma once

#include <cstddef>

namespace ToneTest {

// Counts the allocations of the calling thread while a guard lives.
class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    std::size_t count() const;
};

} // namespace ToneTest
