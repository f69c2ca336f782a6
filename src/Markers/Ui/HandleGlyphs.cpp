/*
 * Draws small handle glyphs with a QPainter, in proportions taken from the smaller side d of the
 * target rectangle. The four triangle painters share one outline, which is moved and then turned
 * or flipped so that its apex points the wanted way. The sign boxes paint their box with the
 * caller's pen first, then move the origin to its corner and stroke the sign with a pen of their
 * own. Two functions at the end pick a state index by priority.
 */
#include "Markers/Ui/HandleGlyphs.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

const double kSqrt3 = std::sqrt(3.0);
const double kHalfSqrt3 = kSqrt3 / 2.0;

double smallerSide(const QRectF& rect)
{
    return std::min(rect.width(), rect.height());
}

// QPainterPath::arcTo takes the bounding rectangle of the ellipse, hence the square around centre
// and radius.
QRectF circle(double cx, double cy, double r)
{
    return QRectF(cx - r, cy - r, 2 * r, 2 * r);
}

// Base from (0,0) to (S,0), apex at (S/2, H), in the triangle's own coordinates.
QPainterPath roundedTriangle(const TriangleGlyphGeometry& g)
{
    const double r = g.radius;
    const double s = g.side;
    const double h = g.height;
    QPainterPath path;
    path.moveTo(r * kSqrt3, 0);
    path.lineTo(s - r * kSqrt3, 0);
    // Qt counts angles counter-clockwise from three o'clock, so this arc runs clockwise from 90 to
    // -30 degrees. Each line must end where the next arc starts, or arcTo adds a joining line.
    path.arcTo(circle(s - r * kSqrt3, r, r), 90, -120);
    path.lineTo(s / 2 + r * kHalfSqrt3, h - 1.5 * r);
    path.arcTo(circle(s / 2, h - 2 * r, r), -30, -120);
    path.lineTo(r * kHalfSqrt3, 1.5 * r);
    path.arcTo(circle(r * kSqrt3, r, r), 210, -120);
    path.closeSubpath();
    return path;
}

enum class Apex { Up, Down, Left, Right };

// The triangle overhangs the rectangle by the margin, yet the drawn outline stays inside: rounding
// takes about 0.09 d off each corner's reach along the base, more than the margin of 0.05 d. The
// half pixel added after floor puts the base on a pixel centre, which keeps a thin stroke sharp.
void drawTriangle(QPainter& painter, const QRectF& rect, Apex apex)
{
    const TriangleGlyphGeometry g = TriangleGlyphGeometry::forSize(smallerSide(rect));
    const double m = g.margin;
    const double x = rect.x();
    const double y = rect.y();
    painter.save();
    switch (apex) {
    case Apex::Up:
        // Placed from the rectangle's top, so that cells below the atlas's first row get it too.
        painter.translate(x - m, std::floor(y + g.height - m) + 0.5);
        // The flip makes the apex point up. For d = 20 at y = 0 the base lies at floor(19.05 - 1)
        // + 0.5 = 18.5 and the rounded tip near 1.95.
        painter.scale(1, -1);
        break;
    case Apex::Down:
        painter.translate(x - m, std::floor(m + y + rect.height() - g.height) + 0.5);
        break;
    case Apex::Left:
        painter.translate(std::floor(g.height + x - m) + 0.5, y - m);
        painter.rotate(90);
        break;
    case Apex::Right:
        painter.translate(std::floor(m + x + rect.width() - g.height) + 0.5, y + rect.height() + m);
        painter.rotate(-90);
        break;
    }
    painter.drawPath(roundedTriangle(g));
    painter.restore();
}

void drawSignPen(QPainter& painter, const QColor& colour, double d)
{
    QPen pen(colour, 0.1 * d, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
}

} // namespace

// For d = 20: margin 1, radius 2.5, side 22 and height about 19.05.
TriangleGlyphGeometry TriangleGlyphGeometry::forSize(double d)
{
    TriangleGlyphGeometry g {};
    g.margin = 0.05 * d;
    g.radius = 0.125 * d;
    g.side = d + 2 * g.margin;
    g.height = g.side * kHalfSqrt3;
    return g;
}

