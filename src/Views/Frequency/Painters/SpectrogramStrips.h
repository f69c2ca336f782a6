#pragma once

// The time axis of a spectrogram for one frame: the visible view columns cut
// into at most four strips, each mapping a run of ring rows of the texture to
// a run of view columns and flagged when it lies inside the highlighted
// range (the selection). Each strip is one instance of the mesh.
//
// Threads: a plain value of the spectrogram painter, used on the render thread.

#include "Core/Frames/FrameRange.h"

#include <vector>

class SpectrogramStrips {
public:
    struct Strip {
        int firstRow;
        int endRow;
        int firstColumn;
        bool highlight;
    };
    static constexpr int kMaxStrips = 4;
    static constexpr int kFloatsPerInstance = 5;

    // Set before each rebuild.
    int ringSize = 0;
    int ringStart = 0;
    FrameRange highlighted;
    FrameRange visible;

    void rebuild();

    const std::vector<Strip>& strips() const { return m_strips; }
    // Five floats per strip: first row / ring, end row / ring, the strip's two
    // ends across the view (1 - 2 column / ring), 1 when highlighted.
    const std::vector<float>& instances() const { return m_instances; }
    int stripCount() const { return int(m_strips.size()); }

private:
    void addStrip(const FrameRange& columns, bool highlight);

    std::vector<Strip> m_strips;
    std::vector<float> m_instances;
};
