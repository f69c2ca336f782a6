/*
 * Turns fractions along the slider axis and values across it into pixels, then paints through the
 * current painter or hands tick rectangles to the line sink. Both targets are optional: without
 * one the drawing is skipped, while label positions, extents and tick coordinates are still worked
 * out. Text measuring and drawLabel first bring the interface fonts up to date, so sizes and
 * painted text agree. Label packing keeps a cursor between calls: resetLayout starts a pass, and
 * each placeLabel continues where the last one ended.
 */
#include "Widgets/Drawing/DeviceContextQt.h"

#include "Core/Ui/CDPI.h"
#include "Profiles/FontData.h"
#include "Profiles/FontTable.h"
#include "Rhi/Sinks/LineSinkRhi.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace {

// Nearest integer, halves away from zero.
int roundAway(double z)
{
    return static_cast<int>(std::lround(z));
}

// Swaps red and blue and forces full alpha, giving 0xAARRGGBB: 0x00112233 (red 0x33, blue 0x11)
// becomes 0xFF332211.
uint32_t argbOf(uint32_t colour)
{
    return 0xFF000000u | ((colour & 0xFFu) << 16) | (colour & 0xFF00u) | ((colour >> 16) & 0xFFu);
}

} // namespace

QColor deviceColor(uint32_t colour)
{
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

void makeDevicePen(QPen& pen, uint32_t colour, int width, int style)
{
    // The dotted style has just the top bit set, which is the most negative int, so the constant
    // is cast to compare with the signed parameter.
    if (style != 0 && style != static_cast<int>(0x80000000u))
        return;
    pen = QPen(QBrush(deviceColor(colour)), width, style == 0 ? Qt::SolidLine : Qt::DotLine, Qt::SquareCap,
        Qt::BevelJoin);
}

DeviceContextQt::DeviceContextQt(const LinLogConverter& axis, void* ownerData)
    : DeviceContext(axis)
    , m_ownerData(ownerData)
{
    // A dotted black pen one unit wide; placeLabel draws its frames with it.
    makeDevicePen(m_pen, 0, 1, static_cast<int>(0x80000000u));
}

DeviceContextQt::~DeviceContextQt() = default;

void DeviceContextQt::updateFonts()
{
    FontData::createFont(FontTable::getFont(0), font, false, 1.0);
    boldFont = font;
    boldFont.setWeight(QFont::Bold);
}

void DeviceContextQt::useInterfaceFonts()
{
    m_interfaceFonts = true;
    // Zero differs from any real interface scale, so the refresh below can't return early and the
    // fonts are made at once.
    m_fontScale = 0.0;
    refreshInterfaceFonts();
}

void DeviceContextQt::refreshInterfaceFonts()
{
    if (!m_interfaceFonts)
        return;
    // A default-constructed QFont is a copy of the application's current font, which is how a
    // change of that font is noticed.
    const QFont application;
    if (m_fontScale == CDPI::uiScaleFactor && application == m_applicationFont)
        return;
    m_fontScale = CDPI::uiScaleFactor;
    m_applicationFont = application;
    font = application;
    // QFontInfo gives a pixel size even when the font was set in points, where QFont itself would
    // report -1. A 13 pixel font at scale 1.5 gives 19.5, rounded to 20. The lower bound of 1 is
    // there because Qt accepts no pixel size of zero.
    font.setPixelSize(std::max(1, roundAway(QFontInfo(application).pixelSize() * m_fontScale)));
    boldFont = font;
    boldFont.setWeight(QFont::Bold);
    m_textPadding = roundAway(4.0 * m_fontScale);
}

void DeviceContextQt::drawCrossLine(double fraction)
{
    if (!painter)
        return;
    QLine line;
    if (vertical) {
        const int x = roundAway(fraction * width);
        line = QLine(x, 0, x, height);
    } else {
        // With reversed set, the fraction counts from the bottom: 0.25 of a height of 200 lands on
        // 150 instead of 50.
        const int y = roundAway((reversed ? 1.0 - fraction : fraction) * height);
        line = QLine(0, y, width, y);
    }
    painter->drawLines(&line, 1);
}

// The tick runs from one mapped point to the other along the slider axis and is widened by the
// line extents along the value axis. The coordinate is returned even when no sink is attached, so
// callers can position things without drawing.
int DeviceContextQt::drawTick(int, uint32_t colour, double from, double length, double value)
{
    const QPoint p1 = mapPoint(from, value);
    const QPoint p2 = mapPoint(from + length, value);
    if (lineSink) {
        if (vertical)
            lineSink->addPixelRect(
                p1.x(), p1.y() - lineExtentBefore, p2.x(), p2.y() + lineExtentAfter, argbOf(colour));
        else
            lineSink->addPixelRect(
                p1.x() - lineExtentBefore, p1.y(), p2.x() + lineExtentAfter, p2.y(), argbOf(colour));
    }
    return vertical ? p1.y() : p1.x();
}

void DeviceContextQt::clearTicks()
{
    if (lineSink)
        lineSink->clear();
}

QRect DeviceContextQt::handleRect(int offset, double fraction, double value) const
{
    QRect square;
    mapValueRect(offset, square, roundAway(8.0 * CDPI::uiScaleFactor), QPointF(fraction, value));
    return square;
}

QSize DeviceContextQt::textExtent(const QString& text, bool bold)
{
    // Must come before the metrics are taken, since it may replace both fonts and the padding.
    refreshInterfaceFonts();
    const QFontMetrics metrics(bold ? boldFont : font);
    return QSize(
        metrics.horizontalAdvance(text, QTextOption(Qt::AlignLeft)) + m_textPadding, metrics.height());
}

// Unlike textExtent, this measures the bounding box of the text and adds no padding.
QSize DeviceContextQt::textBounds(const QString& text, bool bold)
{
    refreshInterfaceFonts();
    return QFontMetrics(bold ? boldFont : font).boundingRect(text).size();
}

void DeviceContextQt::drawBoundary(uint32_t colour, double position)
{
    if (!painter)
        return;
    // The pen is put back afterwards because drawCrossLine, when called directly, draws with
    // whatever pen the painter holds.
    const QPen pen = painter->pen();
    painter->setPen(QPen(deviceColor(colour), 1));
    drawCrossLine(position);
    painter->setPen(pen);
}

void DeviceContextQt::drawLineSegment(uint32_t colour, double start, double length, double value)
{
    if (!painter)
        return;
    const QPoint a = mapPoint(start, value);
    const QPoint b = mapPoint(start + length, value);
    // Extents of 2 and 2 give a thickness of 3; extents of 0 and 0 would give -1 and are raised to
    // 1.
    const int thickness = std::max(lineExtentBefore + lineExtentAfter - 1, 1);
    // The minimum and absolute difference keep the rectangle valid when the axis runs backwards
    // and the second point comes before the first.
    const QRect line = vertical
        ? QRect(std::min(a.x(), b.x()), a.y() - lineExtentBefore, std::abs(b.x() - a.x()), thickness)
        : QRect(a.x() - lineExtentBefore, std::min(a.y(), b.y()), thickness, std::abs(b.y() - a.y()));
    painter->fillRect(line, deviceColor(colour));
}

QRect DeviceContextQt::drawSizerHandle(
    int offset, int /*style*/, uint32_t /*fill*/, uint32_t /*frame*/, double position, double value)
{
    // The negated offset moves the square towards lower values.
    return handleRect(-offset, position, value);
}

void DeviceContextQt::drawLabel(const QRect& rect, QSize& drawn, const QString& text, uint32_t colour,
    bool emphasis, bool /*fundamental*/)
{
    // An empty rectangle leaves the caller's drawn size untouched.
    if (rect.isEmpty())
        return;
    refreshInterfaceFonts();
    const QFont& labelFont = emphasis ? boldFont : font;
    // Set before the painter check, so a call without a painter still measures. Text of 60 by 14
    // in a rectangle of 40 by 20 reports 40 by 14.
    drawn = QFontMetrics(labelFont).size(Qt::TextSingleLine, text).boundedTo(rect.size());
    if (!painter)
        return;
    painter->fillRect(rect, deviceColor(colour));
    painter->setFont(labelFont);
    // The label's own colour is its background.
    painter->setBackgroundMode(Qt::TransparentMode);
    // The text takes the painter's current pen, which is not set here.
    painter->drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, text);
    painter->setBackgroundMode(Qt::OpaqueMode);
}

