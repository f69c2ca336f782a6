/*
 * Places the range box over a lane's overview waveform and turns swipes into moves of the
 * spectrogram's range. The session holds the ruler's data: marker notices go to it through
 * onTimeRulerChanged(), and timeRulerChanged() recomputes the lane's output and derives the
 * visible time span from it. updateOverlayPositions() works out the box from the session's frames
 * and the playback cursor, remembering width, frames and cursor offset for the next call. A swipe
 * opens in gesturePanBy(), which freezes the range once, and has to be closed by
 * gesturePanFinished().
 */
#include "Views/Time/Ruler/TimeRulerView.h"

#include "Analysis/Updates/TimeRulerState.h"
#include "AudioFiles/Store/NoteSliderLines.h"
#include "Core/Ui/CDPI.h"
#include "Markers/Timeline/RulerWaveInput.h"
#include "Settings/Colors/ColorTable.h"
#include "Views/Frequency/Input/GuiControllerQt.h"
#include "Views/Frequency/Request/FreqViewRequestRecord.h"
#include "Views/Time/Ruler/TimeRulerStates.h"
#include "Views/Time/WaveView/WaveViewInputHandler.h"
#include "Views/Time/WaveView/WaveViewModelOutput.h"
#include "Views/Time/WaveView/WaveViewStates.h"
#include "Views/Time/WaveView/WaveViewSession.h"

#include <algorithm>
#include <cmath>

namespace {

// The frequency of note 0 (C0), a semitone being 2^(1/12).
constexpr double kC0Hertz = 16.351597831287414;

// Halves go away from zero, so both signs round alike: 2.5 gives 3 and -2.5 gives -3.
double roundHalfAway(double x)
{
    return std::trunc(x >= 0.0 ? x + 0.5 : x - 0.5);
}

// Takes the session as a parameter because it runs in the constructor's initialiser list, before
// the base class exists. A lane without a ruler output of its own falls back to the session's
// general output, so the result is not null.
WaveViewModelOutput* rulerOutputOfLane(WaveViewSession* session, int id)
{
    WaveViewModelOutput* output = session->timeRulerOutputModel(WaveViewBase::laneOfId(id));
    return output ? output : &session->waveViewModelOutput();
}

} // namespace

WaveViewColourIds TimeRulerView::colourIds()
{
    return { ColorTable::TimeRulerRMS, ColorTable::TimeRulerMinMax, ColorTable::ScaleCenterLine,
        ColorTable::OszillogramLine, ColorTable::TimeRulerBackground };
}

TimeRulerView::TimeRulerView(WaveViewSession* session, MultiRhiWindow* pane, int id)
    : WaveViewBase(session, pane, id, rulerOutputOfLane(session, id), colourIds())
{
    RangedViewBase::updateScreenMetrics(CDPI::uiScaleFactor);
    painter().setTimeRulerMode(true);
    setShowLevelReadout(false);
    setPeakSearchEnabled(false);
    // The handle distances stay 0 until this runs. Called from the constructor, it reaches this
    // class's version and not an override further down.
    customUIChanged();
    session->addTimeRulerListener(this);
    session->addFileMarkerListener(this);
}

TimeRulerView::~TimeRulerView()
{
    waveSession().removeFileMarkerListener(this);
    waveSession().removeTimeRulerListener(this);
}

void TimeRulerView::fileMarkersChanged()
{
    waveSession().onTimeRulerChanged(1);
}

// The change record is not looked at: an edit to one marker sends the same notice as a change to
// the whole set.
void TimeRulerView::fileMarkerChanged(const FileMarkerChange&)
{
    waveSession().onTimeRulerChanged(1);
}

void TimeRulerView::fileMarkerSelectionChanged()
{
    waveSession().onTimeRulerChanged(1);
}

AxisMapping TimeRulerView::frameMapping()
{
    return waveSession().timeRulerFrameMapping();
}

// Returns the same mapping as frameMapping(), so a swipe, converted with this one, and the box,
// placed with the other, agree on the frame under a pixel.
AxisMapping TimeRulerView::sourceMapping() const
{
    return waveSession().timeRulerFrameMapping();
}

void TimeRulerView::drawNotes(std::vector<WaveNoteBar>& notes)
{
    const NoteSliderLines* lines = waveSession().noteSliderLines();
    const int height = viewHeight();
    if (!lines || height <= 0)
        return;
    // Works on a copy, so fitting the axis to this view's height does not alter the session's.
    LinLogConverter axis = waveSession().noteFrequencyAxis();
    axis.setPixelSize(height);
    const AxisMapping& time = timeMapping();
    for (int line = 0; line < lines->lineCount(); ++line) {
        const float start = float(time.valueToPixel(lines->lineBegin(line)));
        const float end = float(time.valueToPixel(lines->lineEnd(line)));
        // A note that does not reach beyond its start is half a pixel long.
        const float right = end > start ? end : start + 0.5f;
        // A bar at the fundamental, and one at the highest overtone of a slider that has overtones.
        const int32_t top = lines->overtoneCount(line);
        // Entry 0 is the fundamental. The second entry is read only when top is above 0, otherwise
        // the fundamental's bar would be added twice.
        const int32_t harmonics[2] = { 0, top };
        for (int k = 0; k < (top > 0 ? 2 : 1); ++k) {
            const std::optional<SliderHarmonicNote> note = lines->harmonic(line, harmonics[k]);
            if (!note)
                continue;
            // Cents are hundredths of a semitone: note 57 with 0 cents is 16.35 * 2^(57/12), about
            // 440 Hz.
            const double hertz = kC0Hertz * std::exp2((note->noteIndex + note->cents / 100.0) / 12.0);
            // The axis counts pixels upwards and the view downwards: with a first pixel of 0 and a
            // length of 100, axis pixel 0 lands on y 99.
            const double y = axis.firstPixel() + axis.pixelLength() - 1.0 - axis.frequencyToPixel(hertz);
            if (y >= 0.0 && y < height)
                notes.push_back({ start, right, float(y) });
        }
    }
}

