/*
 * Cuts the visible columns into highlighted and plain runs, splits a run where it crosses the end
 * of the ring, and writes each strip as five floats. The public inputs are read only in rebuild(),
 * so strips and instances stay as they were until it runs again.
 */
#include "Views/Frequency/Painters/SpectrogramStrips.h"

void SpectrogramStrips::addStrip(const FrameRange& columns, bool highlight)
{
    if (columns.isEmpty() || int(m_strips.size()) >= kMaxStrips)
        return;
    // With ringSize 100 and ringStart 80, columns 10 to 30 become rows 90 to 110: one strip of
    // rows 90 to 100 from column 10, another of rows 0 to 10 from column 20.
    int r0 = ringStart + columns.start;
    int r1 = ringStart + columns.end;
    if (r0 >= ringSize) {
        r0 -= ringSize;
        r1 -= ringSize;
        m_strips.push_back({ r0, r1, columns.start, highlight });
    } else if (r1 > ringSize) {
        m_strips.push_back({ r0, ringSize, columns.start, highlight });
        if (int(m_strips.size()) < kMaxStrips)
            m_strips.push_back({ 0, r1 - ringSize, ringSize - ringStart, highlight });
    } else {
        m_strips.push_back({ r0, r1, columns.start, highlight });
    }
}

void SpectrogramStrips::rebuild()
{
    m_strips.clear();
    const FrameRange all(0, visible.length());
    const FrameRange inside = highlighted.intersection(all);
    FrameRange common;
    FrameRange left;
    FrameRange right;
    if (inside.isEmpty())
        left = all;
    else
        inside.subtract(all, common, left, right, true);
    addStrip(inside, true);
    addStrip(left, false);
    addStrip(right, false);

    m_instances.resize(m_strips.size() * kFloatsPerInstance);
    const float ring = float(ringSize);
    for (size_t i = 0; i < m_strips.size(); ++i) {
        const Strip& s = m_strips[i];
        float* out = m_instances.data() + i * kFloatsPerInstance;
        out[0] = float(s.firstRow) / ring;
        out[1] = float(s.endRow) / ring;
        out[2] = 1.0f - 2.0f * float(s.firstColumn) / ring;
        out[3] = 1.0f - 2.0f * float(s.firstColumn + s.endRow - s.firstRow) / ring;
        out[4] = s.highlight ? 1.0f : 0.0f;
    }
}
