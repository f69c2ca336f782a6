/*
 * Shows a decibel range taken from the global analyzer settings and writes changes back to them.
 * The scale forwards drags, pans, auto-scroll and the wheel to its current strategy, which
 * computes a new setting from pixels through the axis mapping. The strategy's store method writes
 * it, and only a real change notifies the options and asks the engine for an update. The visible
 * range is derived from the settings again in refresh, which first makes sure the strategy fits
 * the display type. Wheel zooming skips store and goes to the engine.
 */
#include "Views/Time/Scales/FreqViewIntensityScale.h"

#include "Engine/Facade/AppEngine.h"
#include "Settings/Analyzer/AnalyzerData.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Frequency/Atlas/HoverCursorInfo.h"
#include "Views/Frequency/Input/GuiControllerQt.h"
#include "Views/Time/Scales/ScaleSession.h"

#include <cmath>

namespace {

Options::KalventGraphOptions& options()
{
    return Options::KalventGraphOptions::global();
}

Options::AnalyzerData& analyzer()
{
    return options().analyzerData;
}

// Without a running engine the request is dropped; the setting itself is already stored by then.
void requestViewUpdate()
{
    if (AppEngine* engine = AppEngine::current())
        engine->requestUpdate(1, false);
}

} // namespace

// Horizontal: a press at 100 and a pointer at 70 give 30. Vertical: a press at 100 and a pointer
// at 130 give 30 too.
int FreqViewIntensityScale::SubType::dragDistance(int pixel) const
{
    const QPoint press = scale->pressPosition();
    return scale->horizontal ? press.x() - pixel : pixel - press.y();
}

void FreqViewIntensityScale::SubType::zoom(bool normalized, int delta, int position) const
{
    // Mirrors vertical positions so that q counts from the low end: with an axis length of 300,
    // position 50 becomes 250. The level under the pointer goes to the engine together with q.
    const int q = scale->horizontal ? position : scale->axisLength - position;
    const double level = scale->axisMapping.pixelToValue(q);
    const int length = scale->horizontal ? scale->windowWidth() : scale->verticalLength();
    if (AppEngine* engine = AppEngine::current())
        engine->zoomIntensityRange(normalized, level, q, delta, length);
}

bool FreqViewIntensityScale::RegularSpectrumType::isActive()
{
    return !options().analyzerDisplayType().getNormalizeSpectrum();
}

// Control is read from the press, so the choice between top and extra range holds for the whole
// drag, whatever keys change later. This must run before dragAnchorValue, which picks its setting
// by the flag.
void FreqViewIntensityScale::RegularSpectrumType::beginDrag()
{
    dragsExtraRange = (scale->inputController().pressModifiers() & Qt::ControlModifier) != 0;
}

double FreqViewIntensityScale::RegularSpectrumType::dragAnchorValue()
{
    return dragsExtraRange ? analyzer().spectrumExtraRange : analyzer().colorMapTop;
}

// Compares twice: first to skip a value that is already set, then after the setter, which may have
// limited the value back to the old one. Pulling on against a limit thus causes no notifications
// or updates.
bool FreqViewIntensityScale::RegularSpectrumType::store(bool extraRange, double value)
{
    Options::AnalyzerData& data = analyzer();
    const double before = extraRange ? data.spectrumExtraRange : data.colorMapTop;
    if (value == before)
        return false;
    if (extraRange)
        data.setSpectrumExtraRange(value);
    else
        data.setColorMapTop(value);
    if ((extraRange ? data.spectrumExtraRange : data.colorMapTop) == before)
        return false;
    options().notifyColorMapRangeChanged();
    requestViewUpdate();
    return true;
}

// Moving towards the low end raises the top, so the levels follow the pointer, or shrinks the
// extra range. With 0.5 dB per pixel and a distance of 20, a top of -10 becomes 0 and an extra
// range of 30 becomes 20. The anchor is the setting at the press, so moves do not add up.
void FreqViewIntensityScale::RegularSpectrumType::dragTo(int modifiers, int pixel, double anchor)
{
    (void)modifiers;
    const double u = scale->axisMapping.valuesPerPixel;
    const double d = dragDistance(pixel);
    store(dragsExtraRange, dragsExtraRange ? anchor - u * d : anchor + u * d);
}

