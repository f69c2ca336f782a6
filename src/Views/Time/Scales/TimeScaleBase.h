#pragma once

// The seconds axis beside a ranged view: ticks and labels in the window's time
// format, the selection as a shaded band with edge lines, the playback cursor
// and the hover line. Dragging it scrolls time, the wheel zooms and hovering
// moves the analysis cursor. WaveViewTimeScale, TimeRulerTimeScale and
// FreqViewTimeScale derive from it.
//
// Threads: as ScaleWindow. Ownership: the followed view is watched, not owned.

#include "Analysis/Updates/PlaybackCursorListener.h"
#include "Core/Frames/FrameRange.h"
#include "Views/Time/Scales/ScaleWindow.h"

#include <QPen>
#include <QPointer>

class RangedViewBase;
class TimeScaleSession;

class TimeScaleBase : public ScaleWindow, public PlaybackCursorListener {
public:
    TimeScaleBase(TimeScaleSession* session, const LinLogConverter* frequencyConverter,
        RangedViewBase* followedView, MultiRhiWindow* pane, int windowId);
    ~TimeScaleBase() override;

    // GestureView.
    int gesturePanMode() override { return horizontal ? 2 : 3; }
    void gesturePanBy(int dx, int dy) override;
    void gesturePinchActions(int& horizontalAction, int& verticalAction) override;
    void gesturePanActions(int& first, int& second, bool axisHorizontal) override;

    // ScaleWindow.
    void createStates(GuiControllerQt& controller) override;
    void customUIChanged() override;
    void setHoverPosition(QPoint position) override;
    void clearHoverPosition() override;
    bool acceptsDrag(int modifiers, QPoint position) override;
    // Unlike the other scales, a time scale shows its hover line only with the hover cursor on.
    bool hoverNeedsHoverCursorOption() override { return true; }
    void fillHoverCursorInfo(HoverCursorInfo& record) override;
    void setHoverValueAt(QPoint position) override;
    void beginDrag() override;
    void endDrag() override;
    void dragTo(int modifiers, int position, double anchor) override;
    void autoScroll(int distance) override;
    void wheelZoom(int modifiers, int delta, int position) override;
    double dragAnchorValue() override;
    bool paintBackground(QPainter& painter) override;

    void playbackCursorChanged() override { update(); }
    // The hover line at a time in seconds (none below 0).
    virtual void setHoverTime(double seconds);
    // Takes the axis range from the model the scale follows.
    virtual void rangeChanged() = 0;

    // The auto-scroll step in pixels for a distance beyond the edge margin.
    static int autoScrollStep(int distance);

    RangedViewBase* view() const;
    TimeScaleSession* timeSession() const { return timeScaleSession; }

protected:
    void refreshSelection();
    // The time at a pixel along the axis.
    double timeAt(int pixel) const { return axisMapping.pixelToValue(pixel); }
    // Shifts the frequency views' frames by shift and takes their new range.
    void shiftFreqViewRange(int32_t shift);
    // The Control modifier sets the zoom flag of this scale's wheel (the time ruler inverts it).
    virtual bool wheelFlag(int modifiers) const;

    TimeScaleSession* timeScaleSession;
    bool cursorLineOffset = false;
    QPen cursorPen;
    FrameRange selectionFrames;
    double secondsPerFrame = 0.0;
    double hoverTime = -1.0;
    QPointer<RangedViewBase> followedView;
};
