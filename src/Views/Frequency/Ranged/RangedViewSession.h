#pragma once

#include "Core/Frames/FrameRange.h"
#include "Views/Frequency/Request/AxisMapping.h"

#include <cstdint>

class FileSession;
class FreqViewRequestRecord;
class UICursorListener;

// What the views with a time axis need of their document window and of the engine's time line:
// the window's frequency-view request record, its selection and playback cursor, hover mirroring,
// and the cursor, selection and scroll operations of the input states. The document layer
// implements it for each window; tests use doubles.
// Threads: main thread only. Not owned by the views; it outlives them.
class RangedViewSession {
public:
    virtual ~RangedViewSession() = default;

    virtual FileSession* fileSession() { return nullptr; }
    virtual FreqViewRequestRecord& freqViewModelInput() = 0;

    // The time line: selection [start, end) (empty for none), whether the playback cursor is hidden
    // (while recording), the playback cursor frame of the lane view models (-1 for none), the
    // window's own cursor frame and the frame mapping of the wave view output.
    virtual FrameRange selection() const = 0;
    virtual bool playbackCursorHidden() const { return false; }
    virtual int32_t laneCursorFrame() const = 0;
    // The window's playback cursor frame.
    virtual int32_t playbackCursorFrame() const = 0;
    virtual AxisMapping waveFrameMapping() const = 0;

    // Hover mirroring: every UICursorListener of the window but the sender hears
    // (flags, value, row, level); flag bits as UICursorFlags.
    virtual void broadcastUICursor(
        const UICursorListener* sender, int flags, double value, int row, double level)
        = 0;

    // Options of the time line.
    virtual bool lockSelection() const = 0;
    virtual int minSelectionSizePx() const = 0;

    // The request record's follow state (0 stops following the playback cursor) and the source of
    // its cursor frame (0 the playback cursor, 3 the pointer).
    virtual void setFollowState(int state) = 0;
    virtual void setCursorSource(int source) = 0;

    // Engine time-line operations.
    virtual void setCursorPosition(int32_t frame, bool reset, bool restart, bool notify) = 0;
    virtual void notifyCursorMoved(int how) = 0;
    // edgeCode 0 keeps the view; +-1, +-2 scroll so that the moved edge stays margin frames in view.
    virtual void setSelection(const FrameRange& range, int edgeCode, int32_t margin, bool notify) = 0;
    // Scrolls the visible time range by pixels (positive: towards the start).
    virtual void scrollTime(int pixels) = 0;
    virtual bool stateAllowsSeek() const = 0;
    virtual void moveCursorWhilePlaying(int32_t a, int32_t b, int32_t frame, bool reset) = 0;
    // Clamps the selection to the document (the paste-range clamp).
    virtual void clampPasteRange() = 0;
    virtual void updateViews() = 0;
    // Takes the analysis cursor back: the frequency views show the playback cursor's spectrum.
    virtual void clearAnalysisCursor() = 0;
    // Moves the analysis cursor to frame (-1 for none).
    virtual void setAnalysisCursorFrame(int32_t frame) = 0;
};

// Flag bits of a mirrored hover.
namespace UICursorFlags {
constexpr int kFrequencyEnded = 1;
constexpr int kTimeEnded = 2;
constexpr int kFrequency = 4;
constexpr int kTimePixel = 8;
constexpr int kLevel = 16;
constexpr int kLaneRow = 32;
}
