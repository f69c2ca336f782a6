/*
 * Keeps a time axis in step with the time ruler's columns and turns movement along that axis into
 * shifts of the ruler's view range. Ruler notifications lead to rangeChanged, which recomputes the
 * axis ends, while paint refreshes the layout values. dragTo and autoScroll each work out a shift
 * in frames and leave it to shiftRulerRange to apply.
 */
#include "Views/Time/Scales/TimeRulerTimeScale.h"

#include "Analysis/Updates/TimeRulerEventManager.h"
#include "Views/Frequency/Request/FreqViewRequestRecord.h"
#include "Views/Time/Scales/TimeScaleSession.h"
#include "Views/Time/WaveView/WaveViewBase.h"

#include <cmath>

TimeRulerTimeScale::TimeRulerTimeScale(TimeScaleSession* session, const LinLogConverter* frequencyConverter,
    RangedViewBase* followedView, MultiRhiWindow* pane, int windowId)
    : TimeScaleBase(session, frequencyConverter, followedView, pane, windowId)
{
    if (session && session->eventManager())
        session->eventManager()->addTimeRulerListener(this);
}

TimeRulerTimeScale::~TimeRulerTimeScale()
{
    if (timeScaleSession && timeScaleSession->eventManager())
        timeScaleSession->eventManager()->removeTimeRulerListener(this);
}

void TimeRulerTimeScale::paint(QPainter& painter)
{
    // Both layout values must be set before the base class paints. If the followed view is gone or
    // is no wave view, leadingInset keeps its last value.
    if (timeScaleSession)
        axisLengthOverride = timeScaleSession->rulerColumnCount();
    // The axis starts where the ruler's columns do, so that its ticks stand under their times.
    if (const auto* ruler = dynamic_cast<const WaveViewBase*>(followedView.data()))
        leadingInset = ruler->columnInset();
    TimeScaleBase::paint(painter);
}

void TimeRulerTimeScale::rangeChanged()
{
    if (!timeScaleSession)
        return;
    const FrameRange columns = timeScaleSession->rulerColumns();
    const double fpc = timeScaleSession->rulerFramesPerColumn();
    const double spf = timeScaleSession->laneSecondsPerFrame();
    // Columns become frames, then seconds: column 10 at 256 frames per column is frame 2560, or
    // 1.28 s at 0.0005 s per frame.
    valueMin = std::round(columns.start * fpc) * spf;
    valueMax = std::round(columns.end * fpc) * spf;
    update();
}

// Uses the session unchecked, so callers must test it first.
void TimeRulerTimeScale::shiftRulerRange(int32_t shift)
{
    const FrameRange range = timeScaleSession->rulerViewRange();
    timeScaleSession->setRulerViewRange(FrameRange(range.start + shift, range.end + shift));
    update();
    timeScaleSession->updateViews();
}

void TimeRulerTimeScale::dragTo(int modifiers, int position, double anchor)
{
    (void)modifiers;
    if (!timeScaleSession)
        return;
    const double spf = timeScaleSession->rulerSecondsPerFrame();
    if (spf <= 0.0)
        return;
    shiftRulerRange(int32_t(std::round(anchor - std::round(timeAt(position) / spf))));
}

void TimeRulerTimeScale::autoScroll(int distance)
{
    if (!timeScaleSession)
        return;
    const double spf = timeScaleSession->rulerSecondsPerFrame();
    if (spf <= 0.0)
        return;
    const int32_t frames = int32_t(std::round(autoScrollStep(distance) * axisMapping.valuesPerPixel / spf));
    // Stops forward scrolling at the end of the data. The test starts at 2 because the halving
    // below truncates: 7 frames shift by 3, a single frame by 0.
    if (timeScaleSession->rulerViewRange().end >= timeScaleSession->freqViewInput().dataFrames && frames >= 2)
        return;
    shiftRulerRange(frames / 2);
}
