#pragma once

// Writes a video file (no audio) from frames its caller produces, either
// through the recorder path (a MediaRecorder fed by a VideoFrameInput, always
// MPEG-4) or through the direct path (an FFmpegHwVideoEncoder that takes the
// file over). openFile chooses and logs every reason for the choice.
//
// Threads: the GUI thread, except addVideoFrame, which any one producing
// thread may call while the writer is open on the direct path. Waits are
// bounded: 5 s for the probe and the encoder's start, 30 s for the encoder's
// shutdown, 30 s without an accepted frame, 30 s for the recorder to finish
// its file in the destructor.

#include <QImage>
#include <QMediaFormat>
#include <QMediaRecorder>
#include <QObject>
#include <QString>
#include <QVideoFrame>
#include <QVideoFrameFormat>

#include <functional>
#include <memory>

class FFmpegHwVideoEncoder;

namespace FrameRecorder {
class CaptureSession;
class MediaRecorder;
class VideoFrameInput;
}

class QVideoWriter : public QObject {
    Q_OBJECT
public:
    static constexpr int kStallTimeoutMs = 30000;

    explicit QVideoWriter(QObject* parent = nullptr);
    ~QVideoWriter() override;

    // True when frames may now be sent. Blocks for the probe (at most 5 s) and
    // the recorder start. std::system_error propagates when a probe or
    // encoder thread cannot be started.
    bool openFile(const QString& path, int width, int height, QMediaRecorder::Quality quality,
        QMediaFormat::VideoCodec codec, bool directOnly, double fps);
    void close();

    // One rendered frame; timestampUs < 0 lets the writer number the frames.
    bool addFrame(const QImage& image, qint64 timestampUs);
    // Pulls frames until the producer returns false (that last frame is still
    // sent), then finishes the file.
    bool addFrames(std::function<bool(QImage&, qint64&)> producer);
    // A camera frame for the direct path, never waiting: 0 queued, 1 no free
    // encoder frame, 2 refused.
    int addVideoFrame(const QVideoFrame& frame, qint64 timestampUs);

    static bool isDirectPathPixelFormat(QVideoFrameFormat::PixelFormat format);

    QString encoderDescription() const { return m_encoderDescription; }
    // Why the file could not be written, as the encoder or the recorder said ("No space left on
    // device"); empty while nothing failed.
    QString failureText() const { return m_failureText; }
    bool isOpen() const { return m_open; }
    bool isDirect() const { return m_encoder != nullptr; }

private slots:
    void onRecorderError(QMediaRecorder::Error error, const QString& errorString);

private:
    bool addFramesDirect(const std::function<bool(QImage&, qint64&)>& producer);
    bool addFramesRecorder(const std::function<bool(QImage&, qint64&)>& producer);
    bool addFrameDirect(const QImage& image, qint64 timestampUs);
    void endOutput();

    FrameRecorder::VideoFrameInput* m_frameInput = nullptr;
    FrameRecorder::MediaRecorder* m_recorder = nullptr;
    FrameRecorder::CaptureSession* m_captureSession = nullptr;
    std::shared_ptr<FFmpegHwVideoEncoder> m_encoder;
    bool m_hardware = false;
    QString m_encoderDescription;
    bool m_open = false;
    bool m_recorderFailed = false;
    QString m_failureText;
    int m_width = 0;
    int m_height = 0;
    double m_fps = 0.0;
    qint64 m_frameIndex = 0;
};
