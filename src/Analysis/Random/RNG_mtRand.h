#pragma once

#include "Analysis/Random/RandomGenerator.h"
#include "Core/Math/MTRand.h"

// Normal values of a given mean and deviation from the program's Mersenne Twister.
class RNG_mtRand final : public RandomGenerator {
public:
    RNG_mtRand(unsigned seed, double mean, double deviation);

    void fill(float* out, int count) override;
    void fill(double* out, int count) override;

private:
    MTRand m_engine;
    double m_mean;
    double m_deviation;
};
