#pragma once

// Single still pictures of a video file: the frame shown at a time, optionally
// cropped, mirrored and rotated.
//
// Threads: one thread at a time; owns its frame source (and so its decoder).

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>

class VideoFrameSource;

class VideoFrameGrabber {
public:
    VideoFrameGrabber();
    ~VideoFrameGrabber();
    VideoFrameGrabber(const VideoFrameGrabber&) = delete;
    VideoFrameGrabber& operator=(const VideoFrameGrabber&) = delete;

    // seekable: the decoder stays alive at the end and serves seeks; otherwise
    // the file is read once from its start.
    bool open(const QString& path, bool seekable);
    QSize frameSize() const { return m_frameSize; }
    bool isSeekable() const { return m_seekable; }

    // The rotation is in degrees, any value (the video view turns by tenths of a degree).
    // Seekable grabbers only; a null image otherwise.
    QImage frameAtTime(const QRect& crop, bool mirror, double seconds, double rotationDegrees);
    // Grabbers opened without seeking only.
    QImage frameAtTimeSequential(const QRect& crop, bool mirror, double seconds, double rotationDegrees);

    static QImage transformImage(const QImage& image, const QRect& crop, bool mirror, double rotationDegrees);

private:
    std::unique_ptr<VideoFrameSource> m_source;
    QSize m_frameSize;
    bool m_seekable = false;
};
