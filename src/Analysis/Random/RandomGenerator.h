#pragma once

#include <memory>

// Fills arrays with normally distributed values from a seed, so that generated noise repeats.
// A generator is used by one thread at a time.
class RandomGenerator {
public:
    virtual ~RandomGenerator() = default;
    // Both do nothing for count < 1.
    virtual void fill(float* out, int count) = 0;
    virtual void fill(double* out, int count) = 0;
};

// Kind 3: the standard Mersenne Twister with its own normal distributions; any other kind: the
// program's Mersenne Twister, unscaled when mean is 0 and deviation 1.
std::unique_ptr<RandomGenerator> createRNG(unsigned seed, int kind, double mean, double deviation);
