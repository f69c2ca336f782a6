#pragma once

// The Mersenne Twister MT19937 with its own seeding (the low half of each
// state word comes from 69069 * s), a time-based default seed and normal
// deviates by the polar method.
//
// Threads: a generator is used by one thread at a time; the default seeds
// of generators made on different threads still differ.

#include <cstdint>
#include <ctime>

class MTRand {
public:
    static constexpr int kStateSize = 624;

    explicit MTRand(uint32_t seedValue);
    // Seeded with hash(current calendar time, processor time used).
    MTRand();

    // Re-seeds; a cached normal deviate is dropped.
    void seed(uint32_t s);
    uint32_t randInt();
    // randInt() / (2^32 - 1): [0, 1] with both ends possible.
    double rand();
    // Standard normal deviate; every second call hands out the pair's second.
    double randNorm();
    // Regenerates the whole state.
    void reload();

    // A seed from the bytes of both values; a process-wide call counter
    // is added so that seeds made within one clock tick differ.
    static uint32_t hash(std::time_t t, std::clock_t c);

private:
    uint32_t m_state[kStateSize] = {};
    int m_next = 0;
    int m_left = 0;
    double m_cachedNormal = 0.0;
    bool m_hasCachedNormal = false;
};
