#pragma once

// What the time scales need of their document window besides ScaleSession:
// the time formatter, the lane view models' selection and seconds per frame,
// the frequency view input and the engine's time-line operations, the wave
// view output's columns, the time ruler's range, and the event manager their
// listeners register with. The document layer implements it; tests use
// doubles.
//
// Threads: main thread only (and the render thread's synchronisation step,
// while the main thread is blocked). Not owned by the scales.

#include "Core/Frames/FrameRange.h"
#include "Views/Time/Scales/ScaleSession.h"

#include <cstdint>

class FrameNumberFormatter;
class FreqViewRequestRecord;
class TimeRulerEventManager;

class TimeScaleSession : public ScaleSession {
public:
    virtual const FrameNumberFormatter* frameNumberFormatter() = 0;
    // Null when the window has none: the scales then hear nothing.
    virtual TimeRulerEventManager* eventManager() = 0;

    // The lane view models.
    virtual FrameRange laneSelection() = 0;
    virtual double laneSecondsPerFrame() = 0;

    // The frequency views' request record and the engine's operations on it.
    virtual FreqViewRequestRecord& freqViewInput() = 0;
    // Fits the request record to the frames and stops it following the playback cursor.
    virtual void fitFreqViewFrameRange(const FrameRange& frames) = 0;
    virtual void freezeFreqViewRange() = 0;
    virtual void endFreqViewRangeDrag() = 0;
    // The frame range the spectrogram last published in its pane.
    virtual FrameRange publishedFreqViewRange() = 0;

    // Engine time line.
    virtual void setAnalysisCursorFrame(int32_t frame) = 0;
    virtual void clearAnalysisCursor() = 0;
    virtual void setHoverFrame(int32_t frame) = 0;
    // The engine is in its synchronised-reticule state.
    virtual bool synchronizesReticule() = 0;
    virtual void scrollTime(int pixels) = 0;
    // Zooms time around seconds by delta (1.1 a notch of 120): with the wheel flag each event by
    // itself, else as one gesture with the steps before it at the same pixel.
    virtual void zoomTime(int delta, int pixel, bool wheelFlag, double seconds) = 0;
    virtual void updateViews() = 0;

    // The wave view output.
    virtual FrameRange waveColumns() = 0;
    virtual int32_t waveFramesPerColumn() = 0;
    virtual int32_t waveColumnCount() = 0;
    virtual void setWaveViewSize(int width, int height) = 0;

    // The time ruler: its columns in the lane view models and its view range.
    virtual FrameRange rulerColumns() = 0;
    virtual int32_t rulerFramesPerColumn() = 0;
    virtual int32_t rulerColumnCount() = 0;
    virtual FrameRange rulerViewRange() = 0;
    virtual void setRulerViewRange(const FrameRange& frames) = 0;
    virtual double rulerSecondsPerFrame() = 0;
};
