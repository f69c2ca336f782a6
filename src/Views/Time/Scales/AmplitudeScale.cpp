/*
 * Shows the amplitude axis and turns drags, pans, auto-scroll and the wheel into changes of the
 * program-wide amplitude options. These inputs end in applyAmplitudeValue(), which limits and
 * stores the value and notifies; amplitudeChanged() then reads the options back through
 * readAmplitudeSettings(). The value is the maximum on a linear axis and the floor on a decibel
 * axis, where only the wheel also sets the range. The converter maps between values and pixels for
 * the hover line, the rulers and the context menu, using the size set by paintBackground().
 */
#include "Views/Time/Scales/AmplitudeScale.h"

#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/WheelZoomGesture.h"
#include "Settings/Colors/ColorTable.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Frequency/Atlas/HoverCursorInfo.h"
#include "Views/Frequency/Input/GuiControllerQt.h"
#include "Views/Time/Scales/ScaleSession.h"
#include "Views/Time/Scales/ScaleWindowStates.h"

#include <QContextMenuEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Handed to the base class as the idle state; createStates() must register a state under this id.
constexpr int kWaitState = int(ScaleWindowStates::kAmplitudeWaitState);

Options::KalventGraphOptions& options()
{
    return Options::KalventGraphOptions::global();
}

// One wheel gesture for every amplitude scale of the program.
WheelZoomGesture& amplitudeGesture()
{
    static WheelZoomGesture gesture;
    return gesture;
}

} // namespace

AmplitudeScale::AmplitudeScale(ScaleSession* session, MultiRhiWindow* pane, int windowId)
    : ScaleWindow(session, nullptr, nullptr, kWaitState, pane, windowId)
    , converter(1.0)
{
    horizontal = false;
    directVertical = false;
    tickPainter.timeAxis = false;
    converter.setScaleMode(LinLogConverter::kLinear, false);
    useDB = options().windowLayout.waveformUseDB;
    // Set here because readAmplitudeSettings() touches the axis kind only when the unit differs
    // from useDB, which was just brought up to date.
    tickPainter.axisKind = useDB ? 4 : 6;
    readAmplitudeSettings();
    axisLength = tickPainter.requiredHeight();
}

AmplitudeScale::~AmplitudeScale() = default;

// Copies the options into this scale. A symmetric linear axis mirrors the values, so a maximum of
// 0.5 gives -0.5 to 0.5. A symmetric decibel axis keeps its plain range, such as -60 to 0 for a
// floor of -60 and a range of 60, and sets halfAxis instead.
void AmplitudeScale::readAmplitudeSettings()
{
    const Options::KalventGraphOptions& o = options();
    symmetric = o.windowLayout.symmetricWaveform;
    if (o.windowLayout.waveformUseDB != useDB) {
        useDB = o.windowLayout.waveformUseDB;
        tickPainter.axisKind = useDB ? 4 : 6;
    }
    if (!useDB) {
        valueMin = symmetric ? -o.maxAmplitude : 0.0;
        valueMax = o.maxAmplitude;
        halfAxis = false;
    } else {
        valueMin = o.dbFloor;
        valueMax = o.dbFloor + o.dbRange;
        halfAxis = symmetric;
    }
    converter.setRange(false, valueMin, valueMax);
    invalidateBitmap();
}

void AmplitudeScale::applyAmplitudeValue(double value)
{
    // NaN would pass through the clamp and the equality test and end up in the options.
    if (std::isnan(value))
        return;
    Options::KalventGraphOptions& o = options();
    if (!useDB) {
        value = std::clamp(value, 0.00005, 1.1);
        if (value == o.maxAmplitude)
            return;
        o.maxAmplitude = value;
    } else {
        // The range is limited first because the floor's upper bound depends on it. At most 150
        // dB, it keeps that bound at -144 or above, so the clamp's limits stay in order.
        if (o.dbRange < 1.0 || o.dbRange > 150.0)
            o.dbRange = std::clamp(o.dbRange, 1.0, 150.0);
        // Keeps the top of the axis at 6 dB or below: with a range of 60 the floor can rise to
        // -54.
        value = std::clamp(value, -150.0, 6.0 - o.dbRange);
        if (value == o.dbFloor)
            return;
        o.dbFloor = value;
    }
    o.notifyAmplitudeChanged();
    if (AppEngine* engine = AppEngine::current())
        engine->updateViews();
}

void AmplitudeScale::amplitudeChanged()
{
    readAmplitudeSettings();
    update();
}

int AmplitudeScale::dragLength() const
{
    return horizontal ? windowWidth() : windowHeight();
}

// Each step starts from the current option value, so dx and dy are taken as increments. Decibels
// shift by the distance, while a linear maximum is scaled: 20 pixels on a length of 200 multiply
// it by 1.1.
void AmplitudeScale::gesturePanBy(int dx, int dy)
{
    const double d = horizontal ? -dx : dy;
    if (useDB) {
        applyAmplitudeValue(dragAnchorValue() + axisMapping.valuesPerPixel * d);
        return;
    }
    const int length = dragLength();
    if (length < 1)
        return;
    applyAmplitudeValue(dragAnchorValue() * (d / length + 1.0));
}

