#pragma once

#include <memory>

// Autocorrelation of a block of samples. One thread at a time.
class AutoCorrelation {
public:
    virtual ~AutoCorrelation() = default;

    // Sets up for blocks of 2^log2Size / 2 samples; returns that input length.
    virtual int init(int log2Size) = 0;
    virtual int size() const = 0;
    // r[tau] for tau = 0 .. size() - 1 into output; returns r[0].
    virtual float compute(const float* input, float* output) = 0;
};

// Types 0 and 2 give the FFT autocorrelation; other types give null.
std::unique_ptr<AutoCorrelation> createAutoCorrelation(int type);
