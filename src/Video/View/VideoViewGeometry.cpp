/*
 * Places a picture quad running from -1 to 1 in the view, and converts that placement back into a
 * stored view state or the visible source pixels. Scales count in half view heights: fit() is the
 * scale at which the rotated picture just touches the view, and zoom multiplies it. All methods
 * work on the same public fields, so sizes and rotation must be set before a pan is converted.
 * Restoring a state and wheel zooming end in clampPan, while resizeKeepingPicture leaves its pan
 * unclamped.
 */
#include "Video/View/VideoViewGeometry.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;
double radians(double degrees)
{
    return degrees * kPi / 180.0;
}
}

bool VideoViewGeometry::isValid() const
{
    return videoWidth >= 1 && videoHeight >= 1 && viewSize.width() >= 1 && viewSize.height() >= 1;
}

// Divides by the video height, so callers check the sizes first. For 1920x1080 turned by 90
// degrees the width is 1 and the height 1.78.
double VideoViewGeometry::rotatedWidth() const
{
    const double a = double(videoWidth) / videoHeight;
    const double r = radians(rotation);
    return a * std::abs(std::cos(r)) + std::abs(std::sin(r));
}

double VideoViewGeometry::rotatedHeight() const
{
    const double a = double(videoWidth) / videoHeight;
    const double r = radians(rotation);
    return a * std::abs(std::sin(r)) + std::abs(std::cos(r));
}

double VideoViewGeometry::fit() const
{
    const double aspect = viewSize.width() / viewSize.height();
    // The smaller ratio keeps the whole rotated picture inside: 1920x1080 in a square view gives
    // min(1 / 1.78, 1) = 0.56.
    return std::min(aspect / rotatedWidth(), 1.0 / rotatedHeight());
}

void VideoViewGeometry::setRotation(double degrees)
{
    // floor also wraps negative angles: -90 - 360 * (-1) = 270.
    rotation = degrees - 360.0 * std::floor(degrees / 360.0);
}

QMatrix4x4 VideoViewGeometry::pictureMatrix(double scale, double aspect) const
{
    // A point passes these steps from last to first: widened to the video's aspect, mirrored,
    // turned, scaled, then divided by the view's aspect. Turning after that division would shear
    // the picture.
    QMatrix4x4 m;
    m.scale(float(1.0 / aspect), 1.0f);
    m.scale(float(scale), float(scale));
    m.rotate(float(-rotation), 0.0f, 0.0f, 1.0f);
    if (mirrored)
        m.scale(-1.0f, 1.0f);
    m.scale(float(double(videoWidth) / videoHeight), 1.0f);
    return m;
}

QMatrix4x4 VideoViewGeometry::transform() const
{
    QMatrix4x4 m;
    m.translate(float(pan.x()), float(pan.y()));
    if (isValid())
        return m * pictureMatrix(zoom * fit(), viewSize.width() / viewSize.height());
    m.scale(float(zoom), float(zoom));
    return m;
}

void VideoViewGeometry::clampPan()
{
    double ex = zoom;
    double ey = zoom;
    if (isValid()) {
        const double aspect = viewSize.width() / viewSize.height();
        // ex and ey are the picture's half extents, the view's being 1. Only the overhang can be
        // panned: an extent of 2 allows -1 to 1, and one below 1 forces the pan to 0.
        ex = zoom * fit() * rotatedWidth() / aspect;
        ey = zoom * fit() * rotatedHeight();
    }
    const double lx = std::max(ex - 1.0, 0.0);
    const double ly = std::max(ey - 1.0, 0.0);
    pan.setX(std::clamp(pan.x(), -lx, lx));
    pan.setY(std::clamp(pan.y(), -ly, ly));
}

void VideoViewGeometry::applyViewState(const VideoViewState& state)
{
    zoom = std::clamp(state.zoom, 0.01, 100.0);
    if (zoom < 1.0 && !floating)
        zoom = 1.0;
    if (isValid()) {
        const double a = double(videoWidth) / videoHeight;
        const double aspect = viewSize.width() / viewSize.height();
        const double scale = zoom * fit();
        // The stored centre counts from the top left, the quad's y upwards, hence the flip. The
        // pan is the negated position of that point. At zoom 2 in a view of the video's aspect,
        // centerX 0.75 gives cx 0.5 and pan -1, exactly the clamp limit.
        const double cx = 2.0 * state.centerX - 1.0;
        const double cy = 1.0 - 2.0 * state.centerY;
        const double x = mirrored ? -a * cx : a * cx;
        const double s = std::sin(-radians(rotation));
        const double c = std::cos(-radians(rotation));
        pan = QPointF(-(x * c - cy * s) * scale / aspect, -(x * s + cy * c) * scale);
    } else {
        pan = QPointF(0.0, 0.0);
    }
    clampPan();
}

