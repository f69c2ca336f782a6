/*
 * Keeps one shared split plan per power of two and one work buffer of its own. fftZip copies the
 * caller's two parts into the buffer back to back, transforms them there and copies the result
 * back, so the caller's arrays need no particular alignment or spacing. Inverse transforms reuse
 * the forward plan through conjugation.
 */
#include "Platform/Accelerate/Radix2Setup.h"

#include "Platform/Accelerate/FftwTraits.h"
#include "Platform/Accelerate/VectorOps.h"

#include <algorithm>

namespace Accelerate {

namespace {
constexpr int kLargestLog2n = 24;
} // namespace

std::unique_ptr<Radix2Setup> Radix2Setup::create(int maxLog2n)
{
    if (maxLog2n < 0 || maxLog2n > kLargestLog2n)
        return nullptr;
    return std::unique_ptr<Radix2Setup>(new Radix2Setup(maxLog2n));
}

// The buffer holds twice the largest point count, for real and imaginary parts: maxLog2n = 3 gives
// 2 << 3 = 16 floats for 8 points.
Radix2Setup::Radix2Setup(int maxLog2n)
    : m_maxLog2n(maxLog2n)
    , m_buffer(fftwf_alloc_real(std::size_t(2) << maxLog2n))
{
    // Starts at 0 and leaves no gap, so that the index in m_plans equals log2n, as fftZip relies
    // on.
    for (int log2n = 0; log2n <= maxLog2n; ++log2n)
        m_plans.push_back(FftwPlanCache::planFloat(FftwPlanCache::Kind::SplitInPlace, 1 << log2n));
}

Radix2Setup::~Radix2Setup()
{
    fftwf_free(m_buffer);
}

void Radix2Setup::fftZip(SplitComplex<float> data, int log2n, DftDirection direction)
{
    if (log2n < 0 || log2n > m_maxLog2n)
        return;
    const int n = 1 << log2n;
    fftwf_plan plan = m_plans[static_cast<std::size_t>(log2n)];
    if (!plan)
        return;
    // The plans expect the imaginary parts n values after the real parts.
    float* re = m_buffer;
    float* im = m_buffer + n;
    std::copy(data.realp, data.realp + n, re);
    std::copy(data.imagp, data.imagp + n, im);
    // The split plan runs forward; conjugating before and after gives the inverse.
    const bool inverse = direction == DftDirection::Inverse;
    if (inverse)
        vsmul(im, -1.0f, im, static_cast<std::size_t>(n));
    // m_buffer comes from FFTW's allocator like the planning arrays, so re and im have the
    // alignment the plan was made for, even when n is 1 or 2.
    fftwf_execute_split_dft(plan, re, im, re, im);
    if (inverse)
        vsmul(im, -1.0f, im, static_cast<std::size_t>(n));
    std::copy(re, re + n, data.realp);
    std::copy(im, im + n, data.imagp);
}

} // namespace Accelerate