WaveViewInput& TimeRulerView::sizeModel()
{
    return waveSession().timeRulerState().rulerWaveInput();
}

// The numbers are the ids that beginDragSelect() and the states switch by, so they must stay in
// step; EnterDragSelect is given 6, the id of DragSelect. The controller owns the states. The idle
// state is set last, once all of them are registered.
void TimeRulerView::createStates(GuiControllerQt& controller)
{
    using namespace TimeRulerViewStates;
    controller.registerState(0, new TRWaitState(&controller, this));
    controller.registerState(1, new TRMoveState(&controller, this));
    controller.registerState(2, new ResizeLeftState(&controller, this));
    controller.registerState(3, new ResizeRightState(&controller, this));
    controller.registerState(5, new EnterDragSelect(6, &controller, this));
    controller.registerState(6, new DragSelect(&controller, this));
    controller.registerState(7, new ModifyDragSelect(&controller, this));
    controller.registerState(8, new MoveCursor(&controller, this));
    controller.setState(0);
}

// Mode 0 starts a new selection through state 5. Other modes continue in state 7, which modifies
// the existing selection; mode 1 first stretches that selection to the pressed frame.
void TimeRulerView::beginDragSelect(QPoint p, int mode)
{
    GuiControllerQt& controller = static_cast<WaveViewInputHandler*>(input())->controller();
    takeOverPress();
    controller.setMousePosition(p);
    if (mode == 0) {
        controller.setState(5);
        return;
    }
    if (mode == 1) {
        WaveViewSession& session = waveSession();
        const int32_t anchor = session.selectionAnchor();
        const int32_t frame = WaveViewStates::frameAtPixel(*this, p.x());
        // Puts the ends in order whichever side was pressed: anchor 500 and frame 300 give 300 to
        // 500.
        session.setSelection(
            anchor <= frame ? FrameRange(anchor, frame) : FrameRange(frame, anchor), 0, 0, true);
    }
    controller.setState(7);
}

void TimeRulerView::updateSize()
{
    // The pointer form of the cast yields null for another kind of input, which skips the width
    // instead of throwing.
    if (auto* ruler = dynamic_cast<RulerWaveInput*>(&sizeModel()))
        ruler->setWidth(geometry().width());
    WaveViewBase::updateSize();
}

void TimeRulerView::customUIChanged()
{
    WaveViewBase::customUIChanged();
    m_boxHandleRight = RangedViewBase::rulerHandleGrabDistance();
    // An odd cursor line width takes one pixel off the left side: a grab distance of 6 reaches 5
    // to the left and 6 to the right.
    m_boxHandleLeft = m_boxHandleRight - (painter().cursorLineWidthIsOdd() ? 1 : 0);
}

