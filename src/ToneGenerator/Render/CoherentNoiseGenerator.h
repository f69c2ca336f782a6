#pragma once

#include <cstdint>
#include <vector>

namespace Options {
class NoiseParam;
}

namespace SoundGeneratorPolicies {

// A smooth random curve of a chosen rate: one-dimensional gradient noise in
// simplex form, summed over octaves. A pure function of the frame: the same
// seed gives the same curve, evaluated at any frame in any order.
// Threads: const after construction; any thread may read.
class CoherentNoiseGenerator {
public:
    // amplitudeCents is the record's amplitude already converted to cents; a
    // seed of 0 takes a fresh one.
    CoherentNoiseGenerator(
        const Options::NoiseParam& record, double amplitudeCents, uint32_t seed, double sampleRate);

    double valueAt(int32_t frame) const;

    int octaves() const { return m_octaves; }
    const std::vector<uint8_t>& permutation() const { return m_permutation; }

private:
    double noise(double x) const;

    double m_frequency;
    double m_coordinatePerHz;
    double m_scale;
    double m_lacunarity;
    double m_persistence;
    int m_octaves = 0;
    std::vector<uint8_t> m_permutation;
};

} // namespace SoundGeneratorPolicies