void DeviceContextQt::resetLayout()
{
    m_cursorX = 0;
    m_cursorY = 0;
    m_rowHeight = 0;
    m_usedRect = QRect();
}

int DeviceContextQt::placeLabel(const QRect& extent, QPoint* position, const QString& text, uint32_t colour,
    bool frame, bool fill, bool bold)
{
    // The extent's right and bottom edges are exclusive.
    const int w = extent.right() - extent.left();
    // QRect::right() and bottom() are one less than left plus width and top plus height, so an
    // extent 41 wide gives a cell 40 wide.
    const int h = extent.bottom() - extent.top();
    // With an area 100 wide and the cursor at 80, a cell of 30 starts a new row below the tallest
    // cell of the current one. On a fresh row the row height is still 0, so a cell wider than the
    // whole area stays there instead of skipping a row.
    if (m_cursorX + w > width) {
        m_cursorX = 0;
        m_cursorY += m_rowHeight;
        m_rowHeight = 0;
    }
    m_rowHeight = std::max(m_rowHeight, h);
    *position = QPoint(m_cursorX, m_cursorY);
    m_cursorX += w;
    const QRect cell(*position, QSize(w, h));
    // The packing state advances with or without a painter, so a measuring pass and a painting
    // pass give the same positions.
    m_usedRect = m_usedRect.united(cell);

    if (painter) {
        const QColor color = deviceColor(colour);
        if (fill)
            painter->fillRect(cell, color);
        // The brush also fills the inside of the frame's rectangle, so a framed cell gets the
        // colour even when fill is false.
        painter->setBrush(color);
        painter->setBackgroundMode(Qt::TransparentMode);
        if (frame) {
            painter->setPen(m_pen);
            painter->setClipRect(cell);
            const bool plain = painter->device() && painter->device()->devicePixelRatioF() == 1.0;
            // A one-pixel outline covers one pixel more than the rectangle's width and height. At
            // a device pixel ratio of 1 the rectangle is shrunk by one, or the clip would cut off
            // its right and bottom edges.
            const QRect outline = plain ? cell.adjusted(0, 0, -1, -1) : cell;
            painter->drawRects(&outline, 1);
            painter->setClipping(false);
        }
        if (bold)
            painter->setFont(boldFont);
        if (vertical) {
            painter->drawText(QRectF(cell), text, QTextOption());
        } else {
            painter->setClipRect(cell);
            painter->save();
            // After the quarter turn clockwise the text reads downwards and its ascent points
            // right, so the baseline sits about one ascent left of the cell's right edge.
            painter->translate(cell.right() - painter->fontMetrics().ascent() + 2, cell.top() + 1);
            painter->rotate(90);
            painter->drawText(QPointF(0, 0), text);
            painter->restore();
            // The clip was set before save(), so restore() brings it back and it has to be
            // switched off separately.
            painter->setClipping(false);
        }
        if (bold)
            painter->setFont(font);
    }
    return vertical ? position->x() : position->y();
}

void DeviceContextQt::endClip()
{
    if (painter)
        painter->setClipping(false);
}
