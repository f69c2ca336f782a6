/*
 * Paints the icon grid and tells callers where each icon lies in it. paint sizes the image and
 * runs paintCells once per state column; the small shape helpers draw into one cell with the pen
 * and brush their caller has set, and restore whatever they change themselves. cellPosition and
 * paintCells describe the same layout separately, so a row moved in one has to move in the other.
 * Positions are valid only for the cell size of the latest paint call.
 */
#include "Views/Frequency/Atlas/HandleAtlas.h"

#include "Settings/Colors/ColorTable.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {
const QColor kNearWhite(250, 252, 255);
const QColor kGreen(69, 131, 55);
const QColor kDarkRed(124, 20, 20);
const QColor kDimmedFrame(112, 112, 112);

double sideOf(const QRectF& cell)
{
    return std::min(cell.width(), cell.height());
}

QPen shapePen(const QColor& color, double width, Qt::PenCapStyle cap, Qt::PenJoinStyle join)
{
    QPen pen(color, width, Qt::SolidLine, cap, join);
    return pen;
}

// An equilateral triangle of side 1.1 s pointing down, corners rounded, centred in the cell; turned by angle.
void roundedTriangle(QPainter& painter, const QRectF& cell, double angle)
{
    // The corners are laid out around the centroid, so turning by angle keeps the shape centred.
    // Each corner is cut 0.25 s along both sides and bridged by a curve whose control point is the
    // sharp corner. With s = 15 the side is 16.5 and the rounded tip still lies about 7.9 from the
    // centre, beyond the half cell of 7.5, so callers need to clip to the cell.
    const double s = sideOf(cell);
    const double side = 1.1 * s;
    const double h = side * std::sqrt(3.0) / 2.0;
    const double r = 0.125 * s;
    const QPointF c = cell.center();
    const QPointF corners[3] = { { -side / 2, -h / 3 }, { side / 2, -h / 3 }, { 0, 2 * h / 3 } };
    QPainterPath path;
    for (int i = 0; i < 3; ++i) {
        const QPointF p = corners[i];
        const QPointF prev = corners[(i + 2) % 3];
        const QPointF next = corners[(i + 1) % 3];
        const auto towards = [r](QPointF a, QPointF b) {
            const QPointF d = b - a;
            const double len = std::hypot(d.x(), d.y());
            // The length test avoids a division by zero when the cell has no size.
            return a + d * (len > 0 ? 2 * r / len : 0.0);
        };
        const QPointF in = towards(p, prev);
        const QPointF out = towards(p, next);
        if (i == 0)
            path.moveTo(in);
        else
            path.lineTo(in);
        path.quadTo(p, out);
    }
    path.closeSubpath();
    painter.save();
    painter.translate(c);
    painter.rotate(angle);
    painter.drawPath(path);
    painter.restore();
}

void roundedSquare(QPainter& painter, const QRectF& cell)
{
    // Insetting by the whole pen width keeps the stroke, half of which falls outside the outline,
    // within the cell. The pen therefore has to be set before the call.
    const double inset = painter.pen().widthF();
    const QRectF r = cell.adjusted(inset, inset, -inset, -inset);
    const double radius = 0.18 * std::min(r.width(), r.height());
    painter.drawRoundedRect(r, radius, radius);
}

