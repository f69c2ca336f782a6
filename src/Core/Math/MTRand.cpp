/*
 * Produces random numbers from a block of state words: seed fills it, reload renews it as a whole,
 * randInt hands out one scrambled word per call, and rand and randNorm build on randInt. m_next
 * and m_left move together, so after seeding their sum stays kStateSize.
 */
#include "Core/Math/MTRand.h"

#include <atomic>
#include <cmath>
#include <cstring>

namespace {

constexpr int kShift = 397;
constexpr uint32_t kMatrix = 0x9908B0DFu;
constexpr uint32_t kUpperMask = 0x80000000u;
constexpr uint32_t kLowerMask = 0x7FFFFFFFu;

std::atomic<uint64_t> s_hashCalls { 0 };

template <typename T> uint64_t byteHash(T value)
{
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    uint64_t h = 0;
    for (unsigned char byte : bytes)
        h = h * 257 + byte;
    return h;
}

} // namespace

MTRand::MTRand(uint32_t seedValue)
{
    seed(seedValue);
}

MTRand::MTRand()
{
    seed(hash(std::time(nullptr), std::clock()));
}

void MTRand::seed(uint32_t s)
{
    for (uint32_t& word : m_state) {
        word = (s & 0xFFFF0000u) | ((69069u * s) >> 16);
        // Advances two steps, one for each half of the word. From s = 0 the first word is 0 and s
        // becomes 69070.
        s = 69069u * (69069u * s + 1u) + 1u;
    }
    reload();
    m_cachedNormal = 0.0;
    // Otherwise the first randNorm after re-seeding would return a value of the old sequence.
    m_hasCachedNormal = false;
}

void MTRand::reload()
{
    for (int i = 0; i < kStateSize; ++i) {
        const uint32_t following = m_state[(i + 1) % kStateSize];
        const uint32_t y = (m_state[i] & kUpperMask) | (following & kLowerMask);
        // Works in place: from i = 227 on, the index i + 397 wraps to words already renewed, so
        // the loop order matters.
        m_state[i] = m_state[(i + kShift) % kStateSize] ^ (y >> 1) ^ ((following & 1u) ? kMatrix : 0u);
    }
    m_left = kStateSize;
    m_next = 0;
}

uint32_t MTRand::randInt()
{
    if (m_left == 0)
        reload();
    --m_left;
    uint32_t y = m_state[m_next++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    return y;
}

double MTRand::rand()
{
    return static_cast<double>(randInt()) * (1.0 / 4294967295.0);
}

double MTRand::randNorm()
{
    if (m_hasCachedNormal) {
        m_hasCachedNormal = false;
        return m_cachedNormal;
    }
    double a = 0.0;
    double b = 0.0;
    double r = 0.0;
    do {
        a = 2.0 * rand() - 1.0;
        b = 2.0 * rand() - 1.0;
        r = a * a + b * b;
    } while (r >= 1.0);
    const double f = std::sqrt(-2.0 * std::log(r) / r);
    m_cachedNormal = b * f;
    m_hasCachedNormal = true;
    return a * f;
}

uint32_t MTRand::hash(std::time_t t, std::clock_t c)
{
    // Only the uniqueness of the count matters, so no ordering with other memory is needed.
    const uint64_t calls = s_hashCalls.fetch_add(1, std::memory_order_relaxed);
    return static_cast<uint32_t>((byteHash(t) + calls) ^ byteHash(c));
}
