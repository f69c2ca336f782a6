#pragma once

// Shared steps of the time-axis drag templates. S is a state family base (a GuiState) that
// provides:
//   RangedViewBase& rangedView();          the view whose input owns the controller
//   RangedViewSession& timeSession();      the view's document window
//   int timeCoordinate(QPoint p);          x or y by the view's orientation
//   int timeAxisLength();                  the length of the time axis in pixels
//   double pixelToFrame(double t);         along the view's time axis
//   double frameToPixel(double frame);
// Threads: main thread only.

#include "Views/Frequency/Input/GuiControllerQt.h"
#include "Views/Frequency/Ranged/RangedViewBase.h"
#include "Views/Frequency/Ranged/RangedViewSession.h"
#include "Views/Frequency/Request/FreqViewRequestRecord.h"

#include <QPoint>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace TimeAxisOps {

constexpr int kEdgeZone = 15;
constexpr int kMinAxisForScroll = 31;
constexpr int32_t kSnapFrames = 256;

inline int32_t roundToFrame(double f)
{
    return static_cast<int32_t>(std::clamp(std::round(f), double(INT32_MIN), double(INT32_MAX)));
}

// The frame at t, snapped to a multiple of 256 frames when that lies within 1 pixel of t.
template <class S> int32_t snappedFrame(S& s, int t)
{
    const double f = s.pixelToFrame(t);
    const double snapped = std::round(f / kSnapFrames) * kSnapFrames;
    if (std::abs(std::round(s.frameToPixel(snapped)) - t) < 2.0)
        return roundToFrame(snapped);
    return roundToFrame(f);
}

// The edge auto-scroll zone at t: 0 outside both, -1 the start zone, +1 the end zone; distance
// gets the (negative) depth into the zone.
template <class S> int edgeZone(S& s, int t, int& distance)
{
    const int length = s.timeAxisLength();
    if (length < kMinAxisForScroll)
        return 0;
    const FreqViewRequestRecord& record = s.timeSession().freqViewModelInput();
    if (t < kEdgeZone && record.visibleColumns.start >= 16) {
        distance = t - kEdgeZone;
        return -1;
    }
    if (t > length - kEdgeZone && record.visibleColumns.end < record.dataColumns.end - kEdgeZone) {
        distance = (length - kEdgeZone) - t;
        return 1;
    }
    return 0;
}

inline bool controlHeld(int modifiers)
{
    return (modifiers & Qt::ControlModifier) != 0;
}
inline bool altHeld(int modifiers)
{
    return (modifiers & Qt::AltModifier) != 0;
}
inline bool shiftHeld(int modifiers)
{
    return (modifiers & Qt::ShiftModifier) != 0;
}

// The frame at t placed as the playback cursor.
template <class S> void placeCursor(S& s, int t, int modifiers, bool seek, bool notify)
{
    RangedViewSession& session = s.timeSession();
    FreqViewRequestRecord& record = session.freqViewModelInput();
    const int32_t frame = std::clamp(roundToFrame(s.pixelToFrame(t)), 0, std::max(record.dataFrames, 0));
    const bool reset = !session.lockSelection() || controlHeld(modifiers);
    const int64_t first = int64_t(record.requestedColumns.start) * record.framesPerColumn;
    const int64_t last = int64_t(record.requestedColumns.end) * record.framesPerColumn;
    const bool inView = first <= frame && frame < last;
    if (seek && session.stateAllowsSeek() && !inView) {
        session.moveCursorWhilePlaying(-1, -1, frame, reset);
        return;
    }
    if (!inView) {
        session.setFollowState(0);
        record.lastCursorFrame = frame;
    }
    session.setCursorPosition(frame, reset, true, notify);
    session.notifyCursorMoved(1);
}

// The press position through the view's hoverMoving hook, stored back when it moved.
template <class S> QPoint pressThroughHoverHook(S& s)
{
    GuiControllerQt& controller = s.controller();
    const QPoint press = controller.pressPosition();
    const QPoint moved = s.rangedView().hoverMoving(press, false);
    if (moved != press)
        controller.setMousePosition(moved);
    return moved;
}

}
