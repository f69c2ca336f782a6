#pragma once

// Turns pixel positions and a pen width into rectangles of a LineSinkRhi.
// A value used on the stack while a sink is filled.

#include <cstdint>

class LineSinkRhi;

class LineSinkPen {
public:
    LineSinkPen(LineSinkRhi& sink, bool clearSink);

    void verticalLine(double x);
    void horizontalLine(double y);
    void verticalLineAt(float xNdc, float widthPixels);
    void horizontalLineAt(float yNdc);
    void pixelRow(int row);
    void pixelColumn(int column);
    void horizontalBar(double y, float left, float right, double thickness);
    void verticalBar(double x, float y0, float y1, double thickness);
    void verticalSpan(double x, double top, double bottom);
    void horizontalSpan(double y, double left, double right);
    void columnRange(uint32_t color, double left, double right);
    void columnRangeF(uint32_t color, float left, float right);
    void rowRange(uint32_t color, float top, float bottom);

    uint32_t color = 0;
    float halfWidth = 0.5f;

private:
    int width() const;

    LineSinkRhi& m_sink;
};
