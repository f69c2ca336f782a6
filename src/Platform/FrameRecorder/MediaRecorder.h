#pragma once

// Records the frames of a CaptureSession's VideoFrameInput into a video file
// through FFmpeg, with QMediaRecorder's settings, states, errors and signals;
// it stands in for the QMediaRecorder plus QVideoFrameInput pair that Qt 6.4
// cannot offer. record() opens the file at once; the encoder's thread reports
// back through queued calls, so states change while events are processed.
//
// Threads: the thread the object lives on (the GUI thread). The destructor
// waits at most kFinishTimeoutMs for the file to be finished.

#include <QMediaFormat>
#include <QMediaRecorder>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QUrl>
#include <QVideoFrame>

#include <memory>

namespace FrameRecorder {

class CaptureSession;
class FrameEncoder;

class MediaRecorder : public QObject {
    Q_OBJECT
public:
    static constexpr int kFinishTimeoutMs = 30000;

    explicit MediaRecorder(QObject* parent = nullptr);
    ~MediaRecorder() override;

    void setMediaFormat(const QMediaFormat& format) { m_format = format; }
    QMediaFormat mediaFormat() const { return m_format; }
    void setVideoResolution(const QSize& size) { m_resolution = size; }
    void setVideoResolution(int width, int height) { m_resolution = QSize(width, height); }
    QSize videoResolution() const { return m_resolution; }
    void setVideoFrameRate(qreal rate) { m_frameRate = rate; }
    qreal videoFrameRate() const { return m_frameRate; }
    void setQuality(QMediaRecorder::Quality quality) { m_quality = quality; }
    QMediaRecorder::Quality quality() const { return m_quality; }
    void setOutputLocation(const QUrl& location) { m_location = location; }
    QUrl outputLocation() const { return m_location; }
    QUrl actualLocation() const { return m_actualLocation; }

    QMediaRecorder::RecorderState recorderState() const { return m_state; }
    QMediaRecorder::Error error() const { return m_error; }
    QString errorString() const { return m_errorString; }
    CaptureSession* captureSession() const;

public slots:
    void record();
    void stop();

signals:
    void recorderStateChanged(QMediaRecorder::RecorderState state);
    void errorOccurred(QMediaRecorder::Error error, const QString& errorString);
    void actualLocationChanged(const QUrl& location);
    // Internal: emitted on the encoder thread, delivered queued on the recorder's.
    void encoderEvent(int event, int error, const QString& text, int generation);

private:
    void onEncoderEvent(int event, int error, const QString& text, int generation);
    friend class CaptureSession;
    friend class VideoFrameInput;

    bool offer(const QVideoFrame& frame);
    void fail(QMediaRecorder::Error error, const QString& text);
    void setState(QMediaRecorder::RecorderState state);
    void encoderReady();
    void encoderFinished();
    void releaseEncoder(int timeoutMs);

    QPointer<CaptureSession> m_session;
    std::shared_ptr<FrameEncoder> m_encoder;
    QMediaFormat m_format;
    QSize m_resolution;
    qreal m_frameRate = 0;
    QMediaRecorder::Quality m_quality = QMediaRecorder::NormalQuality;
    QUrl m_location;
    QUrl m_actualLocation;
    QMediaRecorder::RecorderState m_state = QMediaRecorder::StoppedState;
    QMediaRecorder::Error m_error = QMediaRecorder::NoError;
    QString m_errorString;
    bool m_stopping = false;
    int m_generation = 0; // of the current encoder; stale queued reports are ignored
};

} // namespace FrameRecorder
