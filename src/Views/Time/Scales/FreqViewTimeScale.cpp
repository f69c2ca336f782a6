/*
 * Keeps a time axis in step with the range a frequency view has published. Listener calls only
 * trigger the change handling; the range itself is fetched from the session when the bitmap is
 * painted, together with the column count and the cursor column.
 */
#include "Views/Time/Scales/FreqViewTimeScale.h"

#include "Analysis/Updates/TimeRulerEventManager.h"
#include "Views/Frequency/Request/FreqViewRequestRecord.h"
#include "Views/Time/Scales/TimeScaleSession.h"

// Registers with the event manager; the destructor must undo it, or the manager would keep a
// dangling listener.
FreqViewTimeScale::FreqViewTimeScale(TimeScaleSession* session, const LinLogConverter* frequencyConverter,
    RangedViewBase* followedView, MultiRhiWindow* pane, int windowId)
    : TimeScaleBase(session, frequencyConverter, followedView, pane, windowId)
{
    cursorLineOffset = true;
    if (session && session->eventManager())
        session->eventManager()->addFreqViewRangeListener(this);
}

FreqViewTimeScale::~FreqViewTimeScale()
{
    if (timeScaleSession && timeScaleSession->eventManager())
        timeScaleSession->eventManager()->removeFreqViewRangeListener(this);
}

bool FreqViewTimeScale::paintBitmap()
{
    // During a drag the scale keeps its own range, so published ones do not pull it back.
    if (!dragging && timeScaleSession) {
        const FrameRange range = timeScaleSession->publishedFreqViewRange();
        const FreqViewRequestRecord& input = timeScaleSession->freqViewInput();
        const int32_t columns = input.visibleColumns.end - input.visibleColumns.start;
        if (range != publishedRange || columns != axisLengthOverride) {
            publishedRange = range;
            // Frames become seconds: 100 to 300 at 0.01 s per frame show 1 to 3 s.
            const double spf = timeScaleSession->rulerSecondsPerFrame();
            valueMin = range.start * spf;
            valueMax = range.end * spf;
            axisLengthOverride = columns;
            refreshSelection();
            hoverPosition = input.cursorColumn;
            // A negative column means no cursor and must stay negative, so it gets no inset.
            if (horizontal && hoverPosition >= 0)
                hoverPosition += leadingInset;
            // Repainted right below: no further frame is asked for from the render thread.
            invalidateBitmap();
        }
    }
    return TimeScaleBase::paintBitmap();
}

bool FreqViewTimeScale::offsetsByLeadingInset(int modifiers, QPoint position)
{
    (void)modifiers;
    (void)position;
    return true;
}

// The arguments can be ignored because paintBitmap reads the published range itself.
void FreqViewTimeScale::freqViewRangeChanged(const FrameRange& frames, const TimeRange& times)
{
    (void)frames;
    (void)times;
    rangeChanged();
}

void FreqViewTimeScale::hoverCursorMoved(int32_t frame, double seconds)
{
    (void)frame;
    setHoverTime(seconds);
}
