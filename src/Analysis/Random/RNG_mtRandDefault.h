#pragma once

#include "Analysis/Random/RandomGenerator.h"
#include "Core/Math/MTRand.h"

// Standard normal values (mean 0, deviation 1) from the program's Mersenne Twister.
class RNG_mtRandDefault final : public RandomGenerator {
public:
    explicit RNG_mtRandDefault(unsigned seed);

    void fill(float* out, int count) override;
    void fill(double* out, int count) override;

private:
    MTRand m_engine;
};