void AmplitudeScale::gesturePinchActions(int& horizontalAction, int& verticalAction)
{
    horizontalAction = 4;
    verticalAction = 4;
}

// One component gets action 12 and the other 0. On a vertical scale with axisHorizontal true,
// first is 0 and second is 12.
void AmplitudeScale::gesturePanActions(int& first, int& second, bool axisHorizontal)
{
    // first: the component along the gesture's horizontal axis.
    const bool along = axisHorizontal == horizontal;
    first = along ? 12 : 0;
    second = along ? 0 : 12;
}

double AmplitudeScale::valueAt(QPoint position) const
{
    // Vertical positions count down from the top and the converter's pixels up from the bottom:
    // with a first pixel of 0 and a length of 100, y 99 is pixel 0.
    const double pixel
        = horizontal ? position.x() : converter.firstPixel() + (converter.pixelLength() - 1.0 - position.y());
    return converter.pixelToFrequency(pixel);
}

RulerData::Ruler* AmplitudeScale::rulerAt(QPoint position)
{
    RulerData* rulers = session ? session->amplitudeRulers() : nullptr;
    if (!rulers)
        return nullptr;
    // The clamp keeps the axis index within the three coordinate slots used here.
    const size_t slot = size_t(std::clamp(rulerAxisIndex(), 0, 2));
    for (std::vector<RulerData::Ruler>* list : { &rulers->boundRulers, &rulers->freeRulers }) {
        for (RulerData::Ruler& ruler : *list) {
            const double pixel = converter.frequencyToPixel(ruler.value);
            ruler.coordinates[slot] = int(std::trunc(
                horizontal ? pixel : converter.firstPixel() + converter.pixelLength() - 1.0 - pixel));
        }
    }
    // The search is told only the position and the slot, so the pixels of both lists have to be
    // stored before it.
    return rulers->findNearestRuler(axisCoordinate(position), int(slot));
}

void AmplitudeScale::contextMenuEvent(QContextMenuEvent* event)
{
    if (!event)
        return;
    // Stored before the menu opens, so contextAmplitude() gives the value at the clicked point.
    contextValue = float(valueAt(event->pos()));
    RulerData::Ruler* ruler = nullptr;
    if (session) {
        // The ruler under the menu is the one its delete command removes.
        if (RulerData* rulers = session->amplitudeRulers()) {
            ruler = rulerAt(event->pos());
            // Assigned even when null, which clears a ruler left hot from before.
            rulers->hotRuler = ruler;
        }
        session->setContextRuler(ruler);
        session->popupContextMenu(15, event->pos(), this, ruler != nullptr);
    }
}

void AmplitudeScale::createStates(GuiControllerQt& controller)
{
    using namespace ScaleWindowStates;
    ScaleWindow::createStates(controller);
    controller.registerState(kAmplitudeWaitState, new AmplitudeScaleWaitState(&controller, this));
    controller.registerState(kAmplitudeMoveRulerState, new AmplitudeScaleMoveRulerState(&controller, this));
}

void AmplitudeScale::customUIChanged()
{
    readAmplitudeSettings();
    ScaleWindow::customUIChanged();
}

bool AmplitudeScale::acceptsDrag(int modifiers, QPoint position)
{
    (void)modifiers;
    (void)position;
    return true;
}

bool AmplitudeScale::allowsAutoScroll(int modifiers, QPoint position)
{
    (void)modifiers;
    (void)position;
    return true;
}

void AmplitudeScale::fillHoverCursorInfo(HoverCursorInfo& record)
{
    formatDecibelLabel(record, hoverValue);
}

void AmplitudeScale::setHoverValueAt(QPoint position)
{
    hoverValue = valueAt(position);
}

// The distance is measured from the press and applied to the given anchor, not to the current
// option, so successive moves do not add up.
void AmplitudeScale::dragTo(int modifiers, int position, double anchor)
{
    (void)modifiers;
    const QPoint press = pressPosition();
    const double d = horizontal ? press.x() - position : position - press.y();
    if (useDB) {
        applyAmplitudeValue(anchor + axisMapping.valuesPerPixel * d);
        return;
    }
    const int length = dragLength();
    // Avoids dividing by a window size of zero.
    if (length < 1)
        return;
    applyAmplitudeValue(anchor * (d / length + 1.0));
}