// Both arguments are ignored: the base class is always forced to update, with the mapping of the
// lane's own output. The box then follows the cursor in the spectrum-only display, and otherwise
// the spectrogram's frames or, in a follow state, the cursor.
void TimeRulerView::updateOverlayPositions(bool force, const AxisMapping* mapping)
{
    (void)force;
    (void)mapping;
    WaveViewModelOutput* output = laneOutput();
    const AxisMapping outputMapping = output ? output->pixelMapping() : AxisMapping();
    WaveViewBase::updateOverlayPositions(true, output ? &outputMapping : nullptr);

    WaveViewSession& session = waveSession();
    const FrameRange r = session.spectrogramFrames();
    const int c = static_cast<int>(roundHalfAway(cursorPixel()));
    const bool spectrogram = session.showsSpectrogram();
    if (spectrogram && r.isEmpty()) {
        // With no frames to mark, the stored width, frames and offset keep their values from the
        // last box.
        setRangeBox(-1, -1);
        return;
    }
    const int grab = RangedViewBase::rulerMarkerGrabDistance();
    int left = 0;
    int right = 0;
    int width = grab;
    if (!spectrogram) {
        left = c - m_boxHandleLeft;
        right = c + m_boxHandleRight;
    } else {
        const AxisMapping frames = frameMapping();
        width = static_cast<int>(roundHalfAway(frames.pixelsPerValue * r.length()));
        const int follow = session.followState();
        if (width >= grab) {
            left = static_cast<int>(std::floor(frames.valueToPixel(r.start)));
            right = left + width;
            // Only a box of unchanged length and width is tied to the cursor; after a zoom or
            // resize it is placed from its frames once and the offset starts anew.
            if (r.length() == m_lastBoxFrames.length() && width == m_boxWidth) {
                if (follow == 1 && m_boxStickyOffset > 0) {
                    // Holds the box at a fixed distance from the cursor: cursor 200 and offset 40
                    // put left at 160, and a width of 80 puts right at 240.
                    left = c - m_boxStickyOffset;
                    right = left + width;
                    m_boxStickyOffset = c - left;
                } else if (follow == 1) {
                    m_boxStickyOffset = c - left;
                } else if (follow == 2) {
                    left = c - width;
                    right = c;
                    m_boxStickyOffset = 0;
                } else {
                    m_boxStickyOffset = 0;
                }
            } else {
                m_boxStickyOffset = 0;
            }
        } else {
            // A box narrower than the grab distance would be hard to hit, so a handle of fixed
            // size replaces it, at the cursor or, with follow state 0, at the middle of the range.
            int p = c;
            if (follow == 0)
                p = static_cast<int>(roundHalfAway(frames.valueToPixel(r.start + r.length() / 2.0)));
            left = p - m_boxHandleLeft;
            right = p + m_boxHandleRight;
        }
    }
    // Keeps the computed width even when a handle was drawn, as the next call compares against it.
    m_boxWidth = width;
    m_lastBoxFrames = r;
    // The drawn box is clipped to the view, while the marker rectangle below keeps the unclipped
    // edges.
    setRangeBox(std::max(leftInset(), left), std::min(right, viewWidth()));
    session.setFreqViewMarkerRect(QRect(QPoint(left, 0), QPoint(right, viewHeight() - 2)));
}

void TimeRulerView::gesturePinchActions(int& horizontalAction, int& verticalAction)
{
    horizontalAction = 9;
    verticalAction = 9;
}

// The first call records the start and freezes the range even when the distance is 0, so
// gesturePanFinished() has a drag to end.
void TimeRulerView::gesturePanBy(int dx, int dy)
{
    WaveViewSession& session = waveSession();
    if (!m_panActive) {
        m_panActive = true;
        m_panStartFrame = session.freqViewMarkerRange().start;
        session.freezeFreqViewRange();
    }
    const int d = isTimeAxisHorizontal() ? dx : dy;
    if (d == 0)
        return;
    const AxisMapping mapping = sourceMapping();
    const double framesPerPixel = mapping.pixelToValue(1) - mapping.pixelToValue(0);
    // The start is kept as a double so that small steps add up: at 0.3 frames per pixel,
    // single-pixel swipes would each round to 0 frames. A positive distance moves the box to
    // earlier frames.
    m_panStartFrame -= d * framesPerPixel;
    m_panStartFrame
        = std::clamp(m_panStartFrame, 0.0, double(std::max(session.freqViewModelInput().dataFrames, 0)));
    const int32_t start = static_cast<int32_t>(roundHalfAway(m_panStartFrame));
    const FrameRange range(start, start + session.freqViewMarkerRange().length());
    session.setFreqViewMarkerRange(range);
    session.timeRulerState().rulerWaveInput().requestUpdate(2);
    session.followFreqViewMarker();
    session.freqViewRangeChanged(range, 0, 1);
    session.onTimeRulerChanged(0);
    session.updateViews();
}

// Does nothing without a preceding gesturePanBy(). The closing range notice passes 0 as its last
// argument where the moves passed 1.
void TimeRulerView::gesturePanFinished()
{
    if (!m_panActive)
        return;
    m_panActive = false;
    WaveViewSession& session = waveSession();
    session.endFreqViewRangeDrag();
    session.followFreqViewMarker();
    session.freqViewRangeChanged(session.freqViewMarkerRange(), 0, 0);
    session.onTimeRulerChanged(0);
    session.updateViews();
}

void TimeRulerView::timeRulerChanged()
{
    WaveViewSession& session = waveSession();
    if (WaveViewModelOutput* output = laneOutput()) {
        ::TimeRulerState& state = session.timeRulerState();
        output->compute(state.rulerWaveInput(), state);
        // The qualified name calls RangeModel's own reset, bypassing any override.
        output->RangeModel::reset();
        const double f = output->framesPerColumn();
        const FrameRange columns = output->columnRange();
        const double spf = session.secondsPerFrame();
        // Column ends are rounded to whole frames before they become seconds: column 1000 at 44.1
        // frames per column is frame 44100.
        setRange(roundHalfAway(columns.start * f) * spf, roundHalfAway(columns.end * f) * spf);
    }
    update();
}

// A negative time stands for no position: column 0 is passed together with false.
void TimeRulerView::hoverCursorMoved(double seconds)
{
    const int column
        = seconds >= 0.0 ? static_cast<int>(roundHalfAway(timeMapping().valueToPixel(seconds))) : 0;
    computeHoverReadout(column, seconds >= 0.0, 0, true);
    update();
}
