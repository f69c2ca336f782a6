/*
 * Keeps one axis as a bitmap and repaints it only when something has marked it stale. Options,
 * fonts, cursor colours, the hover position and the size feed the picture; a change to one of them
 * clears the validity flag, and update also asks the window for a new frame. The next paintBitmap
 * then takes the image, follows the UI scale and runs paint, which first derives the
 * pixel-to-value mapping and then draws background, hover line and ticks in that order. Many of
 * the virtual operations here do nothing or refuse, so a plain scale neither drags nor zooms until
 * its axis kind overrides them.
 */
#include "Views/Time/Scales/ScaleWindow.h"

#include "Settings/Colors/ColorTable.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Frequency/Atlas/HoverCursorInfo.h"
#include "Views/Frequency/Input/GuiControllerQt.h"
#include "Views/Time/Scales/ScaleSession.h"
#include "Views/Time/Scales/ScaleWindowInput.h"
#include "Views/Time/Scales/ScaleWindowStates.h"

#include <QContextMenuEvent>
#include <QPainter>

#include <cmath>

namespace {

const Options::WindowLayout& layout()
{
    return Options::KalventGraphOptions::global().windowLayout;
}

// The table's own transparency is dropped: the pen is opaque whatever alpha the colour has.
QPen cursorPen(int colourId)
{
    QColor colour = ColorTable::getQColor(colourId);
    colour.setAlpha(255);
    QPen pen(colour);
    pen.setWidthF(ColorTable::getScaledLineWidth(colourId));
    return pen;
}

} // namespace

ScaleWindow::ScaleWindow(ScaleSession* session, const LinLogConverter* frequencyConverter,
    const FrameNumberFormatter* timeFormatter, int initialState, MultiRhiWindow* pane, int windowId)
    : RhiBitmapChildWindow(pane, windowId)
    , initialState(initialState)
    , session(session)
    , tickPainter(&axisMapping, frequencyConverter, timeFormatter, true)
{
    if (session)
        session->addUICursorListener(this);
    hoverPen = cursorPen(ColorTable::TimeCursorLine);
    selectionPen = cursorPen(ColorTable::SelectionLine);
    // Named with its class because no derived override can run during construction; a derived
    // class that adds to customUIChanged has to apply its part in its own constructor.
    ScaleWindow::customUIChanged();
}

ScaleWindow::~ScaleWindow()
{
    if (session)
        session->removeUICursorListener(this);
}

// The call is virtual, so overrides of customUIChanged also run here, possibly within paintBitmap
// and so on the render thread.
void ScaleWindow::followScale()
{
    if (tickPainter.scaleChanged())
        customUIChanged();
}

int ScaleWindow::requiredThickness(bool compact)
{
    followScale();
    // Only upright scales with horizontal text need the measured label size across the axis; in
    // the other forms one line of text beside the tick band is enough.
    if (!horizontal && !verticalText && !compact)
        return tickPainter.requiredSize(layout().hideScaleLabels);
    return ScaleTickPainter::tickBandThickness() + fontHeight;
}

int ScaleWindow::requiredLabelExtent(bool compact)
{
    followScale();
    if (!compact && !verticalText)
        return tickPainter.requiredSize(layout().hideScaleLabels);
    // One and a half text lines, rounded: a font height of 15 gives 22.5 and so 23.
    return int(std::round(1.5 * fontHeight));
}

// Returns true only when new pixels were drawn. A null image leaves the flag cleared, so a later
// call tries again.
bool ScaleWindow::paintBitmap()
{
    if (m_bitmapValid)
        return false;
    QImage& image = paintTarget();
    if (image.isNull())
        return false;
    // Has to precede paint, since it may change the font and pens, and it clears the validity
    // flag, which is set again only below.
    followScale();
    {
        // The inner scope ends the painter before the image is marked as painted.
        QPainter painter(&image);
        paintRect = QRect(0, 0, image.width(), image.height());
        paint(painter);
    }
    m_bitmapValid = true;
    setPainted();
    return true;
}

