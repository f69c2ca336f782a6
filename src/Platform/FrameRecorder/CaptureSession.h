#pragma once

// Joins a VideoFrameInput to a MediaRecorder, as QMediaCaptureSession joins
// Qt's inputs and recorder.
//
// Threads: the thread the objects live on (the GUI thread).

#include <QObject>
#include <QPointer>

namespace FrameRecorder {

class MediaRecorder;
class VideoFrameInput;

class CaptureSession : public QObject {
    Q_OBJECT
public:
    explicit CaptureSession(QObject* parent = nullptr);
    ~CaptureSession() override;

    void setVideoFrameInput(VideoFrameInput* input);
    void setRecorder(MediaRecorder* recorder);
    VideoFrameInput* videoFrameInput() const;
    MediaRecorder* recorder() const;

private:
    QPointer<VideoFrameInput> m_input;
    QPointer<MediaRecorder> m_recorder;
};

} // namespace FrameRecorder
