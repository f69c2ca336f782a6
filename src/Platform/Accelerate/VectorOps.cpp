#include "Platform/Accelerate/VectorOps.h"

// The loops are compiled for the baseline instruction set and for AVX2 (without FMA, so that every
// result stays the same bit for bit), and the processor's best is chosen when the program loads.
// ThreadSanitizer builds keep the baseline alone: the loader runs the clones' resolvers before the
// sanitizer's runtime is ready, and the instrumented resolvers crash there.
#if defined(__SANITIZE_THREAD__)
#define TSV_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define TSV_THREAD_SANITIZER 1
#endif
#endif
#if defined(__x86_64__) && defined(__ELF__) && defined(__has_attribute) && !defined(TSV_THREAD_SANITIZER)
#if __has_attribute(target_clones)
#define TSV_WIDEST_VECTORS __attribute__((target_clones("avx2", "default")))
#endif
#endif
#ifndef TSV_WIDEST_VECTORS
#define TSV_WIDEST_VECTORS
#endif

namespace Accelerate {

TSV_WIDEST_VECTORS void vsmul(const float* a, float b, float* c, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        c[i] = a[i] * b;
}

TSV_WIDEST_VECTORS void vmul(const float* a, const float* b, float* c, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        c[i] = a[i] * b[i];
}

TSV_WIDEST_VECTORS void vvlog(float* y, const float* x, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        y[i] = vectorLog(x[i]);
}

} // namespace Accelerate
