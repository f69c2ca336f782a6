/*
 * Passes filter outlines to the frame sink and lines to the line sink. One colour, held in the
 * pen, serves both, so a colour change affects whatever is drawn next. The pen's width applies to
 * lines, while each frame brings its own.
 */
#include "Widgets/Drawing/FilterDrawContextRhi.h"

#include "Rhi/Sinks/LineSinkRhi.h"
#include "Rhi/Sinks/ThickFrameSinkRhi.h"

uint32_t packRgba(int red, int green, int blue, int alpha)
{
    // Red 255, green 128, blue 0 and alpha 255 give 0xFF0080FF. Alpha needs no mask because the
    // shift pushes its higher bits out.
    return (static_cast<uint32_t>(red) & 255u) | (static_cast<uint32_t>(green) & 255u) << 8
        | (static_cast<uint32_t>(blue) & 255u) << 16 | static_cast<uint32_t>(alpha) << 24;
}

FilterDrawContextRhi::FilterDrawContextRhi(ThickFrameSinkRhi& frameSink, LineSinkRhi& lineSink)
    : m_frameSink(frameSink)
    , m_pen(lineSink, false)
{
    m_frameSink.clear();
    m_pen.color = 0;
    // Lines are one unit wide until setLineWidth is called.
    m_pen.halfWidth = 0.5f;
}

void FilterDrawContextRhi::drawFrame(double x1, double y1, double x2, double y2, double w)
{
    // The rectangle grows by half the line width on each side and is passed as origin and size: x
    // from 10 to 20 with width 2 becomes left 9, width 12.
    const double left = x1 - w / 2;
    const double top = y1 - w / 2;
    m_frameSink.addFrame(left, top, (x2 + w / 2) - left, (y2 + w / 2) - top, m_pen.color, false, w);
}

void FilterDrawContextRhi::drawVerticalLine(double x, double y1, double y2)
{
    m_pen.verticalSpan(x, y1, y2);
}

void FilterDrawContextRhi::drawHorizontalLine(double y, double x1, double x2)
{
    m_pen.horizontalSpan(y, x1, x2);
}

void FilterDrawContextRhi::setColor(uint32_t packedRgba)
{
    m_pen.color = packedRgba;
}

void FilterDrawContextRhi::setLineWidth(double width)
{
    m_pen.halfWidth = static_cast<float>(width / 2);
}

void FilterDrawContextRhi::setColorRgba(int red, int green, int blue, int alpha)
{
    m_pen.color = packRgba(red, green, blue, alpha);
}

void FilterDrawContextRhi::setSecondColorRgba(int red, int green, int blue, int alpha)
{
    m_fillColor = packRgba(red, green, blue, alpha);
}
