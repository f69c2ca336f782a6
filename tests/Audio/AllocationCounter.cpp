#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local bool armed = false;
thread_local std::size_t allocationCount = 0;
thread_local std::size_t freeCount = 0;

#if defined(__SANITIZE_THREAD__)
// Under ThreadSanitizer the global operators stay the sanitizer's: a replacement would be the
// caller of malloc for every allocation Qt makes, and the sanitizer would take Qt's own hand-offs
// of memory between its threads (seen only inside Qt) for races. Its allocation hooks count
// instead, malloc as well as operator new.
extern "C" int __sanitizer_install_malloc_and_free_hooks(
    void (*mallocHook)(const volatile void*, std::size_t), void (*freeHook)(const volatile void*));

void countAllocation(const volatile void*, std::size_t)
{
    if (armed)
        ++allocationCount;
}

void countFree(const volatile void* memory)
{
    if (armed && memory != nullptr)
        ++freeCount;
}

[[maybe_unused]] const int hooksInstalled = __sanitizer_install_malloc_and_free_hooks(countAllocation, countFree);

} // namespace

#else

void* allocate(std::size_t size)
{
    if (armed)
        ++allocationCount;
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void release(void* memory)
{
    if (armed && memory != nullptr)
        ++freeCount;
    std::free(memory);
}

} // namespace

void* operator new(std::size_t size)
{
    return allocate(size);
}
void* operator new[](std::size_t size)
{
    return allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* memory) noexcept
{
    release(memory);
}
void operator delete[](void* memory) noexcept
{
    release(memory);
}
void operator delete(void* memory, std::size_t) noexcept
{
    release(memory);
}
void operator delete[](void* memory, std::size_t) noexcept
{
    release(memory);
}

#endif

AllocationScope::AllocationScope()
    : m_allocationsBefore(allocationCount)
    , m_freesBefore(freeCount)
    , m_wasArmed(armed)
{
    armed = true;
}

AllocationScope::~AllocationScope()
{
    armed = m_wasArmed;
}

std::size_t AllocationScope::allocations() const
{
    return allocationCount - m_allocationsBefore;
}

std::size_t AllocationScope::frees() const
{
    return freeCount - m_freesBefore;
}
