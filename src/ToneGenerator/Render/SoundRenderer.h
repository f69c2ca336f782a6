#pragma once

#include <cstdint>

namespace SoundGeneratorPolicies {

class ScratchBufferStack;

// A render object of the sound generator: a generator writes a block of
// values (angular frequencies, control values in cents or factors, or
// audio); a modifier changes a block in place. A render object owns the
// render objects it is built from.
// Threads: the rendering thread of its generator only; the scratch stack is
// the generator's, not owned.
class SoundRenderer {
public:
    explicit SoundRenderer(ScratchBufferStack* scratch)
        : m_scratch(scratch)
    {
    }
    virtual ~SoundRenderer() = default;
    SoundRenderer(const SoundRenderer&) = delete;
    SoundRenderer& operator=(const SoundRenderer&) = delete;

    // Back to the start of the sequence.
    virtual void reset() { }
    virtual void render(double* /*out*/, uint32_t /*frames*/) { }
    virtual void apply(double* /*buffer*/, uint32_t /*frames*/) { }

protected:
    ScratchBufferStack* m_scratch;
};

} // namespace SoundGeneratorPolicies
