#pragma once

#include "Analysis/Filters/FilterDrawContext.h"
#include "Rhi/Sinks/LineSinkPen.h"

class LineSinkRhi;
class ThickFrameSinkRhi;

// Draws frequency filter bands into an RHI frame sink (outlines) and line sink (lines). The band
// drawing gives colours as RGBA with red in the low byte; the sinks take ARGB, so every colour is
// converted on the way in. Made on the stack for one frame's filter drawing; the sinks are not
// owned. The frame sink is cleared on construction, the line sink when asked.
// Threads: the thread that fills the sinks (the render thread's synchronisation step).
class FilterSinkDrawContext : public FilterDrawContext {
public:
    FilterSinkDrawContext(ThickFrameSinkRhi& frames, LineSinkRhi& lines, bool clearLines);

    void drawFrame(double x1, double y1, double x2, double y2, double lineWidth) override;
    void drawVerticalLine(double x, double y1, double y2) override;
    void drawHorizontalLine(double y, double x1, double x2) override;
    void setColor(uint32_t packedRgba) override;
    void setLineWidth(double width) override;
    void setColorRgba(int red, int green, int blue, int alpha) override;
    void setSecondColorRgba(int red, int green, int blue, int alpha) override;

    // The current line colour (ARGB) and the second colour (RGBA, as given).
    uint32_t color() const { return m_pen.color; }
    uint32_t secondColor() const { return m_secondColor; }
    float halfLineWidth() const { return m_pen.halfWidth; }

    // Red in the low byte, then green, blue and alpha.
    static uint32_t packRgba(int red, int green, int blue, int alpha);
    static uint32_t argbOfRgba(uint32_t rgba);

private:
    ThickFrameSinkRhi& m_frames;
    LineSinkPen m_pen;
    uint32_t m_secondColor = 0;
};
