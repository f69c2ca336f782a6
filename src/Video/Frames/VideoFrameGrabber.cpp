/*
 * Fetches one picture from a VideoFrameSource and passes it through transformImage. The mode given
 * to open decides which fetch works: frameAtTime seeks, while frameAtTimeSequential reads forward
 * and uses up the frames it passes, so its calls must come in ascending time.
 */
#include "Video/Frames/VideoFrameGrabber.h"

#include "Video/Frames/VideoFrameSource.h"

#include <QTransform>

#include <cmath>

VideoFrameGrabber::VideoFrameGrabber() = default;
VideoFrameGrabber::~VideoFrameGrabber() = default;

bool VideoFrameGrabber::open(const QString& path, bool seekable)
{
    m_source = std::make_unique<VideoFrameSource>();
    if (!m_source->openFile(path, seekable)) {
        m_source.reset();
        m_frameSize = QSize();
        m_seekable = false;
        return false;
    }
    m_seekable = seekable;
    m_frameSize = QSize(m_source->width(), m_source->height());
    return true;
}

QImage VideoFrameGrabber::frameAtTime(const QRect& crop, bool mirror, double seconds, double rotationDegrees)
{
    if (!m_source || !m_seekable)
        return {};
    QImage image;
    double pts = 0.0;
    if (!m_source->frameAt(seconds, image, pts))
        return {};
    return transformImage(image, crop, mirror, rotationDegrees);
}

QImage VideoFrameGrabber::frameAtTimeSequential(
    const QRect& crop, bool mirror, double seconds, double rotationDegrees)
{
    if (!m_source || m_seekable)
        return {};
    QImage previous;
    QImage image;
    double pts = 0.0;
    QImage picture;
    while (m_source->nextFrame(image, pts)) {
        // With frames at 0.00, 0.04 and 0.08, a request for 0.05 stops at 0.08 and takes 0.04, and
        // a request for 0.04 takes that frame itself.
        if (pts >= seconds) {
            // The frame on screen at that time is the one before, unless this one starts exactly there.
            picture = (pts > seconds && !previous.isNull()) ? previous : image;
            break;
        }
        previous = image;
    }
    // The file ended before the time was reached, so the last frame read is used.
    if (picture.isNull())
        picture = previous;
    return transformImage(picture, crop, mirror, rotationDegrees);
}

QImage VideoFrameGrabber::transformImage(
    const QImage& image, const QRect& crop, bool mirror, double rotationDegrees)
{
    if (image.isNull())
        return {};
    QImage out = image;
    // Cropping comes first, so the rectangle is in the coordinates of the unturned picture. An
    // invalid one means no crop; one wholly outside gives a null image.
    if (crop.isValid()) {
        const QRect part = crop.intersected(out.rect());
        if (part.isEmpty())
            return {};
        if (part != out.rect())
            out = out.copy(part);
    }
    if (mirror)
        out = out.mirrored(true, false);
    // fmod keeps the sign: -90 stays -90 and becomes 270, while 720 becomes 0 and skips the
    // transform.
    double r = std::fmod(rotationDegrees, 360.0);
    if (r < 0.0)
        r += 360.0;
    if (r != 0.0)
        out = out.transformed(QTransform().rotate(r), Qt::FastTransformation);
    return out;
}
