#pragma once

#include "Core/Frames/FrameRange.h"

#include <cstdint>

// The wheel zoom of a window's time axis: the steps of one gesture (wheel events with the
// pointer in one place, over a view that nothing else moved meanwhile) zoom from the frames per
// column at which the gesture began, by 1.1 per notch of 120 units, around the frame that was
// under the pointer then. A run of notches in and out thus comes back to where it began.
// A plain value of one document window; main thread.
class TimeZoomGesture {
public:
    // What the view shows now.
    struct View {
        FrameRange frames;
        int32_t columns = 1;
        int32_t framesPerColumn = 1;
        int32_t documentFrames = 0;
    };

    // One wheel step of delta units with the pointer at anchorPosition (pixels along the time axis)
    // over anchorFrame. True with the frames to show; false when the view stays (a step that a
    // limit refuses is not counted, one too small to change the zoom is).
    bool step(const View& view, double anchorPosition, int32_t anchorFrame, int delta, FrameRange& frames);
    // What the view shows after the step (the window clamps it): the next step continues from it.
    void shown(const FrameRange& frames) { m_frames = frames; }

    // The frames per column that start frames per column becomes after accumulated wheel units:
    // whole steps of 1.1 (each at least one frame) and the part of one more step that the rest of
    // a notch gives, within 1 .. 100,000,000.
    static int32_t framesPerColumnAfter(int32_t start, double accumulated);

private:
    bool m_active = false;
    double m_anchorPosition = 0.0;
    int32_t m_columns = 0;
    // What the view showed when the last step left it.
    FrameRange m_frames;
    FrameRange m_startFrames;
    int32_t m_startFramesPerColumn = 1;
    // Columns from the start of the view to the anchor when the gesture began.
    double m_anchorOffset = 0.0;
    double m_accumulated = 0.0;
};
