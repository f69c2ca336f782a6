#pragma once

#include "Core/Frames/FrameRange.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

// A window's time-line state: what it shows, what is selected, where the playback cursor stands.
// The window's view data owns one; the program installs the implementation that also drives the
// window's views (see SessionEnvironment::makeTimeLine). Main thread only.
class WindowTimeLine {
public:
    virtual ~WindowTimeLine() = default;

    virtual FrameRange viewRange() const = 0;
    // Empty when start is not below end.
    virtual FrameRange selection() const = 0;
    // -1 when none.
    virtual int32_t playbackCursorFrame() const = 0;
    virtual double secondsPerFrame() const = 0;

    // Sets the visible range; a negative start keeps only the width, from frame 0. Returns
    // whether the visible range changed.
    virtual bool setViewRange(const FrameRange& range) = 0;
    // edgeMode 0 keeps the window's frequency view where it is.
    virtual void setSelection(const FrameRange& range, int edgeMode, int32_t margin) = 0;
    virtual void setPlaybackCursor(int32_t frame, bool state) = 0;
    // On every engine step of a recording that has reached end frames: the visible range widens
    // as the end approaches its end; with moveCursor the playback cursor goes to cursor (0: the
    // end); with follow the frequency views keep the end in sight.
    virtual void setDocumentEnd(int32_t end, bool moveCursor, bool follow, int32_t cursor) = 0;
    // While a take records: the frequency views follow the playback cursor when it lies at or
    // before the end of the visible range, else they keep the range (the user moved them away).
    // Nothing where no views are driven.
    virtual void followRecordingCursor() { }
    // After setDocumentEnd: the recording cursor at frame reaches the frequency views, which keep
    // it in sight while they follow.
    virtual void recordingCursorMoved(int32_t /*frame*/) { }
    // The frequency views follow the playback cursor again.
    virtual void synchronizeReticule() { }
    // The take ended: the views no longer follow a recording.
    virtual void endRecording() { }
    // Seconds per frame = 1 / rate.
    virtual void setSampleRate(int rate) = 0;
    // After a stored marker change: the inputs of the window's views ask for their updates.
    // Nothing where no views are driven.
    virtual void requestMarkerUpdate() { }

    // Takes the other's view range, selection and playback cursor.
    void copyPositionsFrom(const WindowTimeLine& other)
    {
        setViewRange(other.viewRange());
        setSelection(other.selection(), 0, 0);
        setPlaybackCursor(other.playbackCursorFrame(), false);
    }

protected:
    // The view range a range asks for: a negative start keeps only the width, from frame 0.
    static FrameRange viewRangeFor(const FrameRange& range)
    {
        if (range.start >= 0)
            return range;
        const int64_t width = int64_t { range.end } - range.start;
        return FrameRange(0, static_cast<int32_t>(std::min<int64_t>(width, std::numeric_limits<int32_t>::max())));
    }
};

// Makes a new window's time line.
using WindowTimeLineMaker = std::function<std::unique_ptr<WindowTimeLine>()>;
