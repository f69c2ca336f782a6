#pragma once

// Finding the picture area of a video with ffmpeg's "cropdetect" filter. The run is asynchronous:
// the process is created in the calling thread, which must run an event loop; its signals, and so
// the callback, arrive there. The callback is called exactly once per call: at once when ffmpeg or
// the file is missing, else when the process failed to start or ended. The process object and its
// two handlers (each with its own copy of the callback) delete themselves after the callback.
// There is no time limit and no cancellation.

#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace FFmpegCommandLine {

using CropCallback = std::function<void(const QRect&)>;

// seconds 0 or less scans the whole file; round is raised to at least 2.
void detectCropAsync(
    const QString& path, CropCallback callback, int32_t limit, int32_t round, double seconds);

QStringList cropDetectArguments(const QString& path, int32_t limit, int32_t round, double seconds);
// The last "crop=w:h:x:y" of ffmpeg's standard error as a rectangle; the null rectangle when there
// is none or its width or height is not positive.
QRect lastCropRect(const QString& text);

} // namespace FFmpegCommandLine
