/*
 * Picks the generator by kind first, so kind 3 gets RNG_std even for mean 0 and deviation 1; the
 * caller owns the result.
 */
#include "Analysis/Random/RandomGenerator.h"

#include "Analysis/Random/RNG_mtRand.h"
#include "Analysis/Random/RNG_mtRandDefault.h"
#include "Analysis/Random/RNG_std.h"

std::unique_ptr<RandomGenerator> createRNG(unsigned seed, int kind, double mean, double deviation)
{
    if (kind == 3)
        return std::make_unique<RNG_std>(seed, mean, deviation);
    if (mean == 0.0 && deviation == 1.0)
        return std::make_unique<RNG_mtRandDefault>(seed);
    return std::make_unique<RNG_mtRand>(seed, mean, deviation);
}
