/*
 * Draws a seconds axis with the selection and playback cursor on it, and turns pointer input into
 * operations on the session. Pixels become seconds through axisMapping, and seconds become frame
 * numbers on division by the seconds per frame. Between beginDrag and endDrag, dragTo and
 * autoScroll compute a frame shift for shiftFreqViewRange, which reads the fitted range back into
 * the axis. Hovering stores hoverTime in setHoverValueAt, which setHoverPosition and
 * fillHoverCursorInfo then use. The session may be null, so the entry points test it before use.
 */
#include "Views/Time/Scales/TimeScaleBase.h"

#include "Analysis/Updates/TimeRulerEventManager.h"
#include "AudioFiles/Formats/FrameNumberFormatter.h"
#include "Settings/Colors/ColorTable.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Frequency/Atlas/HoverCursorInfo.h"
#include "Views/Frequency/Input/GuiControllerQt.h"
#include "Views/Frequency/Ranged/RangedViewBase.h"
#include "Views/Frequency/Request/FreqViewRequestRecord.h"
#include "Views/Time/Scales/ScaleWindowStates.h"
#include "Views/Time/Scales/TimeScaleSession.h"

#include <QPainter>

#include <cmath>
#include <cstdlib>

namespace {

int roundHalfAway(double value)
{
    return int(std::round(value));
}

} // namespace

TimeScaleBase::TimeScaleBase(TimeScaleSession* session, const LinLogConverter* frequencyConverter,
    RangedViewBase* followedView, MultiRhiWindow* pane, int windowId)
    : ScaleWindow(session, frequencyConverter, session ? session->frameNumberFormatter() : nullptr,
        int(ScaleWindowStates::kTimeScaleWaitState), pane, windowId)
    , timeScaleSession(session)
    , followedView(followedView)
{
    if (session && session->eventManager())
        session->eventManager()->addPlaybackCursorListener(this);
    directVertical = true;
    tickPainter.axisKind = 1;
    // Named with its class because virtual dispatch in a constructor stops at this class: an
    // override in a derived class does not run here.
    TimeScaleBase::customUIChanged();
}

TimeScaleBase::~TimeScaleBase()
{
    // The session is used here, so it must still exist when the scale is destroyed.
    if (timeScaleSession && timeScaleSession->eventManager())
        timeScaleSession->eventManager()->removePlaybackCursorListener(this);
}

RangedViewBase* TimeScaleBase::view() const
{
    return followedView.data();
}

void TimeScaleBase::gesturePanBy(int dx, int dy)
{
    if (timeScaleSession)
        timeScaleSession->scrollTime(horizontal ? dx : dy);
}

void TimeScaleBase::gesturePinchActions(int& horizontalAction, int& verticalAction)
{
    horizontalAction = 1;
    verticalAction = 1;
}

void TimeScaleBase::gesturePanActions(int& first, int& second, bool axisHorizontal)
{
    (void)axisHorizontal;
    first = horizontal ? 9 : 0;
    second = horizontal ? 0 : 9;
}

void TimeScaleBase::createStates(GuiControllerQt& controller)
{
    ScaleWindow::createStates(controller);
    controller.registerState(ScaleWindowStates::kTimeScaleWaitState,
        new ScaleWindowStates::FreqViewTimeScaleWaitState(&controller, this));
}

void TimeScaleBase::customUIChanged()
{
    QColor colour = ColorTable::getQColor(ColorTable::PlaybackPositionLine);
    colour.setAlpha(255);
    cursorPen = QPen(colour);
    cursorPen.setWidthF(ColorTable::getScaledLineWidth(ColorTable::PlaybackPositionLine));
    ScaleWindow::customUIChanged();
}

// Works from hoverTime and not from the position, so setHoverValueAt has to run first. At 0.0005 s
// per frame, a hover time of 1.5 s sets frame 3000.
void TimeScaleBase::setHoverPosition(QPoint position)
{
    (void)position;
    if (!timeScaleSession)
        return;
    const double spf = timeScaleSession->freqViewInput().secondsPerFrame;
    if (spf > 0.0)
        timeScaleSession->setAnalysisCursorFrame(roundHalfAway(hoverTime / spf));
    if (timeScaleSession->synchronizesReticule())
        timeScaleSession->updateViews();
}