void glyphLines(QPainter& painter, const QRectF& cell, const QColor& color, const QList<QLineF>& lines)
{
    painter.save();
    painter.setPen(shapePen(color, 0.1 * sideOf(cell), Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    // Lines are given relative to the cell's top-left corner, so glyphs can be written as
    // fractions of the cell side.
    painter.translate(cell.topLeft());
    painter.drawLines(lines);
    painter.restore();
}

void checkMark(QPainter& painter, const QRectF& cell, const QColor& color)
{
    const double s = sideOf(cell);
    painter.save();
    painter.setPen(shapePen(color, 0.1 * s, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.translate(cell.topLeft());
    const QPointF points[3] = { { 0.29 * s, 0.53 * s }, { 0.43 * s, 0.67 * s }, { 0.72 * s, 0.28 * s } };
    painter.drawPolyline(points, 3);
    painter.restore();
}

void cross(QPainter& painter, const QRectF& cell)
{
    const double s = sideOf(cell);
    // The arms run from 0.28 to 0.72 of the side, which leaves the surrounding square's border
    // free.
    const double a = 0.28 * s;
    const double b = s - a;
    glyphLines(painter, cell, kDarkRed, { QLineF(a, a, b, b), QLineF(a, b, b, a) });
}

void plus(QPainter& painter, const QRectF& cell)
{
    const double s = sideOf(cell);
    const double a = 0.28 * s;
    const double b = s - a;
    glyphLines(painter, cell, kGreen, { QLineF(a, s / 2, b, s / 2), QLineF(s / 2, a, s / 2, b) });
}

void minus(QPainter& painter, const QRectF& cell)
{
    const double s = sideOf(cell);
    glyphLines(painter, cell, kDarkRed, { QLineF(0.28 * s, 0.5 * s, 0.72 * s, 0.5 * s) });
}

void ringButton(QPainter& painter, const QRectF& cell, bool dot, const QColor* dotColor)
{
    const double s = sideOf(cell);
    const double radius = 0.45 * s;
    painter.drawEllipse(cell.center(), radius, radius);
    if (!dot)
        return;
    QColor color;
    if (dotColor) {
        color = *dotColor;
    } else {
        // Without a given colour the dot is derived from the current brush, with its value divided
        // by three. A fill so dark that the result falls under lightness 50 gets a fixed grey
        // instead, so the brush has to be the button's fill at this point.
        color = painter.brush().color().darker(300);
        if (color.lightness() < 50)
            color = QColor(80, 80, 80);
    }
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(cell.center(), 0.48 * radius, 0.48 * radius);
    painter.restore();
}

// A bar along the cell's long side with half-circle ends; grips are three short lines across it.
void bar(QPainter& painter, const QRectF& cell, bool horizontal, bool grips)
{
    const double across = horizontal ? cell.height() : cell.width();
    const double along = horizontal ? cell.width() : cell.height();
    // The thickness is an even whole number and the edge falls on a half coordinate, so a one-unit
    // outline covers whole pixels at scale 1. For a cell 15 across, 0.618 x 15 / 2 = 4.6 is
    // floored to 4, giving d = 8 and an edge 3.5 from the cell's side.
    const double d = 2.0 * std::floor(0.618 * across / 2.0);
    const double length = 0.8 * along;
    const double start = (horizontal ? cell.x() : cell.y()) + (along - length) / 2.0;
    const double edge = std::floor((horizontal ? cell.y() : cell.x()) + (across - d) / 2.0) + 0.5;
    QPainterPath path;
    if (horizontal)
        path.addRoundedRect(QRectF(start, edge, length, d), d / 2, d / 2);
    else
        path.addRoundedRect(QRectF(edge, start, d, length), d / 2, d / 2);
    painter.drawPath(path);
    if (!grips)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(ColorTable::getQColor(ColorTable::SizerHandleFrame), 1.0));
    // Each grip runs parallel to the bar's long side. For a 30 x 15 bar they reach 7 either way
    // from the centre and lie 2 apart; antialiasing is off so that they stay sharp.
    const double half = std::round(0.24 * along);
    const double gap = std::round(0.2 * d);
    const QPointF c = cell.center();
    for (int k = -1; k <= 1; ++k) {
        if (horizontal)
            painter.drawLine(QLineF(c.x() - half, c.y() + k * gap, c.x() + half, c.y() + k * gap));
        else
            painter.drawLine(QLineF(c.x() + k * gap, c.y() - half, c.x() + k * gap, c.y() + half));
    }
    painter.restore();
}

void eye(QPainter& painter, const QRectF& cell, bool struck)
{
    const double s = sideOf(cell);
    const double c = s / 2;
    painter.save();
    painter.translate(cell.topLeft());
    painter.setPen(shapePen(kNearWhite, 0.085 * s, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.moveTo(c - 0.42 * s, c);
    // A quadratic curve goes only halfway to its control point, so the lids peak at a quarter and
    // three quarters of the cell's height although the control points lie on its edges.
    path.quadTo(QPointF(c, 0), QPointF(c + 0.42 * s, c));
    path.quadTo(QPointF(c, s), QPointF(c - 0.42 * s, c));
    path.closeSubpath();
    painter.drawPath(path);
    // At 22 the pupil's radius is about 1.9; smaller cells leave it out.
    if (s >= 22) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kNearWhite);
        painter.drawEllipse(QPointF(c, c), 0.085 * s, 0.085 * s);
    }
    if (struck) {
        painter.setPen(shapePen(kNearWhite, 0.085 * s, Qt::RoundCap, Qt::BevelJoin));
        painter.drawLine(QLineF(0.16 * s, 0.84 * s, 0.84 * s, 0.16 * s));
    }
    painter.restore();
}

void moreDots(QPainter& painter, const QRectF& cell)
{
    const double s = sideOf(cell);
    // The lower limit keeps the dots visible in cells under about 13 units.
    const double r = std::max(0.075 * s, 1.0);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kNearWhite);
    const QPointF c = cell.center();
    for (int k = -1; k <= 1; ++k)
        painter.drawEllipse(QPointF(c.x(), c.y() + k * 0.26 * s), r, r);
    painter.restore();
}

QColor opaque(QColor c)
{
    // Table colours may be translucent, which would let the transparent background show through a
    // button's fill.
    c.setAlpha(255);
    return c;
}
}

HandleAtlas& HandleAtlas::instance()
{
    static HandleAtlas atlas;
    return atlas;
}

int HandleAtlas::handleSizeFor(double uiScale)
{
    // Setting the lowest bit turns even results into the next odd number: scale 1 gives 15, scale
    // 2 gives 30 and then 31. An odd cell has a middle pixel.
    return int(std::round(15.0 * uiScale)) | 1;
}

int HandleAtlas::knobState(bool active, bool dimmed, bool selected)
{
    // Dimmed wins over the other two flags, so a dimmed knob looks the same whether or not it is
    // selected or active.
    if (dimmed)
        return 2;
    if (selected)
        return active ? 4 : 3;
    return active ? 1 : 0;
}

QPoint HandleAtlas::cellPosition(int kind, int state) const
{
    const int s = m_cellSize;
    // The 1 skips the pattern strip in column 0.
    const int x = 1 + s * state;
    // Kinds are not stored in numeric order: 0 to 2 use rows 0 to 2, 3 and 4 use rows 12 and 13, 5
    // to 13 use rows 3 to 11, and 18 to 24 use rows 14 to 20. Bars fill the space that the
    // three-state rows leave on the right.
    switch (kind) {
    case 3:
    case 4:
        return { x, s * (kind + 9) };
    case 0:
    case 1:
    case 2:
        return { x, s * kind };
    case 14:
    case 15:
    case 16:
    case 17: {
        const bool horizontal = kind <= 15;
        // Horizontal bars span columns 3 and 4, kind 14 in rows 4 to 6 and kind 15 in rows 7 to 9,
        // one row per state. Vertical bars stand in column 5 and take two rows per state, kind 16
        // from row 0 and kind 17 from row 6: kind 17 in state 2 starts at row 6 + 2 x 2 = 10.
        const int first = kind == 14 ? 4 : kind == 15 ? 7 : kind == 16 ? 0 : 6;
        const int step = horizontal ? 1 : 2;
        const int column = horizontal ? 3 : 5;
        if (state >= 0 && state <= 2)
            return { 1 + column * s, s * (first + step * state) };
        return { 1 + column * s, s * kind };
    }
    default:
        if (kind >= 18 && kind <= 24)
            return { x, s * (kind - 4) };
        return kind >= 5 ? QPoint(x, s * (kind - 2)) : QPoint(x, s * kind);
    }
}

void HandleAtlas::paint(int cellSize, double scale)
{
    m_cellSize = cellSize;
    const int s = cellSize;
    // Sized in device pixels, while the painting uses logical ones through the device pixel ratio:
    // cell size 15 at scale 2 gives 182 x 630.
    QImage image(int(scale * (6 * s + 1)), int(scale * 21 * s), QImage::Format_RGBA8888);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QImage::operator=(std::move(image));
    if (isNull())
        return;
    {
        // The inner block ends the painter before the strip's pixels are written directly into the
        // image.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, true);
        for (int state = 0; state <= 4; ++state)
            paintCells(painter, state);
    }
    // The strip alternates with each device row, whatever the scale, between half-transparent
    // white and black.
    for (int y = 0; y < height(); ++y)
        setPixelColor(0, y, (y & 1) ? QColor(255, 255, 255, 128) : QColor(0, 0, 0, 127));
}

void HandleAtlas::paintCells(QPainter& painter, int state)
{
    const int s = m_cellSize;
    const QColor fill = ColorTable::getQColor(ColorTable::SizerHandleFill);
    const QColor frame = ColorTable::getQColor(ColorTable::SizerHandleFrame);
    const QColor selectedFill = ColorTable::getQColor(ColorTable::Selected);
    const QColor filter = opaque(ColorTable::getQColor(ColorTable::FrequencyFilterFrameLine));
    const QColor dimmedFilter = opaque(ColorTable::getQColor(ColorTable::DisabledFrequencyFilter));
    // The lane header buttons use the filter colour darkened and with 60 % of its saturation.
    QColor shade = filter.darker(160);
    shade.setHsv(shade.hsvHue(), int(shade.hsvSaturation() * 0.6), shade.value(), shade.alpha());
    const bool activeState = state == 1 || state == 4;
    const double penWidth = activeState ? 1.3 : 1.0;
    const auto pen = [](const QColor& color, double width) {
        return QPen(color, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    };
    const QPen whitePen = pen(Qt::white, 1.25 * penWidth);

    QColor brush = state >= 3 ? selectedFill : fill;
    QPen framePen = pen(state == 2 ? kDimmedFrame : frame, penWidth);
    QColor accent = state == 1 ? filter.lighter(120) : state == 2 ? dimmedFilter : filter;
    const auto cell = [&](int row, int column, int w = 1, int h = 1) {
        return QRectF(1 + column * s, row * s, w * s, h * s);
    };
    // ReplaceClip is needed because cells are visited one after another: intersecting with the
    // previous cell's clip would leave nothing to draw in.
    const auto clipTo = [&](const QRectF& r) { painter.setClipRect(r, Qt::ReplaceClip); };

    painter.save();
    painter.setPen(framePen);
    painter.setBrush(brush);
    // Knobs (kinds 0-4) in every state.
    clipTo(cell(0, state));
    roundedTriangle(painter, cell(0, state), 180.0);
    clipTo(cell(1, state));
    roundedTriangle(painter, cell(1, state), 0.0);
    clipTo(cell(2, state));
    painter.drawEllipse(cell(2, state).adjusted(1.5, 1.5, -1.5, -1.5));
    clipTo(cell(12, state));
    roundedTriangle(painter, cell(12, state), 90.0);
    clipTo(cell(13, state));
    roundedTriangle(painter, cell(13, state), -90.0);

    // States 3 and 4 have to be skipped here, because columns 3 and 4 of rows 4 to 9 belong to the
    // horizontal bars.
    if (state <= 2) {
        // Filter handles and buttons (kinds 5-13).
        clipTo(cell(3, state));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(cell(3, state).adjusted(1.5, 1.5, -1.5, -1.5));
        const QPen outline = state == 1 ? whitePen : framePen;
        painter.setPen(outline);
        painter.setBrush(accent);
        for (int row : { 4, 5, 6, 7, 8 }) {
            const QRectF r = cell(row, state);
            clipTo(r);
            painter.setPen(outline);
            painter.setBrush(accent);
            roundedSquare(painter, r);
            // Row 6 gets no glyph and stays a plain button.
            if (row == 4)
                checkMark(painter, r, kGreen);
            else if (row == 5)
                cross(painter, r);
            else if (row == 7)
                plus(painter, r);
            else if (row == 8)
                minus(painter, r);
        }
        clipTo(cell(9, state));
        painter.setPen(framePen);
        painter.setBrush(state == 2 ? dimmedFilter : brush);
        const QRectF e = cell(9, state);
        painter.drawEllipse(e.adjusted(0.1 * s, 0.1 * s, -0.1 * s, -0.1 * s));
        painter.setPen(outline);
        painter.setBrush(accent);
        clipTo(cell(10, state));
        ringButton(painter, cell(10, state), false, nullptr);
        clipTo(cell(11, state));
        ringButton(painter, cell(11, state), true, nullptr);

        // Bars (kinds 14-17) for this state.
        painter.setPen(pen(state == 2 ? kDimmedFrame : frame, state == 1 ? 1.3 : 1.0));
        painter.setBrush(state == 2 ? dimmedFilter : fill);
        for (int kind = 14; kind <= 17; ++kind) {
            // Taking the place from cellPosition keeps the painted bars where lookups will find
            // them.
            const QPoint p = cellPosition(kind, state);
            const bool horizontal = kind <= 15;
            const QRectF r(p.x(), p.y(), horizontal ? 2 * s : s, horizontal ? s : 2 * s);
            clipTo(r);
            bar(painter, r, horizontal, kind == 15 || kind == 17);
        }
    }

    // Lane header buttons (kinds 18-24).
    const QColor toggleFill = state == 1 ? shade.lighter(120)
        : state == 4                     ? selectedFill.lighter(120)
        : state == 3                     ? selectedFill
                                         : shade;
    const QPen togglePen = activeState ? whitePen : framePen;
    // Opacity applies to fill, outline and glyph alike, so these buttons stay slightly see-through
    // even when active.
    painter.setOpacity(activeState ? 0.9 : 0.7);
    painter.setPen(togglePen);
    painter.setBrush(toggleFill);
    clipTo(cell(14, state));
    roundedSquare(painter, cell(14, state));
    checkMark(painter, cell(14, state), kNearWhite);
    clipTo(cell(15, state));
    painter.setPen(togglePen);
    painter.setBrush(toggleFill);
    roundedSquare(painter, cell(15, state));
    clipTo(cell(16, state));
    ringButton(painter, cell(16, state), true, &kNearWhite);
    clipTo(cell(17, state));
    ringButton(painter, cell(17, state), false, nullptr);

    const QColor actionFill = state >= 3 ? selectedFill : shade;
    // Replaces the toggle opacity, so the last three rows are fully opaque except in the dimmed
    // state.
    painter.setOpacity(state == 2 ? 0.35 : 1.0);
    painter.setPen(framePen);
    painter.setBrush(actionFill);
    for (int row : { 18, 19, 20 }) {
        const QRectF r = cell(row, state);
        clipTo(r);
        painter.setPen(framePen);
        painter.setBrush(actionFill);
        roundedSquare(painter, r);
        // Row 18 holds the struck eye, row 19 the open one and row 20 the dots: kinds 22, 23 and
        // 24.
        if (row == 20)
            moreDots(painter, r);
        else
            eye(painter, r, row == 18);
    }
    // Also undoes the clip and the opacity, which would otherwise carry over into the next state's
    // column.
    painter.restore();
}
