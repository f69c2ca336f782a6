#pragma once

// Source of video frames for a MediaRecorder in a CaptureSession, in place of
// Qt 6.8's QVideoFrameInput: a frame is taken only when the recorder's encoder
// is ready for one, which readyToSendVideoFrame announces.
//
// Threads: the thread the object lives on (the GUI thread).

#include <QObject>
#include <QPointer>
#include <QVideoFrame>

namespace FrameRecorder {

class CaptureSession;

class VideoFrameInput : public QObject {
    Q_OBJECT
public:
    explicit VideoFrameInput(QObject* parent = nullptr);
    ~VideoFrameInput() override;

    // False when no recording recorder is attached or its encoder is busy.
    bool sendVideoFrame(const QVideoFrame& frame);
    CaptureSession* captureSession() const;

signals:
    void readyToSendVideoFrame();

private:
    friend class CaptureSession;
    friend class MediaRecorder;
    QPointer<CaptureSession> m_session;
};

} // namespace FrameRecorder
