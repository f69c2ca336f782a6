/*
 * Keeps a time axis in step with the wave view's range and column count. The range arrives in two
 * ways: rangeChanged pulls columns from the session and converts them to seconds, while rangeSet
 * takes seconds straight from the notification. Resizes travel the other way, from the scale to
 * the session.
 */
#include "Views/Time/Scales/WaveViewTimeScale.h"

#include "Analysis/Updates/TimeRulerEventManager.h"
#include "Views/Time/Scales/TimeScaleSession.h"

#include <cmath>

WaveViewTimeScale::WaveViewTimeScale(TimeScaleSession* session, const LinLogConverter* frequencyConverter,
    RangedViewBase* followedView, MultiRhiWindow* pane, int windowId)
    : TimeScaleBase(session, frequencyConverter, followedView, pane, windowId)
{
    if (session && session->eventManager())
        session->eventManager()->addWaveViewRangeListener(this);
    // Gives the axis its range at once instead of waiting for the first notification.
    rangeChanged();
}

WaveViewTimeScale::~WaveViewTimeScale()
{
    // Removes this class's own registration; the base destructor removes the playback cursor one.
    if (timeScaleSession && timeScaleSession->eventManager())
        timeScaleSession->eventManager()->removeWaveViewRangeListener(this);
}

void WaveViewTimeScale::onResize(int width, int height)
{
    TimeScaleBase::onResize(width, height);
    if (timeScaleSession)
        timeScaleSession->setWaveViewSize(width, height);
}

void WaveViewTimeScale::paint(QPainter& painter)
{
    // Read again at each paint, before the base class draws with it.
    if (timeScaleSession)
        axisLengthOverride = timeScaleSession->waveColumnCount();
    TimeScaleBase::paint(painter);
}

void WaveViewTimeScale::rangeChanged()
{
    if (!timeScaleSession)
        return;
    const FrameRange columns = timeScaleSession->waveColumns();
    const double fpc = timeScaleSession->waveFramesPerColumn();
    const double spf = timeScaleSession->laneSecondsPerFrame();
    valueMin = std::round(columns.start * fpc) * spf;
    valueMax = std::round(columns.end * fpc) * spf;
    axisLengthOverride = timeScaleSession->waveColumnCount();
    update();
}

void WaveViewTimeScale::rangeSet(const WaveViewRange& range)
{
    // The ends are already in seconds, so they are set even without a session.
    valueMin = range.startSeconds;
    valueMax = range.endSeconds;
    if (timeScaleSession)
        axisLengthOverride = timeScaleSession->waveColumnCount();
    update();
}

void WaveViewTimeScale::hoverCursorMoved(int32_t frame, double seconds)
{
    (void)frame;
    setHoverTime(seconds);
}