void ScaleWindow::update()
{
    // Cleared before the base class is asked for a frame; otherwise paintBitmap would return early
    // and keep the old picture.
    m_bitmapValid = false;
    RhiBitmapChildWindow::update();
}

RhiChildWindowInput* ScaleWindow::createInput()
{
    return new ScaleWindowInput(this);
}

void ScaleWindow::onResize(int width, int height)
{
    (void)width;
    (void)height;
    m_bitmapValid = false;
}

void ScaleWindow::contextMenuEvent(QContextMenuEvent* event)
{
    if (session && event)
        session->popupContextMenu(contextMenuId(), event->pos(), this, false);
}

void ScaleWindow::createStates(GuiControllerQt& controller)
{
    controller.registerState(
        ScaleWindowStates::kWaitState, new ScaleWindowStates::SWWaitState(&controller, this));
    controller.registerState(
        ScaleWindowStates::kMoveState, new ScaleWindowStates::SWMoveState(&controller, this));
}

GuiControllerQt& ScaleWindow::inputController()
{
    // The cast relies on createInput: an override there must still return a ScaleWindowInput.
    return static_cast<ScaleWindowInput*>(input())->controller();
}

QPoint ScaleWindow::pressPosition()
{
    return inputController().pressPosition();
}

void ScaleWindow::setPointerShape(int id)
{
    shownPointerShape = id;
    if (session)
        session->setPointerShape(id);
}

void ScaleWindow::customUIChanged()
{
    verticalText = layout().useVerticalScaleText;
    tickPainter.unitOnlyTitle = unitOnlyForced || layout().hideScaleLabels;
    tickPainter.updateFont();
    // Measured after updateFont, so that the height belongs to the new font.
    fontHeight = tickPainter.measureFontHeight();
    hoverPen = cursorPen(ColorTable::TimeCursorLine);
    selectionPen = cursorPen(ColorTable::SelectionLine);
    m_bitmapValid = false;
}

void ScaleWindow::setHoverPosition(QPoint position)
{
    // Zero and negative positions both mean no line. With a leading inset of 40, x = 30 becomes 0
    // and draws nothing, while x = 55 stays 55.
    if (horizontal)
        hoverPosition = position.x() < leadingInset ? 0 : position.x();
    else
        hoverPosition = position.y();
    update();
}

bool ScaleWindow::acceptsDrag(int modifiers, QPoint position)
{
    (void)modifiers;
    (void)position;
    return false;
}

bool ScaleWindow::offsetsByLeadingInset(int modifiers, QPoint position)
{
    (void)modifiers;
    (void)position;
    return false;
}

bool ScaleWindow::allowsAutoScroll(int modifiers, QPoint position)
{
    (void)modifiers;
    (void)position;
    return true;
}

HoverCursorInfo* ScaleWindow::hoverCursorInfo()
{
    return session ? session->hoverReadout() : nullptr;
}

void ScaleWindow::dragTo(int modifiers, int position, double anchor)
{
    (void)modifiers;
    (void)position;
    (void)anchor;
}

void ScaleWindow::wheelZoom(int modifiers, int delta, int position)
{
    (void)modifiers;
    (void)delta;
    (void)position;
}

void ScaleWindow::onUICursor(int flags, int row, double value, double level)
{
    (void)flags;
    (void)row;
    (void)value;
    (void)level;
}

void ScaleWindow::axisSpan(int& start, int& end) const
{
    const QRect local = localRect();
    if (horizontal) {
        start = leadingInset;
        // QRect's right edge is the last pixel inside: a width of 200 and a trailing inset of 10
        // end the span at 189.
        end = local.right() - trailingInset;
    } else {
        start = local.top();
        end = axisLength != 0 ? axisLength : local.height();
    }
}

