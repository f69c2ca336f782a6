/*
 * Tracks the largest recent value in a ring, so that reading it needs no search.
 */
#include "Audio/Fades/RunningMaximum.h"

void RunningMaximum::reset(int size)
{
    m_ring.assign(size > 1 ? static_cast<size_t>(size) : 1, 0.0f);
    m_writePos = 0;
    m_maxPos = 0;
}

void RunningMaximum::push(float value)
{
    const float current = m_ring[m_maxPos];
    m_ring[m_writePos] = value;
    // On a tie the newer slot wins: it is overwritten later, which puts off the rescan.
    if (value >= current) {
        m_maxPos = m_writePos;
    } else if (m_maxPos == m_writePos) {
        m_maxPos = 0;
        for (size_t i = 1; i < m_ring.size(); ++i) {
            if (m_ring[i] > m_ring[m_maxPos])
                m_maxPos = i;
        }
    }
    if (++m_writePos == m_ring.size())
        m_writePos = 0;
}
