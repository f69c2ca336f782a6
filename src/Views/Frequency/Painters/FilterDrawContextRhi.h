#pragma once

#include "Analysis/Filters/FilterDrawContext.h"
#include "Rhi/Sinks/LineSinkPen.h"

class LineSinkRhi;
class ThickFrameSinkRhi;

// Draws frequency filter bands into an RHI frame sink (outlines) and line sink (lines); filled
// rectangles are not drawn. The band drawing gives colours as RGBA with red in the low byte; the
// sinks take ARGB, so every line colour is converted on the way in. Made on the stack for one
// frame's filter drawing; the sinks are not owned. The frame sink is cleared on construction, the
// line sink when asked.
// Threads: the thread that fills the sinks (the render thread's synchronisation step).
class FilterDrawContextRhi : public FilterDrawContext {
public:
    FilterDrawContextRhi(ThickFrameSinkRhi& frames, LineSinkRhi& lines, bool clearLines);

    // Draws nothing: the filter bands are drawn as frames and lines only.
    void fillRect(double x1, double y1, double x2, double y2) override;
    void drawFrame(double x1, double y1, double x2, double y2, double lineWidth) override;
    void drawVerticalLine(double x, double y1, double y2) override;
    void drawHorizontalLine(double y, double x1, double x2) override;
    void setColor(uint32_t packedRgba) override;
    void setLineWidth(double width) override;
    void setColor(int red, int green, int blue, int alpha) override;
    void setFillColor(int red, int green, int blue, int alpha) override;

    // The current line colour (ARGB) and the fill colour (RGBA, as given).
    uint32_t color() const { return m_pen.color; }
    uint32_t fillColor() const { return m_fillColor; }
    float halfLineWidth() const { return m_pen.halfWidth; }

    // Red in the low byte, then green, blue and alpha.
    static uint32_t packRgba(int red, int green, int blue, int alpha);
    static uint32_t argbOfRgba(uint32_t rgba);

private:
    ThickFrameSinkRhi& m_frames;
    LineSinkPen m_pen;
    uint32_t m_fillColor = 0;
};
