/*
 * Builds a shuffled table of slopes from the seed and reads a smooth curve out of it. valueAt
 * turns a frame into a coordinate, noise blends the slopes at the two whole numbers around it, and
 * further octaves repeat this at frequencies multiplied by the lacunarity. Nothing changes after
 * the constructor, which is why frames can be read in any order.
 */
#include "ToneGenerator/Render/CoherentNoiseGenerator.h"

#include "Core/Math/RandomSeeds.h"
#include "Settings/Options/ToneGeneratorOptions.h"

#include <cmath>
#include <random>

namespace SoundGeneratorPolicies {

namespace {

// A power of two, so that masking with size - 1 wraps an index, negative cells included: -1
// becomes 65535.
constexpr uint32_t kPermutationSize = 65536;

double grad(uint8_t hash, double distance)
{
    // The low three bits give a slope of 1 to 8 and the next bit its sign: hash 13 gives -6.
    const double g = double((hash & 7) + 1) * distance;
    return (hash & 8) ? -g : g;
}

} // namespace

CoherentNoiseGenerator::CoherentNoiseGenerator(
    const Options::NoiseParam& record, double amplitudeCents, uint32_t seed, double sampleRate)
    : m_frequency(record.frequency)
    , m_coordinatePerHz(sampleRate > 0.0 ? 2.0 / sampleRate : 0.0)
    , m_scale(amplitudeCents / 0.947553)
    , m_lacunarity(record.lacunarity)
    , m_persistence(std::pow(10.0, record.dbDelta / 20.0))
    , m_permutation(kPermutationSize)
{
    if (!(m_frequency > 0.0)) {
        m_octaves = 1;
    } else {
        // Counted no further than numOvertones: a lacunarity of 1 or less never reaches Nyquist.
        double f = m_frequency;
        // At 48000 Hz, 10000 Hz with lacunarity 2 gets two octaves, as 40000 is above Nyquist; a
        // start at or above Nyquist gets none.
        while (m_octaves < record.numOvertones && f < sampleRate / 2.0) {
            ++m_octaves;
            f *= m_lacunarity;
        }
    }
    for (uint32_t i = 0; i < kPermutationSize; ++i)
        m_permutation[i] = static_cast<uint8_t>(i % 256);
    std::mt19937 engine(seed != 0 ? seed : randomNumber());
    for (uint32_t i = 0; i + 1 < kPermutationSize; ++i) {
        std::uniform_int_distribution<uint32_t> pick(0, kPermutationSize - 1 - i);
        // An offset into the entries not yet placed, 0 meaning that entry i stays.
        const uint32_t j = pick(engine);
        if (j != 0)
            std::swap(m_permutation[i], m_permutation[i + j]);
    }
}

double CoherentNoiseGenerator::noise(double x) const
{
    const double cell = std::floor(x);
    const double t = x - cell;
    const auto i = static_cast<int64_t>(cell);
    const auto index = static_cast<uint32_t>(i & (kPermutationSize - 1));
    const uint8_t g0 = m_permutation[index];
    const uint8_t g1 = m_permutation[(index + 1) & (kPermutationSize - 1)];
    const double a = 1.0 - t * t;
    const double b = 1.0 - (t - 1.0) * (t - 1.0);
    // Each end's weight reaches 0 at the other end, so cells join smoothly and the curve is 0 at
    // whole coordinates.
    const double left = a * a * a * a * grad(g0, t);
    const double right = b * b * b * b * grad(g1, t - 1.0);
    return 0.3950617283950617 * (left + right);
}

double CoherentNoiseGenerator::valueAt(int32_t frame) const
{
    // No octave below Nyquist: no curve to weigh, so the value stays 0.
    if (m_octaves < 1)
        return 0.0;
    // Two cells a second per Hz: at a rate of 48000, frame 48000 gives 2, and 10 Hz makes that
    // coordinate 20.
    const double base = m_coordinatePerHz * double(frame);
    if (m_octaves == 1)
        return m_scale * noise(m_frequency * base);
    double sum = 0.0;
    double weights = 0.0;
    double f = m_frequency;
    double w = 1.0;
    for (int k = 0; k < m_octaves; ++k) {
        sum += w * noise(f * base);
        weights += w;
        f *= m_lacunarity;
        w *= m_persistence;
    }
    // Dividing by the weights makes this an average, so added octaves do not raise the possible
    // peak.
    return weights != 0.0 ? m_scale * sum / weights : 0.0;
}

} // namespace SoundGeneratorPolicies
