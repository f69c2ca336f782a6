/*
 * Turns the filter band drawing calls into entries of a frame sink and a line sink. The setters
 * only store state, and the drawing calls read the pen at the moment they run, so a colour or line
 * width must be set before the shape it applies to. Frames take their width from the argument, not
 * from the pen.
 */
#include "Views/Frequency/Painters/FilterDrawContextRhi.h"

#include "Rhi/Sinks/LineSinkRhi.h"
#include "Rhi/Sinks/ThickFrameSinkRhi.h"

uint32_t FilterDrawContextRhi::packRgba(int red, int green, int blue, int alpha)
{
    // Components are masked, not clamped: 256 becomes 0 and -1 becomes 255.
    return (uint32_t(red) & 255u) | (uint32_t(green) & 255u) << 8 | (uint32_t(blue) & 255u) << 16
        | (uint32_t(alpha) & 255u) << 24;
}

uint32_t FilterDrawContextRhi::argbOfRgba(uint32_t rgba)
{
    // Swaps the red and blue bytes and leaves green and alpha in place: 0x80332211 becomes
    // 0x80112233.
    return (rgba & 0xFF000000u) | (rgba & 0xFFu) << 16 | (rgba & 0xFF00u) | (rgba >> 16 & 0xFFu);
}

FilterDrawContextRhi::FilterDrawContextRhi(ThickFrameSinkRhi& frames, LineSinkRhi& lines, bool clearLines)
    : m_frames(frames)
    , m_pen(lines, clearLines)
{
    m_frames.clear();
}

// The filters draw frames and lines only: a filled rectangle is left undrawn.
void FilterDrawContextRhi::fillRect(double, double, double, double)
{
}

void FilterDrawContextRhi::drawFrame(double x1, double y1, double x2, double y2, double lineWidth)
{
    // The frame's line is centred on the given edges.
    const double left = x1 - lineWidth / 2;
    const double top = y1 - lineWidth / 2;
    // Sizes run between the outer edges: x1 = 10, x2 = 20 and width 2 give left 9 and width 12.
    m_frames.addFrame(
        left, top, x2 + lineWidth / 2 - left, y2 + lineWidth / 2 - top, m_pen.color, false, lineWidth);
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
    m_pen.color = argbOfRgba(packedRgba);
}

void FilterDrawContextRhi::setLineWidth(double width)
{
    m_pen.halfWidth = float(width / 2);
}

void FilterDrawContextRhi::setColor(int red, int green, int blue, int alpha)
{
    m_pen.color = argbOfRgba(packRgba(red, green, blue, alpha));
}

void FilterDrawContextRhi::setFillColor(int red, int green, int blue, int alpha)
{
    m_fillColor = packRgba(red, green, blue, alpha);
}
