#pragma once

#include <memory>

// Double-precision real FFT of N = 2^k points, with the layouts and scaling
// of FFT_s (packed spectrum). One thread at a time.
class FFT_d {
public:
    enum Implementation : int {
        kDefault = 0,
        kDefaultAlias = 1,
        kIA_d = 2,
        kIF_d = 3,
        kPF_d = 4,
        kW_d = 5,
        kAccelerate = 6,
    };
    enum Direction : int { kForward = 0, kInverse = 1, kBoth = 2 };

    // Types 0, 1 and 6 give the packed back end; others give null.
    static std::unique_ptr<FFT_d> create(int points, Implementation type = kDefault,
                                         Direction direction = kForward, bool normalize = false);
    static const char* fftTypeName(int type);

    virtual ~FFT_d() = default;

    virtual bool init(int points, Direction direction, bool normalize) = 0;
    virtual void forward(const double* in, double* out) = 0;
    virtual void inverse(const double* in, double* out) = 0;
    virtual void squaredMagnitudes(const double* in, double* out) = 0;
    virtual void powerSpectrum(const double* in, double* out) { squaredMagnitudes(in, out); }
};
