#pragma once

#include "Platform/Accelerate/Radix2Setup.h"

#include <memory>
#include <vector>

// An unnormalised complex float FFT of size inner x outer on split data (inner a power of two,
// outer 1, 3 or 5), forward sign minus: power-of-two transforms of the sub-sequences, twiddles,
// then radix-3 or radix-5 butterflies.
// Threads: holds work buffers; one thread at a time.
class SplitFFT_s {
public:
    // False for a size that is not a power of two times 1, 3 or 5.
    bool init(int size);
    int size() const { return m_size; }

    // In place on size real and size imaginary parts.
    void forward(float* re, float* im) { transform(re, im, Accelerate::DftDirection::Forward); }
    void inverse(float* re, float* im) { transform(re, im, Accelerate::DftDirection::Inverse); }

private:
    void transform(float* re, float* im, Accelerate::DftDirection direction);

    int m_size = 0;
    int m_inner = 0;
    int m_outer = 0;
    int m_log2Inner = 0;
    std::unique_ptr<Accelerate::Radix2Setup> m_setup;
    // exp(-2 pi i r k / size) for r < outer, k < inner (row r, column k).
    std::vector<float> m_twiddleRe;
    std::vector<float> m_twiddleIm;
    // exp(-2 pi i j / outer).
    std::vector<float> m_rootRe;
    std::vector<float> m_rootIm;
    std::vector<float> m_workRe;
    std::vector<float> m_workIm;
};
