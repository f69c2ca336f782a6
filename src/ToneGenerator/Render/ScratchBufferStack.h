#pragma once

#include <cstdint>
#include <vector>

namespace SoundGeneratorPolicies {

// Work buffers of doubles lent to nested render calls, so that rendering
// allocates only while the buffers first grow. A lease is given back when it
// goes out of scope, also when an exception passes.
// Threads: the rendering thread of its generator only.
class ScratchBufferStack {
public:
    class Lease {
    public:
        Lease(ScratchBufferStack& stack, uint32_t frames);
        ~Lease();
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;

        double* data() const { return m_data; }

    private:
        ScratchBufferStack& m_stack;
        double* m_data;
    };

    Lease take(uint32_t frames) { return Lease(*this, frames); }
    // Room for `depth` nested buffers of frames each, made before rendering starts.
    void reserve(std::size_t depth, uint32_t frames);
    // Depth 1, first buffer; the buffers keep their storage.
    void rewind() { m_depth = 1; }

    int depth() const { return m_depth; }
    std::size_t bufferCount() const { return m_buffers.size(); }

private:
    std::vector<std::vector<double>> m_buffers;
    int m_depth = 1;
};

} // namespace SoundGeneratorPolicies
