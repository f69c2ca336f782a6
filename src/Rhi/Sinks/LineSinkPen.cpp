/*
 * Turns lines, bars and ranges into rectangles in normalized device coordinates and hands them to
 * the sink's addRect. The sink's scales convert pixels to that space: x becomes x * sx - 1, and y
 * measured from the top becomes 1 - y * sy. Some methods round to whole pixels for crisp edges,
 * while others keep fractions.
 */
#include "Rhi/Sinks/LineSinkPen.h"

#include "Rhi/Sinks/LineSinkRhi.h"

#include <algorithm>
#include <cmath>

LineSinkPen::LineSinkPen(LineSinkRhi& sink, bool clearSink)
    : m_sink(sink)
{
    if (clearSink)
        sink.clear();
}

int LineSinkPen::width() const
{
    // At least one pixel, so a thin pen does not vanish: a half width of 0.2 rounds to 0 and gives
    // 1, and 1.5 gives 3.
    return std::max(int(std::lround(2.0 * halfWidth)), 1);
}

void LineSinkPen::verticalLine(double x)
{
    const int w = width();
    // Rounds the centre and steps back half the width in integers: x = 10.4 with width 3 covers
    // pixels 9 to 12.
    const long x0 = std::lround(x) - w / 2;
    const double sx = m_sink.scaleX();
    m_sink.addRect(color, float(x0 * sx - 1.0), float((x0 + w) * sx - 1.0), 1.0f, -1.0f);
}

void LineSinkPen::horizontalLine(double y)
{
    const int w = width();
    const long y0 = std::lround(y) - w / 2;
    const double sy = m_sink.scaleY();
    m_sink.addRect(color, -1.0f, 1.0f, float(1.0 - y0 * sy), float(1.0 - (y0 + w) * sy));
}

void LineSinkPen::verticalLineAt(float xNdc, float widthPixels)
{
    // The width comes from the argument, not from the pen's halfWidth.
    const float half = float(widthPixels * m_sink.scaleX() / 2);
    m_sink.addRect(color, xNdc - half, xNdc + half, 1.0f, -1.0f);
}

void LineSinkPen::horizontalLineAt(float yNdc)
{
    const float half = float(halfWidth * m_sink.scaleY());
    m_sink.addRect(color, -1.0f, 1.0f, yNdc - half, yNdc + half);
}

void LineSinkPen::pixelRow(int row)
{
    // Rows count from the -1 edge without the flip used in horizontalLine, so row 0 spans -1 to sy
    // - 1.
    const double sy = m_sink.scaleY();
    m_sink.addRect(color, -1.0f, 1.0f, float(row * sy - 1.0), float((row + 1) * sy - 1.0));
}

void LineSinkPen::pixelColumn(int column)
{
    const double sx = m_sink.scaleX();
    m_sink.addRect(color, float(column * sx - 1.0), float((column + 1) * sx - 1.0), 1.0f, -1.0f);
}

void LineSinkPen::horizontalBar(double y, float left, float right, double thickness)
{
    const double sy = m_sink.scaleY();
    m_sink.addRect(color, left, right, float(1.0 - (y - thickness / 2) * sy), float(1.0 - (y + thickness / 2) * sy));
}

void LineSinkPen::verticalBar(double x, float y0, float y1, double thickness)
{
    const double sx = m_sink.scaleX();
    m_sink.addRect(color, float((x - thickness / 2) * sx - 1.0), float((x + thickness / 2) * sx - 1.0), y0, y1);
}

void LineSinkPen::verticalSpan(double x, double top, double bottom)
{
    const double sx = m_sink.scaleX();
    const double sy = m_sink.scaleY();
    // Only the ends are rounded to whole pixels; the sides keep the exact position and half width.
    m_sink.addRect(color, float((x - halfWidth) * sx - 1.0), float((x + halfWidth) * sx - 1.0),
        float(1.0 - std::lround(top) * sy), float(1.0 - std::lround(bottom) * sy));
}

void LineSinkPen::horizontalSpan(double y, double left, double right)
{
    const double sx = m_sink.scaleX();
    const double sy = m_sink.scaleY();
    m_sink.addRect(color, float(std::lround(left) * sx - 1.0), float(std::lround(right) * sx - 1.0),
        float(1.0 - (y - halfWidth) * sy), float(1.0 - (y + halfWidth) * sy));
}

void LineSinkPen::columnRange(uint32_t c, double left, double right)
{
    const double sx = m_sink.scaleX();
    // Uses the colour passed in rather than the pen's. The vertical extent of 2 to -2 goes past
    // the visible -1 to 1, so the full height is covered.
    m_sink.addRect(c, float(std::lround(left) * sx - 1.0), float(std::lround(right) * sx - 1.0), 2.0f, -2.0f);
}

void LineSinkPen::columnRangeF(uint32_t c, float left, float right)
{
    // Unlike columnRange, the edges are not rounded, so neighbouring ranges can meet at a fraction
    // of a pixel.
    const double sx = m_sink.scaleX();
    m_sink.addRect(c, float(left * sx - 1.0), float(right * sx - 1.0), 1.0f, -1.0f);
}

void LineSinkPen::rowRange(uint32_t c, float top, float bottom)
{
    const double sy = m_sink.scaleY();
    m_sink.addRect(c, -1.0f, 1.0f, float(1.0 - top * sy), float(1.0 - bottom * sy));
}