void AmplitudeScale::autoScroll(int distance)
{
    if (!useDB) {
        const int length = dragLength();
        if (length < 1)
            return;
        // A positive distance lowers the maximum: 20 on a length of 200 multiplies it by 0.9.
        applyAmplitudeValue(dragAnchorValue() * (1.0 - double(distance) / length));
        return;
    }
    // The floor moves in steps of 0.1 dB: at 0.3 dB per pixel, a distance of 20 gives 6 steps, so
    // a vertical scale goes from -60 to -60.6. A product below one half rounds to no step.
    double k = std::round(axisMapping.valuesPerPixel * distance);
    if (!horizontal)
        k = -k;
    applyAmplitudeValue(options().dbFloor + 0.1 * k);
}

void AmplitudeScale::wheelZoom(int modifiers, int delta, int position)
{
    (void)modifiers;
    WheelZoomGesture& gesture = amplitudeGesture();
    Options::KalventGraphOptions& o = options();
    // The window height stands in while the axis length is still 0.
    const int length = horizontal ? windowWidth() : (axisLength != 0 ? axisLength : windowHeight());
    double low = 0.0;
    double high = 0.0;
    if (!useDB) {
        // The linear zoom is anchored at 0, so only the upper end is used.
        gesture.step(0.0, o.maxAmplitude, 0.0, position, length, delta, low, high);
        applyAmplitudeValue(high);
        gesture.lastLow = 0.0;
        // Records what was stored, not what was proposed: a step to 1.3 is limited to 1.1, and the
        // gesture has to go on from there.
        gesture.lastHigh = o.maxAmplitude;
        return;
    }
    const WheelZoomGesture before = gesture;
    const double base = symmetric ? axisLength / 2 : axisLength;
    // Finds the level under the pointer, counting up from the bottom or, on a symmetric axis, from
    // the middle: with a length of 200 and position 40, that is 60 pixels above the middle.
    const double anchor
        = (base - position - axisMapping.centrePixel) * axisMapping.valuesPerPixel + axisMapping.centreValue;
    gesture.step(o.dbFloor, o.dbFloor + o.dbRange, anchor, position, length, delta, low, high);
    if (high - low < 1.0) {
        // A step below 1 dB does not count towards the gesture.
        gesture = before;
        return;
    }
    // Stored before the floor, whose limit in applyAmplitudeValue() is computed from the range.
    o.dbRange = high - low;
    applyAmplitudeValue(low);
    gesture.lastLow = o.dbFloor;
    gesture.lastHigh = o.dbFloor + o.dbRange;
}

// Returns the option that applyAmplitudeValue() sets in the current unit, so a result computed
// from it can be passed straight back.
double AmplitudeScale::dragAnchorValue()
{
    return useDB ? options().dbFloor : options().maxAmplitude;
}

void AmplitudeScale::clearUICursor()
{
    if (session && session->hasViewListener())
        session->broadcastUICursor(this, 2, -1, 0.0, 0.0);
}

// Sends the amplitude and not a pixel, so a receiving scale can place the line by its own height.
void AmplitudeScale::broadcastUICursor()
{
    if (session && session->hasViewListener())
        session->broadcastUICursor(this, 16, 0, 0.0, hoverValue);
}

// Flag 2, sent by clearUICursor(), takes precedence and removes the hover line; flag 16 carries a
// level. Other cursor notices leave the line alone.
void AmplitudeScale::onUICursor(int flags, int row, double value, double level)
{
    (void)row;
    (void)value;
    if (flags & 2) {
        clearHoverPosition();
        return;
    }
    if (!(flags & 16))
        return;
    hoverValue = level;
    const double q = std::round(converter.frequencyToPixel(level));
    hoverPosition = int(std::trunc(converter.firstPixel() + (converter.pixelLength() - 1.0 - q)));
    update();
}

// Lanes 1 to 3 each have two window ids: 50 and 61 both give lane 2.
int AmplitudeScale::laneOfWindowId(int windowId)
{
    if (windowId == 23 || windowId == 48)
        return 0;
    if (windowId >= 49 && windowId <= 51)
        return windowId - 48;
    if (windowId >= 60 && windowId <= 62)
        return windowId - 59;
    return -1;
}

bool AmplitudeScale::paintBackground(QPainter& painter)
{
    // The converter gets its pixel size here, so valueAt(), rulerAt() and onUICursor() work with
    // the height of the last paint. At least 1 is passed for an axis without length.
    converter.setPixelSize(std::max(axisLength, 1));
    const bool result = ScaleWindow::paintBackground(painter);
    const int lane = laneOfWindowId(id());
    const int lanes = session ? session->laneCount() : 1;
    // Lines are drawn only between lanes: of three, the first gets one at its bottom, the middle
    // one at both ends and the last at its top. They come after the base class's background so
    // that it does not cover them.
    if (lanes >= 2 && lane >= 0 && !horizontal) {
        const QColor separator = ColorTable::getQColor(ColorTable::Background);
        if (lane != 0)
            painter.fillRect(QRect(paintRect.left(), paintRect.top(), paintRect.width(), 1), separator);
        if (lane != lanes - 1)
            painter.fillRect(QRect(paintRect.left(), paintRect.bottom(), paintRect.width(), 1), separator);
    }
    return result;
}
