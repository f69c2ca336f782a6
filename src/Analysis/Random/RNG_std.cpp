/*
 * Makes normal values in pairs: draw returns one and saves the other for its next call. The saved
 * value belongs to one distribution, but the engine is shared, so mixing float and double fills
 * changes both sequences.
 */
#include "Analysis/Random/RNG_std.h"

#include <cmath>

RNG_std::RNG_std(unsigned seed, double mean, double deviation)
    : m_engine(static_cast<std::mt19937::result_type>(seed))
    , m_floats { static_cast<float>(mean), static_cast<float>(deviation) }
    , m_doubles { mean, deviation }
{
}

float RNG_std::uniformFloat()
{
    return static_cast<float>(m_engine()) * 0x1p-32f;
}

double RNG_std::uniformDouble()
{
    // Two statements fix the order of the draws, low word first; within one expression it would be
    // unspecified.
    const double low = m_engine();
    const double high = m_engine();
    return (low + high * 0x1p32) * 0x1p-64;
}

template <typename T, typename Uniform> T RNG_std::draw(Distribution<T>& distribution, Uniform uniform)
{
    T value;
    if (distribution.hasSaved) {
        distribution.hasSaved = false;
        value = distribution.saved;
    } else {
        T u;
        T v;
        T s;
        do {
            u = 2 * uniform() - 1;
            v = 2 * uniform() - 1;
            // Repeats for points outside the unit circle and for s = 0, where the logarithm and
            // the division fail.
            s = u * u + v * v;
        } while (!(s > 0 && s <= 1));
        const T f = std::sqrt(-2 * std::log(s) / s);
        distribution.saved = v * f;
        distribution.hasSaved = true;
        value = u * f;
    }
    // Fresh and saved values are both unscaled until here.
    return distribution.mean + distribution.deviation * value;
}

void RNG_std::fill(float* out, int count)
{
    for (int i = 0; i < count; ++i)
        out[i] = draw(m_floats, [this] { return uniformFloat(); });
}

void RNG_std::fill(double* out, int count)
{
    for (int i = 0; i < count; ++i)
        out[i] = draw(m_doubles, [this] { return uniformDouble(); });
}
