#pragma once

#include <memory>

// Single-precision real FFT of N = 2^k points. Forward transforms are
// unscaled; an inverse returns N times the signal unless set up with
// normalize. The spectrum layout is the back end's (packed or unpacked);
// powerSpectrum gives |X[k]|^2 for k = 0 .. N/2 - 1 in every back end.
// An object is used by one thread at a time; a transform whose set-up is
// missing leaves its output unchanged.
class FFT_s {
public:
    enum Implementation : int {
        kDefault = 0,
        kDefaultAlias = 1,
        kIA = 2,
        kIF = 3,
        kKR = 4,
        kKH = 5,
        kKF = 6,
        kAccelerate = 7,
        kAccelerate2 = 8,
        kPF = 9,
        kI2A = 10,
        kI2F = 11,
    };
    enum Direction : int { kForward = 0, kInverse = 1, kBoth = 2 };

    // A new FFT of the given type, or null for a type without a back end.
    // points != 0 runs init; with points = 0 the caller runs init before use.
    static std::unique_ptr<FFT_s> create(int points, Implementation type = kDefault,
                                         Direction direction = kForward, bool normalize = false);
    static const char* fftTypeName(int type);

    virtual ~FFT_s() = default;

    // N = 2^ceil(log2(points)); releases the earlier set-ups first. Returns
    // false, leaving no set-up, for points < 1 or above 2^30, or when the
    // platform refuses the size.
    virtual bool init(int points, Direction direction, bool normalize) = 0;
    virtual void forward(const float* in, float* out) = 0;
    virtual void inverse(const float* in, float* out) = 0;
    // N samples in, N/2 power values out.
    virtual void squaredMagnitudes(const float* in, float* out) = 0;
    virtual void powerSpectrum(const float* in, float* out) { squaredMagnitudes(in, out); }
};
