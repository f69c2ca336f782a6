#pragma once

#include <bit>
#include <cstdint>
#include <limits>

namespace Accelerate {

// Natural logarithm of a float without branches or calls, so that loops over
// it vectorise (std::log does not: it sets errno and is an opaque call).
// Within 2 ulp of std::log over the whole float range; 0 gives -infinity,
// negatives and NaN give NaN, +infinity gives +infinity, as std::log does.
inline float vectorLog(float x)
{
    constexpr float minNormal = std::numeric_limits<float>::min();
    constexpr std::uint32_t minusInfinityBits = 0xff800000u;
    constexpr std::uint32_t infinityBits = 0x7f800000u;
    constexpr std::uint32_t nanBits = 0x7fc00000u;

    // Selections are written as multiplications and bit masks: a branch, even
    // a conditional expression, keeps the compiler from vectorising the loop.
    const int subnormal = int(x < minNormal);
    const float scaled = x * (1.0f + 8388607.0f * float(subnormal)); // subnormals times 2^23
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(scaled);

    // scaled = m * 2^e with m in [sqrt(1/2), sqrt(2)).
    float m = std::bit_cast<float>((bits & 0x007fffffu) | 0x3f000000u);
    const int low = int(m < 0.70710678f);
    const int e = int((bits >> 23) & 0xffu) - 126 - 23 * subnormal - low;
    m = m * (1.0f + float(low));

    const float f = m - 1.0f;
    const float z = f * f;
    float p = 7.0376836292e-2f;
    p = p * f - 1.1514610310e-1f;
    p = p * f + 1.1676998740e-1f;
    p = p * f - 1.2420140846e-1f;
    p = p * f + 1.4249322787e-1f;
    p = p * f - 1.6668057665e-1f;
    p = p * f + 2.0000714765e-1f;
    p = p * f - 2.4999993993e-1f;
    p = p * f + 3.3333331174e-1f;
    const float fe = float(e);
    // ln 2 split in two so that fe * ln 2 keeps its precision.
    float r = p * f * z + fe * -2.12194440e-4f - 0.5f * z;
    r = f + r + fe * 0.693359375f;

    // 0 gives -infinity, +infinity itself, everything else that is not a
    // finite positive number NaN.
    const std::uint32_t xBits = std::bit_cast<std::uint32_t>(x);
    const std::uint32_t zero = 0u - std::uint32_t((xBits & 0x7fffffffu) == 0u);
    const std::uint32_t infinite = 0u - std::uint32_t(xBits == infinityBits);
    const std::uint32_t regular = 0u - std::uint32_t(xBits - 1u < infinityBits - 1u); // 0 < x < infinity
    const std::uint32_t special = (minusInfinityBits & zero) | (infinityBits & infinite)
        | (nanBits & ~(zero | infinite));
    return std::bit_cast<float>((std::bit_cast<std::uint32_t>(r) & regular) | (special & ~regular));
}

} // namespace Accelerate
