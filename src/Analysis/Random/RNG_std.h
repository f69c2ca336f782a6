#pragma once

#include "Analysis/Random/RandomGenerator.h"

#include <cstdint>
#include <random>

// Normal values from the standard 32-bit Mersenne Twister by the polar method, one distribution
// for floats and one for doubles, both drawing from the same engine.
class RNG_std final : public RandomGenerator {
public:
    RNG_std(unsigned seed, double mean, double deviation);

    void fill(float* out, int count) override;
    void fill(double* out, int count) override;

private:
    template <typename T> struct Distribution {
        T mean;
        T deviation;
        T saved = 0;
        bool hasSaved = false;
    };

    float uniformFloat();
    double uniformDouble();
    template <typename T, typename Uniform> T draw(Distribution<T>& distribution, Uniform uniform);

    std::mt19937 m_engine;
    Distribution<float> m_floats;
    Distribution<double> m_doubles;
};