VideoViewState VideoViewGeometry::viewState() const
{
    if (!isValid() || !(zoom > 0.0))
        return { zoom, 0.5, 0.5 };
    const double a = double(videoWidth) / videoHeight;
    const double aspect = viewSize.width() / viewSize.height();
    const double scale = zoom * fit();
    // Undoes applyViewState in reverse order, so the mirroring comes after the rotation. A pan of
    // -1 at zoom 2 returns as centre 0.75.
    const double u = -pan.x() * aspect / scale;
    const double v = -pan.y() / scale;
    const double s = std::sin(radians(rotation));
    const double c = std::cos(radians(rotation));
    double x = u * c - v * s;
    if (mirrored)
        x = -x;
    const double y = u * s + v * c;
    return { zoom, (x / a + 1.0) / 2.0, (1.0 - y) / 2.0 };
}

void VideoViewGeometry::resizeKeepingPicture(QSizeF oldSize, double oldZoom, QPointF oldPan, QSizeF newSize)
{
    zoom = oldZoom;
    pan = oldPan;
    if (videoWidth < 1 || videoHeight < 1 || oldSize.width() < 1 || oldSize.height() < 1 || newSize.width() < 1
        || newSize.height() < 1)
        return;
    const double rw = rotatedWidth();
    const double rh = rotatedHeight();
    const double a0 = oldSize.width() / oldSize.height();
    const double a1 = newSize.width() / newSize.height();
    const double fit0 = std::min(a0 / rw, 1.0 / rh);
    const double fit1 = std::min(a1 / rw, 1.0 / rh);
    if (!(fit0 > 0.0) || !(fit1 > 0.0))
        return;
    const double s0 = oldZoom * fit0;
    // Halving the view height doubles the scale needed for the same pixel size. The second term is
    // the scale that covers the whole new view, and it wins when the kept size would be smaller.
    const double s1 = std::max(s0 * oldSize.height() / newSize.height(), std::max(a1 / rw, 1.0 / rh));
    zoom = s1 / fit1;
    const QMatrix4x4 m = pictureMatrix(s1, a1) * pictureMatrix(s0, a0).inverted();
    pan = m.map(QPointF(oldPan));
}

QRect VideoViewGeometry::visibleSourceRect() const
{
    if (videoWidth < 1 || videoHeight < 1)
        return {};
    bool invertible = false;
    const QMatrix4x4 inverse = transform().inverted(&invertible);
    if (!invertible)
        return {};
    double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
    // The box around the mapped corners also holds unseen pixels at oblique angles. Zoom 2 without
    // pan maps them to 0.5 either way, for a fitted 1920x1080 the rectangle 480, 270, 960x540.
    for (const QPointF corner : { QPointF(-1, -1), QPointF(1, -1), QPointF(1, 1), QPointF(-1, 1) }) {
        const QPointF p = inverse.map(corner);
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
    }
    minX = std::clamp(minX, -1.0, 1.0);
    maxX = std::clamp(maxX, -1.0, 1.0);
    minY = std::clamp(minY, -1.0, 1.0);
    maxY = std::clamp(maxY, -1.0, 1.0);
    if (!(maxX > minX) || !(maxY > minY))
        return {};
    const double left = (minX + 1.0) / 2.0 * videoWidth;
    const double top = (1.0 - maxY) / 2.0 * videoHeight;
    const double right = (maxX + 1.0) / 2.0 * videoWidth;
    const double bottom = (1.0 - minY) / 2.0 * videoHeight;
    const int x1 = int(std::lround(left));
    const int y1 = int(std::lround(top));
    const QRect r(x1, y1, int(std::lround(right - left)), int(std::lround(bottom - top)));
    return r.intersected(QRect(0, 0, videoWidth, videoHeight));
}

void VideoViewGeometry::wheelZoom(double delta, QPointF position)
{
    const double zoom0 = zoom;
    if (delta != 0.0)
        zoom = zoom0 * std::pow(1.1, delta / 120.0);
    zoom = std::clamp(zoom, 1.0, 100.0);
    // Taken after the clamp, so at a zoom limit the ratio is 1 and the pan stays. From zoom 1 to
    // 1.1 with the pointer at 0.5, the pan goes from 0 to -0.05.
    const double ratio = zoom / zoom0;
    if (ratio != 1.0 && viewSize.width() > 0 && viewSize.height() > 0) {
        const QPointF n(2.0 * position.x() / viewSize.width() - 1.0, 1.0 - 2.0 * position.y() / viewSize.height());
        pan = n - (n - pan) * ratio;
    }
    clampPan();
}
