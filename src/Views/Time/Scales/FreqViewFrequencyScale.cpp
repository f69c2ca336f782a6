/*
 * Maps between pixels of a scale strip and frequencies through a converter that belongs to the
 * session, and turns input on the strip into changes of that shared range. Drags, pans and
 * auto-scroll go through scrollAndCommit, which scrolls a copy and hands it to the session; the
 * wheel asks the session to zoom directly. The hover line is remembered as a frequency, so each
 * paint can put it back where the axis now has it. Painting also passes the tick positions on to a
 * linked view and draws the labels of the bound rulers.
 */
#include "Views/Time/Scales/FreqViewFrequencyScale.h"

#include "Core/Text/UnsharedFont.h"
#include "Rhi/Panes/MultiRhiWindow.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Settings/Guides/Line.h"
#include "Views/Frequency/Atlas/HoverCursorInfo.h"
#include "Views/Frequency/Input/GuiControllerQt.h"
#include "Views/Frequency/View/FrequencyViewBase.h"
#include "Views/Time/Scales/FrequencyScaleSession.h"
#include "Views/Time/Scales/ScaleWindowStates.h"

#include <QContextMenuEvent>
#include <QPainter>
#include <QStaticText>

#include <algorithm>
#include <cmath>

namespace {

// The tolerance is relative, with a floor of 1e-9 for small values: at 20000 it is 2e-5, at 0.5 it
// is 1e-9.
bool nearlyEqual(double a, double b)
{
    return std::abs(a - b) <= 1e-9 * std::max({ 1.0, std::abs(a), std::abs(b) });
}

// A free function, so the constructor can call it for the base class before any member exists. A
// null session gives a null converter, which the methods below test for.
LinLogConverter* converterOf(FrequencyScaleSession* session, int axisIndex)
{
    return session ? session->linLogConverter(axisIndex) : nullptr;
}

} // namespace

FreqViewFrequencyScale::FreqViewFrequencyScale(
    FrequencyScaleSession* session, int axisIndex, MultiRhiWindow* pane, int windowId)
    : ScaleWindow(session, converterOf(session, axisIndex), nullptr,
        int(ScaleWindowStates::kFrequencyWaitState), pane, windowId)
    , frequencyScaleSession(session)
    , converter(converterOf(session, axisIndex))
    , axisIndex(axisIndex)
{
    tickPainter.timeAxis = false;
    tickPainter.axisKind = 3;
    FreqViewFrequencyScale::customUIChanged();
}

FreqViewFrequencyScale::~FreqViewFrequencyScale()
{
    // The view's lines follow their spacing again.
    if (linkedFrequencyView)
        linkedFrequencyView->setBackgroundLinePositions({});
}

void FreqViewFrequencyScale::onToneGeneratorChanged(int value)
{
    (void)value;
    invalidate();
}

RulerData* FreqViewFrequencyScale::rulers() const
{
    return frequencyScaleSession ? frequencyScaleSession->frequencyRulers() : nullptr;
}

RulerData::Ruler* FreqViewFrequencyScale::rulerAt(QPoint position)
{
    RulerData* list = rulers();
    if (!list)
        return nullptr;
    const size_t slot = size_t(std::clamp(rulerAxisIndex(), 0, 2));
    for (std::vector<RulerData::Ruler>* rulersOfKind : { &list->boundRulers, &list->freeRulers }) {
        for (RulerData::Ruler& ruler : *rulersOfKind)
            ruler.coordinates[slot] = int(std::trunc(positionOf(ruler.value)));
    }
    return list->findNearestRuler(axisCoordinate(position), int(slot));
}

// Exact counterpart of positionOf. Vertical rows count down while axis pixels count up, so the row
// is mirrored: with first pixel 0 and length 400, row 0 is pixel 399 and row 399 is pixel 0.
// Without a converter the result is 0, which the hover code treats as no frequency.
double FreqViewFrequencyScale::frequencyAt(QPoint position) const
{
    if (!converter)
        return 0.0;
    const double pixel = horizontal
        ? position.x()
        : converter->firstPixel() + (converter->pixelLength() - 1.0 - position.y());
    return converter->pixelToFrequency(pixel);
}

double FreqViewFrequencyScale::positionOf(double frequency) const
{
    if (!converter)
        return -1.0;
    const double pixel = converter->frequencyToPixel(frequency);
    return horizontal ? pixel : converter->firstPixel() + converter->pixelLength() - 1.0 - pixel;
}

// The tick painter holds its own pointer to the converter, so both must change together, or the
// ticks would show the former axis while input moves the new one.
void FreqViewFrequencyScale::setAxisIndex(int index)
{
    axisIndex = index;
    converter = converterOf(frequencyScaleSession, index);
    tickPainter.frequencyConverter = converter;
}

