#pragma once

#include "Analysis/Filters/FilterDrawContext.h"
#include "Rhi/Sinks/LineSinkPen.h"

class LineSinkRhi;
class ThickFrameSinkRhi;

// Draws frequency filters into an RHI frame sink (outlines) and line sink (lines). Made on the
// stack for one frame's filter drawing; the sinks are not owned. The frame sink is cleared on
// construction, the line sink is not.
class FilterDrawContextRhi : public FilterDrawContext {
public:
    FilterDrawContextRhi(ThickFrameSinkRhi& frameSink, LineSinkRhi& lineSink);

    void drawFrame(double x1, double y1, double x2, double y2, double lineWidth) override;
    void drawVerticalLine(double x, double y1, double y2) override;
    void drawHorizontalLine(double y, double x1, double x2) override;
    void setColor(uint32_t packedRgba) override;
    void setLineWidth(double width) override;
    void setColorRgba(int red, int green, int blue, int alpha) override;
    void setSecondColorRgba(int red, int green, int blue, int alpha) override;

    uint32_t color() const { return m_pen.color; }
    float halfLineWidth() const { return m_pen.halfWidth; }
    uint32_t fillColor() const { return m_fillColor; }

private:
    ThickFrameSinkRhi& m_frameSink;
    LineSinkPen m_pen;
    uint32_t m_fillColor = 0;
};

// Red in the low byte, then green, blue and alpha.
uint32_t packRgba(int red, int green, int blue, int alpha);