// An index other than 1 gives the green, so no value reads outside the array.
QColor handleGlyphColor(int index)
{
    static const QColor colours[2] = { QColor(69, 131, 55), QColor(124, 20, 20) };
    return colours[index == 1 ? 1 : 0];
}

const QImage& sharedNullImage()
{
    static const QImage image;
    return image;
}

void drawTriangleUp(QPainter& painter, const QRectF& rect)
{
    drawTriangle(painter, rect, Apex::Up);
}

void drawTriangleDown(QPainter& painter, const QRectF& rect)
{
    drawTriangle(painter, rect, Apex::Down);
}

void drawTriangleLeft(QPainter& painter, const QRectF& rect)
{
    drawTriangle(painter, rect, Apex::Left);
}

void drawTriangleRight(QPainter& painter, const QRectF& rect)
{
    drawTriangle(painter, rect, Apex::Right);
}

void drawInsetEllipse(QPainter& painter, const QRectF& rect)
{
    // Half a pixel on each side leaves room for the outer half of a one-pixel stroke.
    painter.drawEllipse(QRectF(rect.x() + 0.5, rect.y() + 0.5, rect.width() - 1, rect.height() - 1));
}

void drawHollowEllipse(QPainter& painter, const QRectF& rect)
{
    painter.save();
    painter.setBrush(Qt::transparent);
    drawInsetEllipse(painter, rect);
    painter.restore();
}

// Leaves the fill as the painter's brush, so callers that need the old one save it first. A pen of
// width 0 gives no inset.
void drawRoundedBox(QPainter& painter, const QRectF& rect, const QColor& fill)
{
    const double inset = painter.pen().widthF();
    const double radius = 0.18 * smallerSide(rect);
    painter.setBrush(fill);
    painter.drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), radius, radius);
}

void drawTickBox(QPainter& painter, const QColor& fill, const QColor& tick, double x, double y, double width,
    double height)
{
    painter.save();
    const QRectF rect(x, y, width, height);
    const double d = smallerSide(rect);
    drawRoundedBox(painter, rect, fill);
    // Only now may the origin move: the box above was placed in the caller's coordinates, while
    // the sign's points count from the box's corner.
    painter.translate(x, y);
    drawSignPen(painter, tick.isValid() ? tick : handleGlyphColor(0), d);
    const QPointF points[3] = { { 0.29 * d, 0.53 * d }, { 0.43 * d, 0.67 * d }, { 0.72 * d, 0.28 * d } };
    painter.drawPolyline(points, 3);
    painter.restore();
}

void drawCrossBox(QPainter& painter, const QColor& fill, double x, double y, double width, double height)
{
    painter.save();
    const QRectF rect(x, y, width, height);
    const double d = smallerSide(rect);
    drawRoundedBox(painter, rect, fill);
    painter.translate(x, y);
    drawSignPen(painter, handleGlyphColor(1), d);
    painter.drawLine(QPointF(0.28 * d, 0.28 * d), QPointF(0.72 * d, 0.72 * d));
    painter.drawLine(QPointF(0.72 * d, 0.28 * d), QPointF(0.28 * d, 0.72 * d));
    painter.restore();
}

void drawPlusBox(QPainter& painter, const QColor& fill, double x, double y, double width, double height)
{
    painter.save();
    const QRectF rect(x, y, width, height);
    const double d = smallerSide(rect);
    drawRoundedBox(painter, rect, fill);
    painter.translate(x, y);
    drawSignPen(painter, handleGlyphColor(0), d);
    painter.drawLine(QPointF(0.28 * d, 0.5 * d), QPointF(0.72 * d, 0.5 * d));
    painter.drawLine(QPointF(0.5 * d, 0.28 * d), QPointF(0.5 * d, 0.72 * d));
    painter.restore();
}

// The order of the tests is the priority: b hides both others. The value of a is returned
// unchecked, so only 0 and 1 keep clear of the indices 2 to 4.
int glyphStateIndex(int a, bool b, bool c)
{
    if (b)
        return 2;
    if (c)
        return a ? 4 : 3;
    return a;
}

int glyphStateIndexPressed(int a, bool b)
{
    return b ? 2 : a;
}
