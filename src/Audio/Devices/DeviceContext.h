#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>

class LinLogConverter;
class QPainter;
struct AxisLabel; // defined by the scale windows that place labels

// The drawing context of axis windows and note sliders: places a point given as (position fraction
// along the view, value on the frequency axis) at whole pixels through the view's axis, size and
// orientation. The drawing operations default to doing nothing; a painter implementation overrides
// them.
//
// Threads: main thread, or the render thread inside its per-frame synchronisation while the main
// thread is held; a context belongs to one view or axis window and is never used by two threads
// at once. The axis is not owned and must outlive the context.
class DeviceContext {
public:
    explicit DeviceContext(const LinLogConverter& axis);
    virtual ~DeviceContext() = default;

    virtual void drawGridLine(double /*position*/) { }
    // Returns the value-axis coordinate of the segment's point.
    virtual int drawSegment(double position, double length, double value);
    virtual int mapValue(double value);
    virtual void flush() { }
    // The 3 x 3 pixel square around the mapped point (x = position fraction, y = value).
    virtual QRect markerRect(const QPointF& point);
    virtual QRect offsetMarkerRect(int /*offset*/) { return QRect(); }
    virtual QSize textExtent(const QString& /*text*/, bool /*bold*/) { return QSize(40, 10); }
    virtual QSize textBounds(const QString& /*text*/, bool /*bold*/) { return QSize(-1, -1); }
    virtual void resetLayout() { }
    virtual void placeLabel(const AxisLabel& /*label*/) { }
    virtual void endClip() { }

    // The painter the drawing operations paint with until the next call (not owned); with none
    // they only measure and lay out. The base paints nothing and ignores it.
    virtual void setPainter(QPainter* /*painter*/) { }

    // Note-slider drawing, in the order the slider code calls them. Colours are 0xFFBBGGRR (red in
    // the lowest byte); positions are fractions of the slider axis, values frequencies on the
    // value axis.
    virtual void drawBoundary(uint32_t /*colour*/, double /*position*/) { }
    virtual void drawLineSegment(uint32_t /*colour*/, double /*start*/, double /*length*/, double /*value*/) { }
    virtual void beginSliders() { }
    // Draws the sizer handle offset pixels beyond the point (style 1 normal, 2 active) and
    // returns its rectangle; the base gives the 2 x 2 square at the point.
    virtual QRect drawSizerHandle(
        int offset, int style, uint32_t fill, uint32_t frame, double position, double value);
    // The rectangle of a limit handle offset pixels beyond the point, above (side 0) or below
    // (side 1) it across the value axis; empty in the base.
    virtual QRect handleRect(int /*offset*/, int /*side*/, double /*position*/, double /*value*/)
    {
        return QRect();
    }
    // The width of a line label's text; -1 when unknown.
    virtual int labelWidth(const QString& /*label*/, bool /*fundamental*/) { return -1; }
    virtual void setSliderFlag(bool /*flag*/) { }
    // Draws a label into rect and reports the size of the text drawn.
    virtual void drawLabel(const QRect& /*rect*/, QSize& /*drawn*/, const QString& /*text*/, uint32_t /*colour*/,
        bool /*emphasis*/, bool /*fundamental*/)
    {
    }
    virtual void endSlider() { }
    // Selects the per-orientation slots of slider geometry: 0 for a vertical value axis, else 1.
    int axisIndex() const { return vertical ? 0 : 1; }
    // The slider axis' length in pixels.
    int32_t sliderAxisLength() const { return vertical ? width : height; }

    // The farthest pixel a point maps to, either way: far beyond any view, yet far enough inside
    // the int range that rectangles and offsets around it cannot overflow.
    static constexpr int kPixelLimit = 1 << 24;
    // Nearest integer, halves away from zero, within +-kPixelLimit; 0 for NaN.
    static int toPixel(double value);

    QPoint mapPoint(double position, double value) const;
    void setLineWidth(double width);
    // The square of half-size d around the mapped point, moved across the value axis by offset.
    void mapValueRect(int offset, QRect& out, int d, const QPointF& point) const;
    static QRect squareAround(const QPoint& point, int d);

    const LinLogConverter& axis() const { return *m_axis; }
    int32_t width = 0;
    int32_t height = 0;
    // The value axis runs vertically, high values at the top (copied from the axis's inverted flag).
    bool vertical;
    // Reverses the position axis of a horizontal value axis.
    bool reversed = false;
    int32_t lineExtentBefore = 1;
    int32_t lineExtentAfter = 0;

private:
    const LinLogConverter* m_axis;
};
