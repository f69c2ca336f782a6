#pragma once

#include "Core/Frames/FrameRange.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>

class MediaProgressListener;
class ViewVideoDocument;
namespace Options {
class ImageExportOptions;
}

// Turns what the main window shows of the active document into an MP4: the playback cursor is
// walked through the export range, the selected area captured once per output frame and
// encoded, then the audible mix of the range rendered and muxed in. Picture and sound run at
// the playback speed. Temporary files (".videoonly.mp4", ".audio.wav") lie beside the target and
// go on every path; a cancel or failure leaves an existing target as it was.
// Threads: main thread only; returns when the file is finished. Made on the caller's stack;
// nothing is owned.
class ViewVideoExporter {
public:
    ViewVideoExporter(ViewVideoDocument* document, Options::ImageExportOptions* options);

    // True when the target was written with picture and sound. Without a listener the export
    // reports nothing and cannot be cancelled.
    bool exportVideo(const QString& path, MediaProgressListener* listener);

    // The frame of outputSize for a captured picture: the picture itself at that size, else
    // letterboxed on black.
    static QImage fitFrame(const QImage& picture, const QSize& outputSize);
    // Output frames for a source duration: at least 1.
    static int32_t frameCount(double durationSec, double speed, double fps);

private:
    QImage captureFrame(int32_t index);
    bool produceFrame(QImage& image, qint64& timestamp, MediaProgressListener* listener);
    void restoreViewState();

    ViewVideoDocument* m_document;
    Options::ImageExportOptions* m_options;

    int32_t m_end = 0;
    double m_startSec = 0.0;
    double m_speed = 1.0;
    double m_fps = 30.0;
    int32_t m_totalFrames = 1;
    int32_t m_savedCursor = 0;
    QImage m_firstFrame;
    QSize m_outputSize;
    bool m_cancelled = false;
    int32_t m_produced = 0;
    int m_lastPercent = -1;
};
