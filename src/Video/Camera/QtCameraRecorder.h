#pragma once

// The one camera of the application: opens the camera the settings name,
// feeds its frames to a video sink for the live preview, and records camera
// takes (video only) beside the audio, through the video writer's direct
// FFmpeg path when it accepts the take, else through QMediaRecorder.
//
// Threads: every operation runs on the GUI thread, the thread the recorder
// lives on; an open from another thread is refused. onDirectFrame runs on the
// camera's delivery thread and holds the mutex for the whole frame; the writer
// is installed and taken out under the same mutex. stopRecording may run a
// nested event loop for up to 30 s while QMediaRecorder finishes its file;
// meanwhile isStopping() is true and the other operations refuse to act.

#include "Video/Camera/CameraFormatChoice.h"

#include <QCameraDevice>
#include <QMetaObject>
#include <QObject>
#include <QSize>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

class CameraSystem;
class QCamera;
class QMediaCaptureSession;
class QMediaRecorder;
class QVideoFrame;
class QVideoSink;
class QVideoWriter;

class QtCameraRecorder : public QObject {
    Q_OBJECT
public:
    static constexpr int kStopTimeoutMs = 30000;

    // system null: the machine's own cameras.
    explicit QtCameraRecorder(QObject* parent = nullptr, std::shared_ptr<CameraSystem> system = nullptr);
    ~QtCameraRecorder() override;

    bool openCamera(const QString& cameraName, int width, int height, QCameraDevice* openedDevice, double frameRate);
    bool ensureCameraOpen(const QString& cameraName, int width, int height, double frameRate);
    bool startRecording(const QString& outputPath, const QString& cameraName, int width, int height,
        const QString& referenceAudioInput, double frameRate);
    // The take's file (empty when no take ran).
    QString stopRecording(bool keepCamera);
    void releaseCamera();

    bool isRecording() const;
    bool isPreviewing() const;
    // stopRecording is waiting for QMediaRecorder to finish the file.
    bool isStopping() const { return m_stopping; }
    QCameraDevice cameraDevice() const;
    QVideoSink* videoSink() { return m_videoSink; }
    QString lastError() const { return m_lastError; }

    // Direct-take totals.
    int64_t framesEncoded() const;
    int64_t framesDropped() const;
    int64_t framesRejected() const;

private:
    void releaseTake();
    void closeCamera();
    bool startDirectTake(const QString& outputPath, const QCameraDevice& device, QSize cameraSize, double rate);
    void onDirectFrame(const QVideoFrame& frame);
    bool onOwnThread() const;

    QCamera* m_camera = nullptr;
    QMediaCaptureSession* m_captureSession = nullptr;
    QMediaRecorder* m_mediaRecorder = nullptr;
    QVideoSink* m_videoSink = nullptr;
    QString m_outputPath;
    QString m_lastError;
    CameraIdentity m_identity;
    QVideoWriter* m_writer = nullptr;
    mutable std::mutex m_mutex;
    std::atomic<bool> m_directTake { false };
    QMetaObject::Connection m_frameConnection;
    int64_t m_firstFrameTime = -1;
    int64_t m_framesEncoded = 0;
    int64_t m_framesDropped = 0;
    int64_t m_framesRejected = 0;
    std::shared_ptr<CameraSystem> m_system;
    bool m_stopping = false;
};
