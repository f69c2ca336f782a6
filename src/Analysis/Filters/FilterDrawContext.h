#pragma once

#include <cstdint>

// The drawing interface of the frequency-band painting; the frequency views implement it. Lines
// and frames are drawn with the current colour and line width.
// Threads: used while a view builds its drawing content, on the main thread.
class FilterDrawContext {
public:
    virtual ~FilterDrawContext() = default;
    // A filled rectangle in the fill colour.
    virtual void fillRect(double x1, double y1, double x2, double y2) = 0;
    // A rectangle outline whose stroke is centred on the given edges.
    virtual void drawFrame(double x1, double y1, double x2, double y2, double lineWidth) = 0;
    virtual void drawVerticalLine(double x, double y1, double y2) = 0;
    virtual void drawHorizontalLine(double y, double x1, double x2) = 0;
    // Red in the low byte, then green, blue and alpha.
    virtual void setColor(uint32_t packedRgba) = 0;
    virtual void setLineWidth(double width) = 0;
    virtual void setColor(int red, int green, int blue, int alpha) = 0;
    virtual void setFillColor(int red, int green, int blue, int alpha) = 0;
};
