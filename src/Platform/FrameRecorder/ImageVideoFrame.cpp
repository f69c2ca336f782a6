/*
 * Copies pixels between QImage, QVideoFrame and plain byte buffers, always at four bytes per
 * pixel. Frames that are already BGRA or BGRX are copied straight from mapped memory; others take
 * a detour through QImage.
 */
#include "Platform/FrameRecorder/ImageVideoFrame.h"

#include <cstring>

namespace FrameRecorder {

QVideoFrame videoFrameFromImage(const QImage& image)
{
    if (image.isNull())
        return {};
    // Only plain ARGB32 keeps its alpha; a premultiplied image is converted to RGB32 like the
    // rest.
    const bool alpha = image.format() == QImage::Format_ARGB32;
    const QImage rgb = alpha || image.format() == QImage::Format_RGB32
        ? image
        : image.convertToFormat(QImage::Format_RGB32);
    QVideoFrame frame(QVideoFrameFormat(
        rgb.size(), alpha ? QVideoFrameFormat::Format_BGRA8888 : QVideoFrameFormat::Format_BGRX8888));
    if (!frame.map(QVideoFrame::WriteOnly))
        return {};
    const int rowBytes = rgb.width() * 4;
    // Copied row by row, since the frame's lines may be longer than width x 4 bytes.
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(frame.bits(0) + static_cast<qsizetype>(y) * frame.bytesPerLine(0), rgb.constScanLine(y), rowBytes);
    frame.unmap();
    return frame;
}

std::vector<uint8_t> bgraPixels(const QVideoFrame& source)
{
    // map is not const, so it is called on a copy, which shares the source's buffer.
    QVideoFrame frame(source);
    const int width = frame.width();
    const int height = frame.height();
    if (width < 1 || height < 1)
        return {};
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> pixels(rowBytes * height);
    const auto format = frame.pixelFormat();
    if (format == QVideoFrameFormat::Format_BGRA8888 || format == QVideoFrameFormat::Format_BGRX8888) {
        if (!frame.map(QVideoFrame::ReadOnly))
            return {};
        for (int y = 0; y < height; ++y)
            std::memcpy(pixels.data() + rowBytes * y, frame.bits(0) + static_cast<qsizetype>(y) * frame.bytesPerLine(0),
                rowBytes);
        frame.unmap();
        return pixels;
    }
    const QImage image = frame.toImage().convertToFormat(QImage::Format_RGB32);
    // The buffer was sized from the frame, so an image of another size would be read past its end
    // or leave rows unfilled.
    if (image.isNull() || image.width() != width || image.height() != height)
        return {};
    for (int y = 0; y < height; ++y)
        std::memcpy(pixels.data() + rowBytes * y, image.constScanLine(y), rowBytes);
    return pixels;
}

} // namespace FrameRecorder