// Without a converter the former range and length stay in place.
void FreqViewFrequencyScale::updateRange(int length)
{
    if (!converter)
        return;
    valueMin = converter->pixelToFrequency(converter->firstPixel());
    valueMax = converter->pixelToFrequency(converter->pixelLength());
    logarithmic = converter->isLogarithmic();
    leadingInset = 0;
    axisLength = length;
}

// Works on a copy because base may be the session's own converter; the comparison with base
// therefore has to come before the commit. With keepAsDragBase the scrolled copy also becomes the
// range that later dragTo calls start from.
bool FreqViewFrequencyScale::scrollAndCommit(const LinLogConverter& base, double pixels, bool keepAsDragBase)
{
    LinLogConverter copy(base);
    // scrollByPixels reports true even when a limit kept the range where it was.
    if (!copy.scrollByPixels(pixels)
        || (nearlyEqual(copy.requiredMinimum(), base.requiredMinimum())
            && nearlyEqual(copy.requiredMaximum(), base.requiredMaximum())))
        return false;
    if (keepAsDragBase)
        dragConverter = copy;
    if (frequencyScaleSession)
        frequencyScaleSession->commitFrequencyRange(copy);
    return true;
}

// Each call brings a step, so it scrolls the current range and not the one saved by beginDrag. The
// vertical step is negated because rows grow downwards and frequencies upwards.
void FreqViewFrequencyScale::gesturePanBy(int dx, int dy)
{
    if (converter)
        scrollAndCommit(*converter, horizontal ? dx : -dy, false);
}

void FreqViewFrequencyScale::gesturePinchActions(int& horizontalAction, int& verticalAction)
{
    horizontalAction = 2;
    verticalAction = 2;
}

void FreqViewFrequencyScale::gesturePanActions(int& first, int& second, bool axisHorizontal)
{
    (void)axisHorizontal;
    first = horizontal ? 10 : 0;
    second = horizontal ? 0 : 10;
}

void FreqViewFrequencyScale::contextMenuEvent(QContextMenuEvent* event)
{
    if (!event || !frequencyScaleSession)
        return;
    const QPoint at = event->pos();
    const double f = frequencyAt(at);
    RulerData::Ruler* ruler = nullptr;
    // The ruler under the menu is the one its delete command removes.
    if (RulerData* list = rulers()) {
        ruler = rulerAt(at);
        // Stored even when null, so a ruler found by an earlier menu does not stay the target when
        // this one opens on empty ground.
        list->hotRuler = ruler;
    }
    frequencyScaleSession->setContextRuler(ruler);
    frequencyScaleSession->setHoverFrequency(f);
    frequencyScaleSession->popupContextMenu(12, at, this, ruler && ruler->index < 0);
}

void FreqViewFrequencyScale::createStates(GuiControllerQt& controller)
{
    using namespace ScaleWindowStates;
    ScaleWindow::createStates(controller);
    controller.registerState(kFrequencyWaitState, new FreqScaleWaitState(&controller, this));
    controller.registerState(kFrequencyMoveRulerState, new FreqScaleMoveRulerState(&controller, this));
}

void FreqViewFrequencyScale::customUIChanged()
{
    ScaleWindow::customUIChanged();
    rulerLabelX = 2;
}

// The remembered frequency has to go as well, or placeHoverLine would put the line back at the
// next paint.
void FreqViewFrequencyScale::clearHoverPosition()
{
    uiCursorFrequency = -1.0;
    ScaleWindow::clearHoverPosition();
}

bool FreqViewFrequencyScale::acceptsDrag(int modifiers, QPoint position)
{
    (void)modifiers;
    (void)position;
    return true;
}

// Leaves the record untouched when there is no frequency: hoverFrequency is 0 at the start or
// without a converter, and -1 after clearUICursor.
void FreqViewFrequencyScale::fillHoverCursorInfo(HoverCursorInfo& record)
{
    if (hoverFrequency <= 0.0f)
        return;
    formatHertzLabel(record, 0, hoverFrequency);
    record.frequency = hoverFrequency;
    char buffer[150] = {};
    Line::formatLabel(false, true, false, 0, buffer, false, -1, hoverFrequency, 0.0f);
    record.noteText = QString::fromUtf8(buffer);
}

void FreqViewFrequencyScale::setHoverValueAt(QPoint position)
{
    hoverFrequency = float(frequencyAt(position));
}

// Freezes the range at the press; dragTo measures every move against this copy.
void FreqViewFrequencyScale::beginDrag()
{
    if (converter)
        dragConverter = *converter;
}

// The distance is the whole way from the press, applied to the saved range, so successive moves do
// not add up. On a vertical scale pressed at 200 with the pointer at 150 it is 50 pixels; on a
// horizontal one it is -50.
void FreqViewFrequencyScale::dragTo(int modifiers, int position, double anchor)
{
    (void)modifiers;
    double d = anchor - position;
    if (horizontal)
        d = -d;
    scrollAndCommit(dragConverter, d, false);
}

// Starts from the current range, since each call adds a further step, and moves the drag base
// along with it.
void FreqViewFrequencyScale::autoScroll(int distance)
{
    if (converter)
        scrollAndCommit(*converter, horizontal ? -distance : distance, true);
}

