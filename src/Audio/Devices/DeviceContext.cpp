/*
 * Maps points of position fraction and axis value to whole pixels. mapPoint() does the conversion,
 * and the segment, value, handle and marker methods derive their coordinates and rectangles from
 * its result. Width, height and orientation are read at each call, so they must be set before
 * mapping.
 */
#include "Audio/Devices/DeviceContext.h"

#include "Analysis/Display/LinLogConverter.h"

#include <algorithm>
#include <cmath>

DeviceContext::DeviceContext(const LinLogConverter& axis)
    : vertical(axis.isInverted())
    , m_axis(&axis)
{
}

int DeviceContext::toPixel(double value)
{
    // NaN would pass through the clamp, and its conversion to int is undefined.
    if (std::isnan(value))
        return 0;
    const double limited = std::clamp(value, -double(kPixelLimit), double(kPixelLimit));
    // The cast cuts towards zero, so half is added away from zero first: 2.5 gives 3, 2.4 gives 2
    // and -2.5 gives -3.
    return static_cast<int>(limited < 0.0 ? limited - 0.5 : limited + 0.5);
}

QPoint DeviceContext::mapPoint(double position, double value) const
{
    double unit = value;
    // Values of zero or below have no logarithm and are placed at unit 0.
    if (m_axis->isLogarithmic())
        unit = value > 0.0 ? std::log2(value * m_axis->frequencyFactor()) : 0.0;
    const double pixel = (unit - m_axis->axisCentre()) * m_axis->pixelsPerUnit() + m_axis->centrePixel();
    if (!vertical) {
        const double across = reversed ? 1.0 - position : position;
        return QPoint(toPixel(pixel), toPixel(across * height));
    }
    // Flips the axis so that high values lie at the top: with firstPixel 0 and endPixel 100, pixel
    // 0 lands at 99 and pixel 99 at 0.
    const double y = m_axis->firstPixel() + (m_axis->endPixel() - 1.0 - toPixel(pixel));
    return QPoint(toPixel(position * width), static_cast<int>(y));
}

int DeviceContext::drawSegment(double position, double /*length*/, double value)
{
    const QPoint p = mapPoint(position, value);
    return vertical ? p.y() : p.x();
}

int DeviceContext::mapValue(double value)
{
    // The position does not affect the value coordinate, so 0 serves here.
    const QPoint p = mapPoint(0.0, value);
    return vertical ? p.y() : p.x();
}

QRect DeviceContext::drawSizerHandle(int /*offset*/, int /*style*/, uint32_t /*fill*/, uint32_t /*frame*/,
    double position, double value)
{
    const QPoint p = mapPoint(position, value);
    return QRect(p.x() - 1, p.y() - 1, 2, 2);
}

QRect DeviceContext::markerRect(const QPointF& point)
{
    return squareAround(mapPoint(point.x(), point.y()), 1);
}

void DeviceContext::setLineWidth(double lineWidth)
{
    const int n = toPixel(lineWidth);
    const int m = std::max(n, 1);
    // The two extents add up to the line width, at least 1: width 1 gives 0 and 1, width 2 gives 0
    // and 2, width 3 gives 1 and 2.
    lineExtentBefore = (m + (n < 2 ? 1 : n % 2) - 1) / 2;
    lineExtentAfter = m / 2 + 1;
}

void DeviceContext::mapValueRect(int offset, QRect& out, int d, const QPointF& point) const
{
    const QPoint p = mapPoint(point.x(), point.y());
    // A positive offset moves up on a vertical value axis and right on a horizontal one.
    const QPoint centre = vertical ? QPoint(p.x(), p.y() - offset) : QPoint(p.x() + offset, p.y());
    out = squareAround(centre, d);
}

QRect DeviceContext::squareAround(const QPoint& point, int d)
{
    // QRect includes both corners, so d = 1 gives 3 x 3 pixels.
    return QRect(QPoint(point.x() - d, point.y() - d), QPoint(point.x() + d, point.y() + d));
}
