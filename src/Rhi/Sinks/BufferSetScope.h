#pragma once

// One batch of a line sink with normals: opening takes the frame's next
// buffer set (with set 0's uniforms), closing makes its vertex buffer hold
// the records and marks them for upload.

#include "Rhi/Sinks/LineNormalSinkRhi.h"

template <typename T>
class BufferSetScope {
public:
    explicit BufferSetScope(LineNormalSinkRhi<T>& sink)
        : m_sink(sink)
    {
        m_index = sink.beginScope();
    }
    ~BufferSetScope() { m_sink.ensureBuffers(); }
    BufferSetScope(const BufferSetScope&) = delete;
    BufferSetScope& operator=(const BufferSetScope&) = delete;

    int index() const { return m_index; }

private:
    LineNormalSinkRhi<T>& m_sink;
    int m_index = 0;
};
