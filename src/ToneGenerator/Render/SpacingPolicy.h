#pragma once

#include <cstdint>
#include <memory>

namespace Options {
class ToneGeneratorOptions;
}

namespace SoundGeneratorPolicies {

// Where the overtones of a fundamental lie. A policy reads and changes the
// generator's per-frame omega array in place: after prepare it holds the
// fundamental, each advance turns it into the next partial. This base
// renders the fundamental alone.
// Threads: the rendering thread of its generator only; the array is the
// generator's, not owned.
class SpacingPolicy {
public:
    virtual ~SpacingPolicy() = default;

    // The policy for the settings' overtoneSpacingType.
    static std::unique_ptr<SpacingPolicy> create(const Options::ToneGeneratorOptions& options);

    void setOmega(double* omega) { m_omega = omega; }

    // Once per block, after the fundamental's omega is in the first frames entries.
    virtual void prepare(uint32_t /*frames*/) { }
    // omega[0 .. frames) from partial k to partial k + 1.
    virtual void advance(uint32_t /*frames*/) { }
    // omega[offset .. offset + count) of partial k (1 = the fundamental) straight from the
    // fundamental; returns the frequency ratio.
    virtual double direct(uint32_t /*offset*/, uint32_t /*count*/, uint32_t /*partial*/) { return 1.0; }
    // How many partials lie strictly below limit (same unit as the fundamental).
    virtual uint32_t countBelow(double fundamental, double limit) const;
    virtual double frequencyOf(uint32_t /*partial*/, double fundamental) const { return fundamental; }

protected:
    // 0 when x < 0; else floor(x), less 1 when x is whole and not 0.
    static uint32_t countFrom(double x);

    double* m_omega = nullptr;
};

} // namespace SoundGeneratorPolicies
