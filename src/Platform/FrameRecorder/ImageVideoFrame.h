#pragma once

// A QVideoFrame holding a copy of an image's pixels, in place of the
// QVideoFrame(QImage) constructor that Qt 6.4 lacks.

#include <QImage>
#include <QVideoFrame>

#include <cstdint>
#include <vector>

namespace FrameRecorder {

// Format_BGRA8888 (from ARGB32) or Format_BGRX8888 (from every other format,
// converted to RGB32 first); a null frame for a null image.
QVideoFrame videoFrameFromImage(const QImage& image);

// The pixels of a frame as tightly packed BGRA rows of width x 4 bytes; empty
// when the frame cannot be mapped or converted.
std::vector<uint8_t> bgraPixels(const QVideoFrame& frame);

} // namespace FrameRecorder
