/*
 * Connects one lane's waveform to the session: range changes, hover times and other lanes' levels
 * come in through the listener callbacks, and selections go out through the mouse states. The
 * callbacks change state held in WaveViewBase and then ask for a repaint. Hover levels travel from
 * view to view: broadcastHover sends the level under the mouse, and uiCursorChanged in the
 * receiver turns it into a row on its own axis. The state numbers registered in createStates are
 * the ones beginDragSelect enters, so both must change together.
 */
#include "Views/Time/WaveView/WaveView.h"

#include "Settings/Colors/ColorTable.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Frequency/Input/GuiControllerQt.h"
#include "Views/Frequency/Ranged/RangedViewSession.h"
#include "Views/Time/WaveView/WaveViewInputHandler.h"
#include "Views/Time/WaveView/WaveViewModelInput.h"
#include "Views/Time/WaveView/WaveViewModelOutput.h"
#include "Views/Time/WaveView/WaveViewSession.h"
#include "Views/Time/WaveView/WaveViewStates.h"

#include <cmath>

namespace {

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
double roundHalfAway(double x)
{
    return std::trunc(x >= 0.0 ? x + 0.5 : x - 0.5);
}

// Falls back to the session's shared output when the lane has none, so the result is never null.
// It is called while the base class is still to be constructed, so it works from its arguments
// alone.
WaveViewModelOutput* outputOfLane(WaveViewSession* session, int id)
{
    WaveViewModelOutput* output = session->laneOutputModel(WaveViewBase::laneOfId(id));
    return output ? output : &session->waveViewModelOutput();
}

} // namespace

WaveViewColourIds WaveView::colourIds()
{
    return { ColorTable::WaveViewRMS, ColorTable::WaveViewMinMax, ColorTable::ScaleCenterLine,
        ColorTable::OszillogramLine, ColorTable::WaveformBackground };
}

WaveView::WaveView(WaveViewSession* session, MultiRhiWindow* pane, int id)
    : WaveViewBase(session, pane, id, outputOfLane(session, id), colourIds())
{
    session->addUICursorListener(this);
    session->addWaveViewRangeListener(this);
    // The base constructor does not load the options. Called from here, the virtual call reaches
    // this class's override.
    customUIChanged();
}

WaveView::~WaveView()
{
    waveSession().removeWaveViewRangeListener(this);
    waveSession().removeUICursorListener(this);
}

AxisMapping WaveView::sourceMapping() const
{
    return waveSession().waveViewModelInput().pixelMapping();
}

// Mode 1 extends the selection from its anchor in either direction: anchor 1000 and a press at
// frame 400 give 400 to 1000. Mode 0 begins a new drag in state 1. Other modes leave the selection
// as it is and go straight to state 3.
void WaveView::beginDragSelect(QPoint p, int mode)
{
    auto* handler = static_cast<WaveViewInputHandler*>(input());
    GuiControllerQt& controller = handler->controller();
    takeOverPress();
    controller.setMousePosition(p);
    if (mode == 1) {
        WaveViewSession& session = waveSession();
        const int32_t anchor = session.selectionAnchor();
        const int32_t frame = WaveViewStates::frameAtPixel(*this, p.x());
        session.setSelection(
            anchor <= frame ? FrameRange(anchor, frame) : FrameRange(frame, anchor), 0, 0, true);
        controller.setState(3);
    } else if (mode == 0) {
        controller.setState(1);
    } else {
        controller.setState(3);
    }
}

void WaveView::clearHover()
{
    if (waveSession().hasViewListener())
        waveSession().broadcastUICursor(this, UICursorFlags::kTimeEnded, 0.0, -1, 0.0);
}

void WaveView::broadcastHover()
{
    WaveViewSession& session = waveSession();
    if (!session.hasViewListener())
        return;
    session.broadcastUICursor(
        this, UICursorFlags::kLevel | UICursorFlags::kLaneRow, 0.0, hoverRow(), hoverLevel());
    if (session.synchronizesReticule())
        session.refreshStatusBar(this);
}

void WaveView::createStates(GuiControllerQt& controller)
{
    using namespace WaveViewStates;
    controller.registerState(0, new WaveViewWaitState(&controller, this));
    controller.registerState(1, new EnterDragSelect(2, &controller, this));
    controller.registerState(2, new DragSelect(&controller, this));
    controller.registerState(3, new ModifyDragSelect(&controller, this));
    controller.registerState(4, new MoveCursor(&controller, this));
    controller.setState(0);
}

void WaveView::customUIChanged()
{
    WaveViewBase::customUIChanged();
    // Reads the settings the base call has just reloaded. The search places a peak's decibel value
    // on the amplitude axis, which suits neither a linear axis nor a mirrored drawing.
    setPeakSearchEnabled(useDecibels() && !symmetric());
}

bool WaveView::isShownByLayout()
{
    // Bit 4 is required. With it, bit 23 is enough, and without bit 23 bit 7 decides: bits 4 and 7
    // give true, bit 4 by itself gives false.
    const uint32_t bits = Options::KalventGraphOptions::global().windowLayout.windowVisibility;
    if ((bits & (1u << 4)) == 0)
        return false;
    if ((bits & (1u << 23)) == 0)
        return (bits & (1u << 7)) != 0;
    return true;
}

bool WaveView::showsSpectrogramRange()
{
    return waveSession().showsSpectrogram();
}

void WaveView::waveViewRangeChanged(const WaveViewRange& range)
{
    setRange(range.startSeconds, range.endSeconds);
    WaveViewSession& session = waveSession();
    if (WaveViewModelOutput* output = laneOutput()) {
        // The shared output was computed by the sender before it told the views.
        if (output != &session.waveViewModelOutput()) {
            // The lane's own output must take the new input before it computes its columns.
            output->update(session.waveViewModelInput(), nullptr);
            output->compute();
        }
        output->RangeModel::reset();
    }
    update();
}

void WaveView::hoverCursorMoved(int32_t frame, double seconds)
{
    (void)frame;
    const AxisMapping& mapping = timeMapping();
    // A negative time means no hover and clears the marker. The peak search stays off, so the
    // marker sits at the given time and not at a nearby peak.
    const int column = seconds >= 0.0 ? static_cast<int>(roundHalfAway(mapping.valueToPixel(seconds))) : -1;
    computeHoverReadout(column, seconds >= 0.0, hoverRow(), false);
    update();
}

void WaveView::uiCursorChanged(int flags, double value, int row, double level)
{
    (void)value;
    (void)row;
    // The end flag wins over a level sent with it.
    if (flags & UICursorFlags::kTimeEnded) {
        resetHoverReadout(false);
        return;
    }
    if ((flags & UICursorFlags::kLevel) == 0)
        return;
    // A logarithmic axis takes log2(level x reference), 0 for a level of 0 or less.
    setHoverRow(rowOfAxisPixel(amplitudeAxis().frequencyToPixel(level)));
    update();
}