void TimeScaleBase::clearHoverPosition()
{
    if (timeScaleSession)
        timeScaleSession->clearAnalysisCursor();
}

bool TimeScaleBase::acceptsDrag(int modifiers, QPoint position)
{
    (void)modifiers;
    (void)position;
    return true;
}

void TimeScaleBase::fillHoverCursorInfo(HoverCursorInfo& record)
{
    // The time is recorded even when negative; the text is left untouched unless the time is at
    // least 0 and a formatter exists.
    record.time = hoverTime;
    if (hoverTime >= 0.0 && timeScaleSession) {
        if (const FrameNumberFormatter* formatter = timeScaleSession->frameNumberFormatter())
            record.timeText = formatter->formatText(2, true, hoverTime);
    }
}

void TimeScaleBase::setHoverValueAt(QPoint position)
{
    hoverTime = timeAt(axisCoordinate(position));
}

void TimeScaleBase::refreshSelection()
{
    if (!timeScaleSession)
        return;
    selectionFrames = timeScaleSession->laneSelection();
    secondsPerFrame = timeScaleSession->laneSecondsPerFrame();
}

void TimeScaleBase::beginDrag()
{
    refreshSelection();
    if (timeScaleSession)
        timeScaleSession->freezeFreqViewRange();
}

void TimeScaleBase::endDrag()
{
    if (timeScaleSession)
        timeScaleSession->endFreqViewRangeDrag();
}

// The result is a frame number, not seconds, because dragTo subtracts a frame number from it.
// Without a positive frame length it is 0.
double TimeScaleBase::dragAnchorValue()
{
    if (!timeScaleSession)
        return 0.0;
    const double spf = timeScaleSession->freqViewInput().secondsPerFrame;
    const double t = timeAt(axisCoordinate(pressPosition()));
    return spf > 0.0 ? roundHalfAway(t / spf) : 0.0;
}

void TimeScaleBase::shiftFreqViewRange(int32_t shift)
{
    FreqViewRequestRecord& input = timeScaleSession->freqViewInput();
    const int64_t fpc = input.framesPerColumn;
    // This has to be a copy, since input refers to the live record that the fit below changes.
    // With 256 frames per column, columns 10 to 110 and a shift of 300 ask for frames 2860 to
    // 28460.
    const FrameRange columns = input.requestedColumns;
    timeScaleSession->fitFreqViewFrameRange(
        FrameRange(int32_t(columns.start * fpc + shift), int32_t(columns.end * fpc + shift)));
    // The fit may settle on other columns than those asked for, so the axis takes its ends from
    // the record.
    const FrameRange fitted = input.requestedColumns;
    valueMin = double(fitted.start) * double(fpc) * input.secondsPerFrame;
    valueMax = double(fitted.end) * double(fpc) * input.secondsPerFrame;
    update();
    timeScaleSession->updateViews();
}

void TimeScaleBase::dragTo(int modifiers, int position, double anchor)
{
    (void)modifiers;
    if (!timeScaleSession)
        return;
    const double spf = timeScaleSession->freqViewInput().secondsPerFrame;
    if (spf <= 0.0)
        return;
    // Moves the range so that the grabbed frame comes back under the pointer: with anchor 1000 and
    // frame 940 now at the pointer, the shift is 60.
    const int32_t shift = roundHalfAway(anchor - roundHalfAway(timeAt(position) / spf));
    shiftFreqViewRange(shift);
}

int TimeScaleBase::autoScrollStep(int distance)
{
    // Magnitudes from 16 to 99 are held at 15, others pass unchanged, and the sign is kept: 50
    // gives 15, -20 gives -15 and 120 gives 120.
    const int magnitude = std::abs(distance);
    const int step = magnitude < 16 || magnitude >= 100 ? magnitude : 15;
    return distance < 0 ? -step : step;
}