void FreqViewFrequencyScale::wheelZoom(int modifiers, int delta, int position)
{
    (void)modifiers;
    if (!converter || !frequencyScaleSession)
        return;
    // The pointer as an axis pixel, mirrored for a vertical scale: with first pixel 0 and length
    // 400, row 100 becomes 299.
    const double pixel = horizontal
        ? position - leadingInset
        : std::round(converter->firstPixel() + (converter->pixelLength() - 1.0 - position));
    frequencyScaleSession->zoomFrequency(*converter, pixel, pixel, delta);
    if (MultiRhiWindow* parent = pane())
        parent->restartRepaintTimer();
}

double FreqViewFrequencyScale::dragAnchorValue()
{
    return axisCoordinate(pressPosition());
}

void FreqViewFrequencyScale::clearUICursor()
{
    hoverFrequency = -1.0f;
    uiCursorFrequency = -1.0;
    hoverPosition = -1;
    // The scale's own listener hears it too and clears its line.
    if (session)
        session->broadcastUICursor(nullptr, 1, -1, 0.0, 0.0);
}

void FreqViewFrequencyScale::broadcastUICursor()
{
    if (!session || !session->hasViewListener())
        return;
    // frequencyAt reads only the coordinate along the axis, so the other one can be 0.
    const QPoint at = horizontal ? QPoint(hoverPosition, 0) : QPoint(0, hoverPosition);
    session->broadcastUICursor(this, 4, -1, frequencyAt(at), 0.0);
}

// Bit 1 clears the cursor and wins over bit 4, which says that value holds a frequency. The
// frequency is kept in full precision, apart from the float used for the readout, to place the
// line again at later paints.
void FreqViewFrequencyScale::onUICursor(int flags, int row, double value, double level)
{
    (void)row;
    (void)level;
    if (flags & 1) {
        clearHoverPosition();
        return;
    }
    if (!(flags & 4))
        return;
    hoverFrequency = float(value);
    uiCursorFrequency = value;
    placeHoverLine();
    update();
}

// Does nothing without a remembered frequency, so a position set by the pointer stays as it is.
void FreqViewFrequencyScale::placeHoverLine()
{
    if (uiCursorFrequency <= 0.0)
        return;
    hoverPosition = int(std::round(positionOf(uiCursorFrequency)));
    if (horizontal)
        hoverPosition += leadingInset;
}

FrequencyViewBase* FreqViewFrequencyScale::linkedView() const
{
    return linkedFrequencyView.data();
}

// Takes the lines back from the former view before switching. Clearing handedPositions makes the
// next paint with labelled ticks hand them over, even if they equal what the former view had.
void FreqViewFrequencyScale::setLinkedView(FrequencyViewBase* view)
{
    if (view == linkedFrequencyView)
        return;
    if (linkedFrequencyView)
        linkedFrequencyView->setBackgroundLinePositions({});
    linkedFrequencyView = view;
    tickPainter.labelPositions = view ? &tickPositions : nullptr;
    tickPositions.clear();
    handedPositions.clear();
    update();
}

// The hover line is placed before the base class paints, and the tick positions are read after it,
// because the tick painter fills them while drawing.
void FreqViewFrequencyScale::paint(QPainter& painter)
{
    placeHoverLine();
    ScaleWindow::paint(painter);
    if (linkedFrequencyView) {
        std::vector<double> positions(tickPositions.begin(), tickPositions.end());
        // Only a change is handed on and asks for another frame; otherwise every paint would
        // request the next one. The integers convert to double exactly, so plain comparison is
        // reliable.
        if (positions != handedPositions) {
            linkedFrequencyView->setBackgroundLinePositions(positions);
            handedPositions = std::move(positions);
            // The view drew this frame before the scale painted.
            if (MultiRhiWindow* owner = pane(); owner && owner->window())
                owner->window()->requestUpdateFromThread();
        }
    }
    // Cleared before the early return, so a horizontal scale or an empty ruler list reports no
    // label positions.
    labelPositions.clear();
    RulerData* list = rulers();
    if (horizontal || !list || list->boundRulers.empty())
        return;
    const QPen previous = painter.pen();
    painter.setPen(tickPainter.pen);
    painter.setFont(unsharedFont(tickPainter.font));
    // Labels are numbered from 1 in list order, not by the rulers' own index. A ruler outside the
    // visible range still takes its number and its entry in labelPositions.
    int n = 1;
    for (const RulerData::Ruler& ruler : list->boundRulers) {
        const int y = int(std::trunc(positionOf(ruler.value)));
        QStaticText label(QStringLiteral("<i>f</i><sub>R%1</sub>").arg(n++));
        label.setTextFormat(Qt::RichText);
        painter.drawStaticText(QPoint(rulerLabelX, y), label);
        labelPositions.emplace_back(rulerLabelX, y);
    }
    painter.setPen(previous);
}
