/*
 * Lends one buffer per nesting level, with the depth counter choosing which. Depth 1 maps to index
 * 0, and each lease raises the depth until it ends, so leases must end in the reverse order of
 * taking.
 */
#include "ToneGenerator/Render/ScratchBufferStack.h"

namespace SoundGeneratorPolicies {

ScratchBufferStack::Lease::Lease(ScratchBufferStack& stack, uint32_t frames)
    : m_stack(stack)
{
    const auto index = static_cast<std::size_t>(stack.m_depth - 1);
    // Growing the outer vector moves the inner ones but not their storage, so pointers held by
    // outer leases stay valid.
    if (stack.m_buffers.size() <= index)
        stack.m_buffers.resize(index + 1);
    std::vector<double>& buffer = stack.m_buffers[index];
    if (buffer.size() < frames)
        buffer.resize(frames);
    m_data = buffer.data();
    ++stack.m_depth;
}

void ScratchBufferStack::reserve(std::size_t depth, uint32_t frames)
{
    if (m_buffers.size() < depth)
        m_buffers.resize(depth);
    for (std::vector<double>& buffer : m_buffers) {
        if (buffer.size() < frames)
            buffer.resize(frames);
    }
}

ScratchBufferStack::Lease::~Lease()
{
    --m_stack.m_depth;
}

} // namespace SoundGeneratorPolicies