bool ScaleWindow::isInsideAxis(QPoint position) const
{
    int start = 0;
    int end = 0;
    axisSpan(start, end);
    const int c = axisCoordinate(position);
    // Both ends are exclusive, and the coordinate across the axis is not tested.
    return start < c && c < end;
}

void ScaleWindow::startAutoScrollTimer()
{
    input()->startTimer();
}

void ScaleWindow::stopAutoScrollTimer()
{
    input()->stopTimer();
}

void ScaleWindow::setUnitOnlyTitle(bool forced)
{
    if (forced == unitOnlyForced)
        return;
    // Remembered apart from the option, so that a later customUIChanged keeps the forced title.
    unitOnlyForced = forced;
    tickPainter.unitOnlyTitle = forced || layout().hideScaleLabels;
    update();
}

bool ScaleWindow::paintBackground(QPainter& painter)
{
    painter.fillRect(paintRect, ColorTable::getQColor(ColorTable::ScaleBackground));
    // The result tells paint whether to draw the hover line; an override returning false
    // suppresses it.
    return true;
}

void ScaleWindow::paint(QPainter& painter)
{
    const int height = paintRect.height();
    int p1 = 0;
    int p2 = 0;
    if (horizontal) {
        p1 = leadingInset;
        // The end is exclusive, hence the + 1: width 200 with insets 40 and 10 gives p1 = 40, p2 =
        // 190 and a span of 150 pixels.
        p2 = axisLengthOverride != 0 ? leadingInset + axisLengthOverride
                                     : paintRect.right() - trailingInset + 1;
    } else {
        p1 = paintRect.top();
        const int end = axisLengthOverride != 0 ? p1 + axisLengthOverride
            : axisLength != 0                   ? axisLength
                                                : height;
        // A half axis uses the upper half: from 0 to 300 it ends at 150. Horizontal axes ignore
        // halfAxis.
        p2 = halfAxis ? p1 + (end - p1) / 2 : end;
    }

    const double extent = valueMax - valueMin;
    const double span = double(p2 - p1);
    // Values 0 to 100 over pixels 40 to 190 give centre value 50 at pixel 115, 1.5 pixels per
    // value and 0.667 values per pixel. An empty range or span yields a factor of 0 instead of a
    // division by zero.
    axisMapping.extent = extent;
    axisMapping.centreValue = (valueMin + valueMax) / 2.0;
    axisMapping.centrePixel = double(p1 + p2) / 2.0;
    axisMapping.pixelsPerValue = extent != 0.0 ? span / extent : 0.0;
    axisMapping.valuesPerPixel = span != 0.0 ? extent / span : 0.0;

    // Drawn between background and ticks, so the labels stay on top of the line. The former pen is
    // restored for the tick painter.
    if (paintBackground(painter) && hoverPosition >= 1) {
        const QPen previous = painter.pen();
        painter.setPen(hoverPen);
        if (horizontal)
            painter.drawLine(hoverPosition, 0, hoverPosition, paintRect.bottom());
        else
            painter.drawLine(0, hoverPosition, paintRect.right(), hoverPosition);
        painter.setPen(previous);
    }

    const int left = paintRect.left();
    const int right = paintRect.right();
    // Logarithmic is tested before halfAxis, so an upright axis with both flags is drawn as
    // logarithmic over the halved span.
    if (horizontal) {
        if (logarithmic)
            tickPainter.drawLogAxis(painter, p1, p2, paintRect.bottom(), valueMin, valueMax);
        else
            tickPainter.drawAxis(painter, p1, p2, paintRect.bottom(), true, valueMin, valueMax);
    } else if (logarithmic) {
        tickPainter.drawLogAxisInRect(painter, left, right, p1, p2, verticalText, valueMin, valueMax);
    } else if (halfAxis) {
        tickPainter.drawNumericAxisInRect(painter, left, right, p1, p2, verticalText, valueMin, valueMax);
    } else {
        tickPainter.drawAxisInRect(
            painter, left, right, p1, p2, directVertical, verticalText, false, valueMin, valueMax);
    }
}
