#pragma once

#include <cstddef>
#include <vector>

// The largest of the last N values pushed. The ring is rescanned only when its maximum has just
// been overwritten by a smaller value.
class RunningMaximum {
public:
    explicit RunningMaximum(int size) { reset(size); }

    // The ring becomes max(size, 1) zeros.
    void reset(int size);
    void push(float value);
    float maximum() const { return m_ring[m_maxPos]; }

private:
    std::vector<float> m_ring;
    size_t m_writePos = 0;
    size_t m_maxPos = 0;
};
