/*
 * Keeps a copy of the sink's latest frame and paints it on request. A frame arrives in
 * presentFrame, becomes a QImage and schedules a repaint; paintEvent then works out scale and turn
 * from the current size. The setters only store a value and schedule a repaint, so the frame is
 * not converted again.
 */
#include "Dialogs/Options/Camera/CameraPreviewWidget.h"

#include <QPainter>
#include <QVideoFrame>
#include <QVideoSink>

#include <cmath>
#include <numbers>

CameraPreviewWidget::CameraPreviewWidget(QWidget* parent)
    : QWidget(parent)
{
    // Qt no longer clears the background, so paintEvent must cover the whole area; its black fill
    // does that before any early return.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CameraPreviewWidget::~CameraPreviewWidget()
{
    disconnect(m_connection);
}

void CameraPreviewWidget::setSink(QVideoSink* sink)
{
    if (sink == m_sink)
        return;
    // The old connection has to go first, or frames of both sinks would arrive here.
    detach();
    m_sink = sink;
    if (sink)
        m_connection
            = connect(sink, &QVideoSink::videoFrameChanged, this, &CameraPreviewWidget::presentFrame);
}

void CameraPreviewWidget::detach()
{
    if (m_connection)
        disconnect(m_connection);
    m_connection = {};
    m_sink = nullptr;
    m_image = QImage();
    update();
}

namespace {

// Packed RGB frames are copied as they are; other formats go through Qt's converter, which renders
// on the GPU.
QImage imageOf(const QVideoFrame& frame)
{
    if (!frame.isValid())
        return {};
    const QImage::Format format = QVideoFrameFormat::imageFormatFromPixelFormat(frame.pixelFormat());
    if (format == QImage::Format_Invalid)
        return frame.toImage();
    QVideoFrame mapped(frame);
    if (!mapped.map(QVideoFrame::ReadOnly))
        return {};
    // The inner QImage only wraps the mapped memory, so the deep copy must be made before unmap.
    QImage image
        = QImage(mapped.bits(0), mapped.width(), mapped.height(), mapped.bytesPerLine(0), format).copy();
    mapped.unmap();
    return image;
}

} // namespace

void CameraPreviewWidget::presentFrame(const QVideoFrame& frame)
{
    m_image = imageOf(frame);
    update();
}

void CameraPreviewWidget::setMirrored(bool mirrored)
{
    if (mirrored == m_mirrored)
        return;
    m_mirrored = mirrored;
    update();
}

void CameraPreviewWidget::setRotation(double degrees)
{
    if (degrees == m_rotation)
        return;
    m_rotation = degrees;
    update();
}

void CameraPreviewWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    const double W = width();
    const double H = height();
    const double w = m_image.width();
    const double h = m_image.height();
    if (m_image.isNull() || W < 1 || H < 1 || w < 1 || h < 1)
        return;
    const double theta = m_rotation * std::numbers::pi / 180.0;
    const double c = std::abs(std::cos(theta));
    const double s = std::abs(std::sin(theta));
    // Size of the upright box around the turned picture: 1920 by 1080 at 90 degrees needs 1080 by
    // 1920, so a 160 by 90 widget scales by 90 / 1920.
    const double boxWidth = w * c + h * s;
    const double boxHeight = w * s + h * c;
    if (boxWidth <= 0 || boxHeight <= 0)
        return;
    const double scale = std::min(W / boxWidth, H / boxHeight);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(W / 2, H / 2);
    painter.scale(scale, scale);
    painter.rotate(m_rotation);
    // The last transform set acts on the picture first, so the flip comes before the turn.
    if (m_mirrored)
        painter.scale(-1, 1);
    painter.drawImage(QPointF(-w / 2, -h / 2), m_image);
}
