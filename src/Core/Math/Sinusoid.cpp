#include "Core/Math/Sinusoid.h"

#include <cmath>
#include <numbers>

namespace {

// (c, d) = (cos θ, -sin θ) turns by w per value; 1 - k = cos w keeps the step accurate
// for small w.
template <typename T> void rotate(T* out, int count, T w, T amplitude, T phase)
{
    const T s = std::sin(w);
    const T half = std::sin(w / 2);
    const T k = 2 * half * half;
    T c = std::sin(phase + std::numbers::pi_v<T> / 2);
    T d = std::cos(phase + std::numbers::pi_v<T> / 2);
    for (int i = 0; i < count; ++i) {
        out[i] = amplitude * c;
        const T nextD = d - (k * d + s * c);
        c = c - (k * c - s * d);
        d = nextD;
    }
}

} // namespace

void fillSinusoid(float* out, int count, double sampleRate, float frequency, float amplitude, float phase)
{
    const auto ratio = static_cast<float>(frequency / sampleRate);
    rotate<float>(out, count, 2 * std::numbers::pi_v<float> * ratio, amplitude, phase);
}

void fillSinusoid(double* out, int count, double sampleRate, double frequency, double amplitude, double phase)
{
    rotate<double>(out, count, 2 * std::numbers::pi * frequency / sampleRate, amplitude, phase);
}
