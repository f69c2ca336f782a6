#pragma once

#include <memory>

// Double-precision forward complex FFT of N points (any N >= 1, not rounded),
// N interleaved (re, im) pairs in and out, unscaled unless set up with
// normalize (then divided by N). in and out must be different arrays.
// One thread at a time.
class ComplexFFT_d {
public:
    enum Implementation : int {
        kDefault = 0,
        kDefaultAlias = 1,
        kIA_c = 2,
        kIF_c = 3,
        kAccelerate = 4,
        kKiss = 5,
    };

    static std::unique_ptr<ComplexFFT_d> create(int points, Implementation type = kDefault,
                                                bool normalize = false);
    static const char* fftTypeName(int type);

    virtual ~ComplexFFT_d() = default;

    // Returns false, leaving no set-up, for points < 1.
    virtual bool init(int points, bool normalize) = 0;
    virtual void transform(const double* in, double* out) = 0;
};
