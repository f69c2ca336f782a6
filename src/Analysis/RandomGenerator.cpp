/*
 * Picks a generator that the caller owns; the comparison with 0 and 1 is exact, so a deviation of
 * 1.0001 already takes the scaling one.
 */
#include "Analysis/RandomGenerator.h"

#include "Analysis/RNG_mtRand.h"
#include "Analysis/RNG_mtRandDefault.h"
#include "Analysis/RNG_std.h"

std::unique_ptr<RandomGenerator> createRNG(unsigned seed, int kind, double mean, double deviation)
{
    if (kind == 3)
        return std::make_unique<RNG_std>(seed, mean, deviation);
    if (mean == 0.0 && deviation == 1.0)
        return std::make_unique<RNG_mtRandDefault>(seed);
    return std::make_unique<RNG_mtRand>(seed, mean, deviation);
}