void TimeScaleBase::autoScroll(int distance)
{
    if (!timeScaleSession)
        return;
    FreqViewRequestRecord& input = timeScaleSession->freqViewInput();
    if (input.secondsPerFrame <= 0.0)
        return;
    // A step of 15 pixels at 0.01 s per pixel and 0.002 s per frame gives 75 frames, of which
    // half, 37, are applied below.
    const int32_t frames
        = roundHalfAway(autoScrollStep(distance) * axisMapping.valuesPerPixel / input.secondsPerFrame);
    // Forward scrolling stops once the range reaches the end of the data; scrolling back is not
    // held here. The product is taken in 64 bits because columns times frames per column can
    // exceed 32.
    if (int64_t(input.requestedColumns.end) * input.framesPerColumn >= input.dataFrames && frames >= 2)
        return;
    shiftFreqViewRange(frames / 2);
}

bool TimeScaleBase::wheelFlag(int modifiers) const
{
    return (modifiers & Qt::ControlModifier) != 0;
}

void TimeScaleBase::wheelZoom(int modifiers, int delta, int position)
{
    // The pixel is counted from the start of the axis, hence the inset taken off when horizontal,
    // while the time is looked up at the unshifted position.
    if (timeScaleSession)
        timeScaleSession->zoomTime(
            delta, horizontal ? position - leadingInset : position, wheelFlag(modifiers), timeAt(position));
}

void TimeScaleBase::setHoverTime(double seconds)
{
    hoverPosition = seconds >= 0.0 ? roundHalfAway(axisMapping.valueToPixel(seconds)) : -1;
    update();
}

// Paints back to front, so the edge lines lie over the band and the playback cursor over both.
// Returns false when the hover pixel coincides with the playback cursor or a selection edge.
bool TimeScaleBase::paintBackground(QPainter& painter)
{
    refreshSelection();
    painter.fillRect(paintRect, ColorTable::getQColor(ColorTable::ScaleBackground));

    const bool shown
        = secondsPerFrame != 0.0 && selectionFrames.start < selectionFrames.end && axisMapping.extent > 0.0;
    int a = 0;
    int b = 0;
    bool suppressed = false;
    if (shown) {
        a = roundHalfAway(axisMapping.valueToPixel(selectionFrames.start * secondsPerFrame));
        b = roundHalfAway(axisMapping.valueToPixel(selectionFrames.end * secondsPerFrame));
        suppressed = hoverPosition == a || hoverPosition == b;
    }
    int c = followedView ? roundHalfAway(followedView->cursorPixel()) : -1;
    const bool showCursor = c >= 0 && Options::KalventGraphOptions::global().getShowPlaybackCursor();
    const QColor selected = ColorTable::getQColor(ColorTable::SelectedScaleBackground);
    const QPen previous = painter.pen();

    if (!horizontal) {
        const int w = paintRect.width();
        if (shown) {
            // Ends the band at the axis when a length is set: with a length of 400, an edge at 450
            // is drawn at 400.
            if (axisLength != 0)
                b = std::min(b, axisLength);
            if (a < b)
                painter.fillRect(QRect(0, a, w, b - a), selected);
            painter.setPen(selectionPen);
            painter.drawLine(0, a, w, a);
            painter.drawLine(0, b, w, b);
        }
        if (showCursor) {
            painter.setPen(cursorPen);
            painter.drawLine(0, c, w, c);
        }
    } else {
        const int h = paintRect.height();
        // A selection ending at or before the inset draws nothing. With an inset of 10, a start at
        // 4 and an end at 50, the band covers 10 to 50 and the start line is left out.
        if (shown && a < b && b > leadingInset) {
            const int left = std::max(a, int(leadingInset));
            painter.fillRect(QRect(left, 0, b - left, h), selected);
            painter.setPen(selectionPen);
            if (a >= leadingInset)
                painter.drawLine(a, 0, a, h + 1);
            if (b >= leadingInset)
                painter.drawLine(b, 0, b, h + 1);
        }
        if (showCursor) {
            if (cursorLineOffset)
                c += leadingInset;
            painter.setPen(cursorPen);
            painter.drawLine(c, 0, c, h + 1);
        }
    }
    painter.setPen(previous);
    return c != hoverPosition && !suppressed;
}