void FreqViewIntensityScale::RegularSpectrumType::autoScroll(int distance)
{
    // Steps are whole decibels: 0.25 per pixel over 10 pixels is 2.5 and rounds to 3, while 0.1
    // over 4 pixels rounds to 0 and store then changes nothing.
    double s = std::round(scale->axisMapping.valuesPerPixel * distance);
    if (!scale->horizontal)
        s = -s;
    if (dragsExtraRange)
        store(true, analyzer().spectrumExtraRange - s);
    else
        store(false, analyzer().colorMapTop + s);
}

void FreqViewIntensityScale::RegularSpectrumType::wheelZoom(int modifiers, int delta, int pixel)
{
    (void)modifiers;
    zoom(false, delta, pixel);
}

// The extra range lengthens the axis below the colour map's own range: a top of 0, a map range of
// 90 and an extra range of 20 show -110 to 0.
void FreqViewIntensityScale::RegularSpectrumType::updateRange()
{
    const Options::AnalyzerData& data = analyzer();
    scale->valueMin = data.colorMapTop - data.colorMapRange - data.spectrumExtraRange;
    scale->valueMax = data.colorMapTop;
}

// The distance is a step since the last call, so it is added to the current top, unlike in dragTo.
// The extra range is not touched by swipes.
void FreqViewIntensityScale::RegularSpectrumType::panBy(int distance)
{
    store(false, analyzer().colorMapTop + scale->axisMapping.valuesPerPixel * distance);
}

bool FreqViewIntensityScale::NormalizedSpectrumType::isActive()
{
    return options().analyzerDisplayType().getNormalizeSpectrum();
}

double FreqViewIntensityScale::NormalizedSpectrumType::dragAnchorValue()
{
    return analyzer().normalizedSpectrumRange;
}

// Same double comparison as in the regular strategy, but with the notification that belongs to the
// normalised range.
bool FreqViewIntensityScale::NormalizedSpectrumType::store(double range)
{
    Options::AnalyzerData& data = analyzer();
    const double before = data.normalizedSpectrumRange;
    if (range == before)
        return false;
    data.setNormalizedSpectrumRange(range);
    if (data.normalizedSpectrumRange == before)
        return false;
    options().notifyNormalizedSpectrumRangeChanged();
    requestViewUpdate();
    return true;
}

// The top is fixed at 0 here, so a drag can only stretch the axis: with 0.2 dB per pixel and a
// distance of 50, a range of 60 becomes 50.
void FreqViewIntensityScale::NormalizedSpectrumType::dragTo(int modifiers, int pixel, double anchor)
{
    (void)modifiers;
    store(anchor - scale->axisMapping.valuesPerPixel * dragDistance(pixel));
}

void FreqViewIntensityScale::NormalizedSpectrumType::autoScroll(int distance)
{
    double s = std::round(scale->axisMapping.valuesPerPixel * distance);
    if (!scale->horizontal)
        s = -s;
    store(analyzer().normalizedSpectrumRange - s);
}

void FreqViewIntensityScale::NormalizedSpectrumType::wheelZoom(int modifiers, int delta, int pixel)
{
    (void)modifiers;
    zoom(true, delta, pixel);
}

void FreqViewIntensityScale::NormalizedSpectrumType::updateRange()
{
    scale->valueMin = -analyzer().normalizedSpectrumRange;
    scale->valueMax = 0.0;
}

void FreqViewIntensityScale::NormalizedSpectrumType::panBy(int distance)
{
    store(analyzer().normalizedSpectrumRange - scale->axisMapping.valuesPerPixel * distance);
}

// The strategy is chosen before anything else uses it and exists from then on, which is why the
// forwarding methods do not test it for null. Its updateRange replaces the starting values of the
// range at once.
FreqViewIntensityScale::FreqViewIntensityScale(ScaleSession* session, MultiRhiWindow* pane, int windowId)
    : ScaleWindow(session, nullptr, nullptr, 0, pane, windowId)
{
    valueMin = 0.0;
    valueMax = -90.0;
    tickPainter.timeAxis = false;
    tickPainter.axisKind = 4;
    directVertical = false;
    chooseSubType();
    subType->updateRange();
    update();
}

FreqViewIntensityScale::~FreqViewIntensityScale() = default;

// The two isActive tests are exact opposites, so one of the strategies always fits. A replaced
// strategy takes its drag state with it; a new regular one starts with dragsExtraRange off.
void FreqViewIntensityScale::chooseSubType()
{
    if (subType && subType->isActive())
        return;
    if (options().analyzerDisplayType().getNormalizeSpectrum())
        subType = std::make_unique<NormalizedSpectrumType>(this);
    else
        subType = std::make_unique<RegularSpectrumType>(this);
}

// The strategy has to be settled first, because the two kinds derive the range from different
// settings.
void FreqViewIntensityScale::refresh()
{
    chooseSubType();
    subType->updateRange();
    update();
}

int FreqViewIntensityScale::verticalLength() const
{
    return axisLength != 0 ? axisLength : windowHeight();
}

// The signs match dragDistance: moving left or down counts as positive, towards the low end.
void FreqViewIntensityScale::gesturePanBy(int dx, int dy)
{
    subType->panBy(horizontal ? -dx : dy);
}

void FreqViewIntensityScale::gesturePinchActions(int& horizontalAction, int& verticalAction)
{
    horizontalAction = 3;
    verticalAction = 3;
}

void FreqViewIntensityScale::gesturePanActions(int& first, int& second, bool axisHorizontal)
{
    (void)axisHorizontal;
    first = horizontal ? 11 : 0;
    second = horizontal ? 0 : 11;
}

void FreqViewIntensityScale::onResize(int width, int height)
{
    ScaleWindow::onResize(width, height);
    refresh();
}

bool FreqViewIntensityScale::acceptsDrag(int modifiers, QPoint position)
{
    (void)modifiers;
    (void)position;
    return true;
}

void FreqViewIntensityScale::fillHoverCursorInfo(HoverCursorInfo& record)
{
    formatDecibelLabel(record, hoverLevel);
}

void FreqViewIntensityScale::setHoverValueAt(QPoint position)
{
    const int p = horizontal ? position.x() : verticalLength() - position.y();
    hoverLevel = axisMapping.pixelToValue(p);
}

void FreqViewIntensityScale::beginDrag()
{
    subType->beginDrag();
}

void FreqViewIntensityScale::dragTo(int modifiers, int position, double anchor)
{
    subType->dragTo(modifiers, position, anchor);
}

void FreqViewIntensityScale::autoScroll(int distance)
{
    subType->autoScroll(distance);
}

void FreqViewIntensityScale::wheelZoom(int modifiers, int delta, int position)
{
    subType->wheelZoom(modifiers, delta, position);
}

double FreqViewIntensityScale::dragAnchorValue()
{
    return subType->dragAnchorValue();
}

void FreqViewIntensityScale::clearUICursor()
{
    if (session && session->hasViewListener())
        session->broadcastUICursor(this, 2, -1, 0.0, 0.0);
}

// The flags 24 are 16 and 8; onUICursor acts on the 16 and takes the level from it. The leading
// inset is removed, so the row counts from the start of the axis.
void FreqViewIntensityScale::broadcastUICursor()
{
    if (session && session->hasViewListener())
        session->broadcastUICursor(
            this, 24, horizontal ? hoverPosition - leadingInset : hoverPosition, 0.0, hoverLevel);
}

// Bit 2 clears the cursor and wins over bit 16. The level is turned back into a window position:
// horizontally the inset is added again, vertically the pixel is mirrored, so with an axis length
// of 300 pixel 250 lands at 50.
void FreqViewIntensityScale::onUICursor(int flags, int row, double value, double level)
{
    (void)row;
    (void)value;
    if (flags & 2) {
        clearHoverPosition();
        return;
    }
    if (!(flags & 16))
        return;
    hoverLevel = level;
    const int p = int(std::round(axisMapping.valueToPixel(level)));
    hoverPosition = horizontal ? leadingInset + p : axisLength - p;
    update();
}
