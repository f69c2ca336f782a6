/*
 * Keeps one capture session and one video sink for the object's life and swaps cameras and take
 * back ends in and out of them. A take first reuses or reopens the camera, then tries the direct
 * path, where sink frames go to a QVideoWriter on the delivery thread, and falls back to
 * QMediaRecorder if that path declines. stopRecording copies the path before releaseTake or
 * closeCamera clears it. The writer pointer, frame counters and first-frame time are shared
 * between threads under m_mutex, while m_stopping shuts out re-entrant calls during the nested
 * event loop.
 */
#include "Video/Camera/QtCameraRecorder.h"

#include "Core/Log/Logger.h"
#include "Settings/Video/QtMultimediaBackEnd.h"
#include "Video/Camera/QtCameraSystem.h"
#include "Video/Writer/QVideoWriter.h"
#include "Video/Writer/QtMultimediaDiagnostics.h"

#include <QCamera>
#include <QCameraFormat>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMediaCaptureSession>
#include <QMediaFormat>
#include <QMediaRecorder>
#include <QMetaEnum>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include <exception>

namespace {

// Six significant digits without trailing zeros: 30.0 gives 30 and 29.97003 gives 29.97.
QString rateText(double rate)
{
    return QString::number(rate, 'g', 6);
}

} // namespace

QtCameraRecorder::QtCameraRecorder(QObject* parent, std::shared_ptr<CameraSystem> system)
    : QObject(parent)
    , m_system(system ? std::move(system) : std::make_shared<QtCameraSystem>())
{
    QtMultimediaBackEnd::start();
    m_captureSession = new QMediaCaptureSession(this);
    m_videoSink = new QVideoSink(this);
    m_captureSession->setVideoSink(m_videoSink);
    // Built without a parent on a worker thread, the recorder moves to the application's thread
    // and takes the session and sink along, since they are its children. Qt cannot move an object
    // that has a parent, so with one it stays where it was made.
    const QCoreApplication* app = QCoreApplication::instance();
    if (!parent && app && app->thread() != thread())
        moveToThread(app->thread());
}

QtCameraRecorder::~QtCameraRecorder()
{
    // Finishes a running take so that its file is closed before the members go. Without a take
    // this returns early, and a camera open for the preview is then deleted as a child by the
    // QObject destructor.
    stopRecording(false);
    releaseTake();
}

bool QtCameraRecorder::onOwnThread() const
{
    return QThread::currentThread() == thread();
}

int64_t QtCameraRecorder::framesEncoded() const
{
    // The delivery thread holds this mutex for a whole frame, so a getter can wait for one
    // addVideoFrame call. The totals stay readable after a take, until the next direct take sets
    // them to zero.
    std::lock_guard lock(m_mutex);
    return m_framesEncoded;
}

int64_t QtCameraRecorder::framesDropped() const
{
    std::lock_guard lock(m_mutex);
    return m_framesDropped;
}

int64_t QtCameraRecorder::framesRejected() const
{
    std::lock_guard lock(m_mutex);
    return m_framesRejected;
}

// Thread, permission and presence are checked in that order, and the QCamera is made only after
// all three pass, so an early refusal leaves m_camera as it was. The caller closes any open camera
// first, as ensureCameraOpen and startRecording do, because m_camera is simply assigned here. The
// reason for a failure is left in m_lastError.
bool QtCameraRecorder::openCamera(
    const QString& cameraName, int width, int height, QCameraDevice* openedDevice, double frameRate)
{
    if (!onOwnThread()) {
        // QCamera and QMediaRecorder become children of the recorder: they
        // cannot be made on another thread.
        const QCoreApplication* app = QCoreApplication::instance();
        logErrorQString(QStringLiteral("CameraRecorder::openCamera called on thread %1, but this recorder lives on %2 "
                                       "- the camera and recorder cannot be parented across threads")
                            .arg(QString::number(reinterpret_cast<quintptr>(QThread::currentThreadId()), 16),
                                app && app->thread() == thread() ? QStringLiteral("the GUI thread")
                                                                 : QStringLiteral("another thread")));
        m_lastError = QStringLiteral("the camera can only be opened on the thread the recorder lives on");
        return false;
    }
    forwardQtMultimediaDiagnostics();

    switch (m_system->cameraPermission()) {
    case AVFoundation::AuthorizationStatus::NotDetermined:
        // The request returns before the user has answered, so this open fails in any case; a
        // later one can succeed once permission is there.
        m_system->requestCameraPermission();
        m_lastError = QStringLiteral("camera permission has not been granted yet");
        logWarningText("CameraRecorder: camera permission not yet granted; camera not started");
        return false;
    case AVFoundation::AuthorizationStatus::Denied:
    case AVFoundation::AuthorizationStatus::Restricted:
        m_lastError = QStringLiteral("camera access is denied for this application");
        logErrorText("CameraRecorder: camera permission denied; camera not started");
        return false;
    case AVFoundation::AuthorizationStatus::Authorized:
        break;
    }

    const QList<CameraInput> inputs = m_system->videoInputs();
    // Points into inputs, so that list must stay alive and unchanged until found->formats has been
    // used below. Of two cameras with the same name, the first listed is taken.
    const CameraInput* found = nullptr;
    for (const CameraInput& input : inputs) {
        if (input.description == cameraName) {
            found = &input;
            break;
        }
    }
    if (!found) {
        m_lastError = cameraName.isEmpty() ? QStringLiteral("no camera is selected")
                                           : QStringLiteral("the selected camera '%1' is not connected").arg(cameraName);
        QStringList present;
        for (const CameraInput& input : inputs)
            present << input.description;
        logErrorQString(QStringLiteral("CameraRecorder: %1 (%2)")
                            .arg(m_lastError,
                                present.isEmpty() ? QStringLiteral("no video input device is present")
                                                  : QStringLiteral("present: %1").arg(present.join(QStringLiteral(", ")))));
        return false;
    }

    const QCameraDevice device = found->device;
    m_camera = new QCamera(device, this);
    connect(m_camera, &QCamera::errorOccurred, this, [](QCamera::Error error, const QString& message) {
        logErrorQString(
            QStringLiteral("CameraRecorder camera error (%1): %2").arg(static_cast<int>(error)).arg(message));
    });
    connect(m_camera, &QCamera::activeChanged, this, [](bool active) {
        logMessageQString(QStringLiteral("CameraRecorder camera active: %1")
                              .arg(active ? QStringLiteral("true") : QStringLiteral("false")));
    });

    // A width or height below 1 means no wish about the size: the camera keeps its default format
    // and no warning is logged.
    if (width >= 1 && height >= 1) {
        const QList<QCameraFormat> formats = device.videoFormats();
        // The index refers to found->formats, which follows the order of the device's
        // videoFormats, so it is applied to formats as well. The bound check below covers a
        // CameraSystem whose list is longer than the device's own.
        const int chosen = chooseCameraFormat(found->formats, width, height);
        if (chosen >= 0) {
            if (chosen < formats.size())
                m_camera->setCameraFormat(formats[chosen]);
        } else {
            logWarningQString(QStringLiteral("CameraRecorder: camera '%1' offers no %2x%3 format; it runs in its "
                                             "default format")
                                  .arg(cameraName)
                                  .arg(width)
                                  .arg(height));
        }
    }

    m_captureSession->setCamera(m_camera);
    m_camera->setActive(true);

    // Only the state right after setActive is judged. A camera that fails later still matches
    // m_identity, which is why startRecording tests both conditions again before it reuses one.
    if (m_camera->isActive() && m_camera->error() == QCamera::NoError) {
        // Holds what was asked for, not the format that was set. The same request therefore
        // matches again even when the camera runs in its default format.
        m_identity = { cameraName, width, height, frameRate };
        if (openedDevice)
            *openedDevice = device;
        return true;
    }
    // The error text is copied while the camera still exists; it is deleted a few lines below.
    const QString reason = m_camera->errorString().isEmpty() ? QStringLiteral("the device did not activate")
                                                             : m_camera->errorString();
    m_lastError = QStringLiteral("the camera '%1' could not be started: %2").arg(cameraName, reason);
    logErrorQString(QStringLiteral("CameraRecorder: %1 - it is probably in use by another application, or was "
                                   "disconnected after it was listed")
                        .arg(m_lastError));
    // The session lets go of the camera before the delete, so it is not left with a pointer to a
    // destroyed object.
    m_captureSession->setCamera(nullptr);
    delete m_camera;
    m_camera = nullptr;
    return false;
}

bool QtCameraRecorder::ensureCameraOpen(const QString& cameraName, int width, int height, double frameRate)
{
    // This test comes before the one for a running take: during a 1280x720 take, asking for the
    // same camera, size and rate gives true, while asking for 640x480 gives false and leaves the
    // take alone.
    if (m_camera && sameCameraIdentity(m_identity, { cameraName, width, height, frameRate }))
        return true;
    if (isRecording() || m_stopping)
        return false;
    releaseCamera();
    return openCamera(cameraName, width, height, nullptr, frameRate);
}

void QtCameraRecorder::closeCamera()
{
    // The take goes first, because its writer or recorder is fed by this camera. There is no check
    // for a running take here, unlike in releaseCamera, so call this only where ending the take is
    // intended.
    releaseTake();
    m_captureSession->setCamera(nullptr);
    delete m_camera;
    m_camera = nullptr;
    m_identity = {};
}

void QtCameraRecorder::releaseCamera()
{
    // During a take, or while its file is being finished, the call does nothing and reports
    // nothing; the camera stays with the take.
    if (isRecording() || m_stopping)
        return;
    closeCamera();
}

bool QtCameraRecorder::isRecording() const
{
    // A direct take has no QMediaRecorder to ask, so a flag stands for it: startDirectTake sets it
    // and releaseTake clears it. A paused QMediaRecorder does not count as recording.
    return m_directTake || (m_mediaRecorder && m_mediaRecorder->recorderState() == QMediaRecorder::RecordingState);
}

bool QtCameraRecorder::isPreviewing() const
{
    return m_camera && !m_directTake
        && (!m_mediaRecorder || m_mediaRecorder->recorderState() != QMediaRecorder::RecordingState);
}

QCameraDevice QtCameraRecorder::cameraDevice() const
{
    return m_camera ? m_camera->cameraDevice() : QCameraDevice();
}

bool QtCameraRecorder::startRecording(const QString& outputPath, const QString& cameraName, int width, int height,
    const QString& referenceAudioInput, double frameRate)
{
    Q_UNUSED(referenceAudioInput); // takes record no sound
    // Emptied so that the check after record() can tell a message stored by this take's error
    // handler from one left by an earlier call.
    m_lastError.clear();
    // Reached when an event handled by the nested loop in stopRecording calls back into the
    // recorder. Going on would delete the QMediaRecorder that loop is waiting for.
    if (m_stopping) {
        m_lastError = QStringLiteral("the previous take is still being finished");
        return false;
    }

    QCameraDevice device;
    bool reuse = false;
    // Name, size and rate must all match: with a preview opened for 30 fps, a take at 60 fps goes
    // through the reopening below.
    if (m_camera && sameCameraIdentity(m_identity, { cameraName, width, height, frameRate })) {
        if (m_camera->isActive() && m_camera->error() == QCamera::NoError) {
            // Clears what an earlier take left attached, while the camera keeps running for the
            // new one.
            releaseTake();
            device = m_camera->cameraDevice();
            logMessageText("CameraRecorder: taking over the camera the live preview already has open");
            reuse = true;
        } else {
            logWarningQString(QStringLiteral("CameraRecorder: the live preview's camera is no longer delivering (%1); "
                                             "reopening it for the take")
                                  .arg(m_camera->errorString().isEmpty() ? QStringLiteral("inactive")
                                                                         : m_camera->errorString()));
        }
    }
    if (!reuse) {
        // closeCamera, not releaseCamera: a take that is still attached must be cleared here and
        // not block the reopening. It also removes a camera that matched but no longer delivers.
        closeCamera();
        if (!openCamera(cameraName, width, height, &device, frameRate))
            return false;
    }

    const QCameraFormat cameraFormat = m_camera->cameraFormat();
    const QSize cameraSize = cameraFormat.isNull() ? QSize(-1, -1) : cameraFormat.resolution();
    // The caller's rate wins, then the format's maximum, then 30. With frameRate 0, a format
    // stating 60 gives 60 and one stating 0 gives 30. A null format leaves the size at -1x-1,
    // which startDirectTake turns down, so that take goes to QMediaRecorder.
    double rate = frameRate;
    bool assumedRate = false;
    if (rate <= 0) {
        rate = cameraFormat.isNull() ? 0.0 : cameraFormat.maxFrameRate();
        if (rate <= 0 && !cameraFormat.isNull()) {
            logWarningQString(QStringLiteral("CameraRecorder: camera '%1' states no frame rate for its %2x%3 format "
                                             "(the driver publishes none); the take assumes %4 fps")
                                  .arg(device.description())
                                  .arg(cameraSize.width())
                                  .arg(cameraSize.height())
                                  .arg(QString::number(30.0, 'g')));
            rate = 30.0;
            // The assumed 30 reaches only the direct path. The QMediaRecorder settings below go by
            // frameRate as it was passed, so the flag is kept for the extra warning there.
            assumedRate = true;
        }
    }

    if (startDirectTake(outputPath, device, cameraSize, rate))
        return true;

    m_mediaRecorder = new QMediaRecorder(this);
    connect(m_mediaRecorder, &QMediaRecorder::errorOccurred, this,
        [this](QMediaRecorder::Error error, const QString& message) {
            m_lastError = message;
            logErrorQString(
                QStringLiteral("CameraRecorder: recorder error (%1): %2").arg(static_cast<int>(error)).arg(message));
        });
    // The lambda captures this pointer by value. The connection ends when the recorder is
    // destroyed, so the lambda does not run with a stale pointer even after the member has
    // changed.
    QMediaRecorder* recorder = m_mediaRecorder;
    connect(m_mediaRecorder, &QMediaRecorder::recorderStateChanged, this,
        [recorder](QMediaRecorder::RecorderState state) {
            if (state != QMediaRecorder::RecordingState)
                return;
            const QMediaFormat::VideoCodec codec = recorder->mediaFormat().videoCodec();
            const char* key = QMetaEnum::fromType<QMediaFormat::VideoCodec>().valueToKey(static_cast<int>(codec));
            // valueToKey returns null for a value the enum does not name, and Unspecified would be
            // printed as if it were a codec; both are put into words instead.
            const QString codecName = codec == QMediaFormat::VideoCodec::Unspecified || !key
                ? QStringLiteral("an unnamed codec")
                : QString::fromLatin1(key);
            logMessageQString(QStringLiteral("CameraRecorder: recording to '%1' - requested %2, %3x%4 @ %5 fps. The "
                                             "encoder that actually opened is named in the [Qt:qt.multimedia*] lines "
                                             "above, not here.")
                                  .arg(recorder->actualLocation().toLocalFile(), codecName)
                                  .arg(recorder->videoResolution().width())
                                  .arg(recorder->videoResolution().height())
                                  .arg(rateText(recorder->videoFrameRate())));
        });

    QMediaFormat format(QMediaFormat::MPEG4);
    format.setVideoCodec(QMediaFormat::VideoCodec::H264);
    format.setAudioCodec(QMediaFormat::AudioCodec::AAC);
    m_mediaRecorder->setMediaFormat(format);
    // A size below 1 or a rate of 0 is not passed on, which leaves that choice to QMediaRecorder.
    if (width >= 1 && height >= 1)
        m_mediaRecorder->setVideoResolution(width, height);
    if (frameRate > 0)
        m_mediaRecorder->setVideoFrameRate(frameRate);
    m_mediaRecorder->setQuality(QMediaRecorder::HighQuality);
    m_mediaRecorder->setOutputLocation(QUrl::fromLocalFile(outputPath));
    m_captureSession->setCamera(m_camera);
    m_captureSession->setRecorder(m_mediaRecorder);

    const QString delivering = cameraFormat.isNull()
        ? QStringLiteral("its default format")
        : QStringLiteral("%1x%2 @ %3 fps")
              .arg(cameraFormat.resolution().width())
              .arg(cameraFormat.resolution().height())
              .arg(rateText(cameraFormat.maxFrameRate()));
    logMessageQString(QStringLiteral("CameraRecorder: starting a QMediaRecorder take (NOT QVideoWriter's direct FFmpeg "
                                     "path) - camera '%1' delivering %2, encoding H264/MPEG4 at %3, %4, "
                                     "quality=HighQuality, reference audio %5.")
                          .arg(device.description(), delivering,
                              width >= 1 && height >= 1 ? QStringLiteral("%1x%2").arg(width).arg(height)
                                                        : QStringLiteral("the camera's size"),
                              frameRate > 0 ? QStringLiteral("%1 fps").arg(rateText(frameRate))
                                            : QStringLiteral("the camera's rate"),
                              QStringLiteral("off")));
    if (assumedRate)
        logWarningText("CameraRecorder: the camera's format carries no frame rate, so the Qt backend is about to log "
                       "\"Invalid frameRate 0\" and encode at its own default rate; that line is expected here");

    m_camera->setActive(true);
    m_mediaRecorder->record();
    // The start is judged by the state right after record(). The path is stored only on success,
    // so a take that did not start leaves none for stopRecording to return.
    if (m_mediaRecorder->recorderState() == QMediaRecorder::RecordingState) {
        m_outputPath = outputPath;
        return true;
    }
    // The error handler may already have run during record(). Its message is kept; errorString and
    // then a fixed text are used only when it left none.
    if (m_lastError.isEmpty())
        m_lastError = m_mediaRecorder->errorString().isEmpty() ? QStringLiteral("the recorder did not start")
                                                               : m_mediaRecorder->errorString();
    logErrorQString(QStringLiteral("CameraRecorder: the take did not start - %1. Nothing is recorded; the camera is "
                                   "left as it was for the caller to decide about")
                        .arg(m_lastError));
    releaseTake();
    return false;
}

// Every refusal returns before the first member is written, so after false the caller can go on to
// QMediaRecorder with the same camera. Once the writer is installed, the function goes on to
// return true.
bool QtCameraRecorder::startDirectTake(
    const QString& outputPath, const QCameraDevice& device, QSize cameraSize, double rate)
{
    if (cameraSize.width() < 1 || cameraSize.height() < 1 || rate <= 0)
        return false;
    const QCameraFormat format = m_camera->cameraFormat();
    if (!format.isNull() && !QVideoWriter::isDirectPathPixelFormat(format.pixelFormat())) {
        logMessageQString(QStringLiteral("CameraRecorder: the camera delivers %1, which the direct FFmpeg path does not "
                                         "read - this take stays on QMediaRecorder.")
                              .arg(QVideoFrameFormat::pixelFormatToString(format.pixelFormat())));
        return false;
    }

    // The unique_ptr owns the writer until openFile has succeeded, so a refused or throwing open
    // destroys it on return. After release() the raw member owns it, and releaseTake deletes it.
    auto writer = std::make_unique<QVideoWriter>();
    bool opened = false;
    try {
        opened = writer->openFile(outputPath, cameraSize.width(), cameraSize.height(), QMediaRecorder::HighQuality,
            QMediaFormat::VideoCodec::H264, true, rate);
    } catch (const std::exception& e) {
        // A probe or encoder thread that cannot start: the take goes to QMediaRecorder.
        logErrorQString(QStringLiteral("CameraRecorder: the direct FFmpeg path could not start: %1")
                            .arg(QString::fromLocal8Bit(e.what())));
    }
    if (!opened)
        return false;

    const QString description = writer->encoderDescription();
    {
        // Writer, counters and base time change in one locked step, so a frame finds either no new
        // writer or a new one with fresh counters. The -1 means no base yet; the first frame with
        // a start time replaces it.
        std::lock_guard lock(m_mutex);
        m_firstFrameTime = -1;
        m_framesEncoded = m_framesDropped = m_framesRejected = 0;
        delete m_writer;
        m_writer = writer.release();
    }
    m_directTake = true;
    // The direct connection runs onDirectFrame on the thread that emits the signal. An automatic
    // one would queue frames from another thread to the GUI thread, where they would wait whenever
    // it is busy. The writer is installed before this, so the first frame already finds it.
    m_frameConnection = connect(
        m_videoSink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) { onDirectFrame(frame); },
        Qt::DirectConnection);
    m_captureSession->setCamera(m_camera);
    m_camera->setActive(true);
    m_outputPath = outputPath;
    logMessageQString(QStringLiteral("CameraRecorder: starting a take on QVideoWriter's DIRECT FFmpeg path - camera "
                                     "'%1', %2x%3 @ %4 fps, %5. QMediaRecorder is not involved, so this take is not "
                                     "subject to its Constrained Baseline default and the stream is tagged BT.709.")
                          .arg(device.description())
                          .arg(cameraSize.width())
                          .arg(cameraSize.height())
                          .arg(rateText(rate),
                              description.isEmpty() ? QStringLiteral("hardware encoder") : description));
    return true;
}

void QtCameraRecorder::onDirectFrame(const QVideoFrame& frame)
{
    // Runs on the camera's delivery thread: nothing may escape from here.
    try {
        std::lock_guard lock(m_mutex);
        // Null once releaseTake has taken the writer out: a frame that was waiting for the mutex
        // at that moment is ignored.
        if (!m_writer)
            return;
        const int64_t timestamp = directFrameTimestamp(frame.startTime(), m_firstFrameTime);
        const int r = m_writer->addVideoFrame(frame, timestamp);
        // 0 counts as encoded, 1 as dropped and every other result as rejected, so each frame that
        // gets a result adds to exactly one total.
        if (r == 0) {
            ++m_framesEncoded;
        } else if (r == 1) {
            ++m_framesDropped;
        } else if (++m_framesRejected == 1) {
            // The counter passes 1 once in a take, so 300 rejected frames give one line here and a
            // total of 300 at the end.
            logErrorQString(QStringLiteral("CameraRecorder: the hardware encoder rejected a %1x%2 %3 frame - the take "
                                           "continues without it, and the totals are reported when it stops. If EVERY "
                                           "frame is rejected, this size or format is not what the encoder was opened "
                                           "for.")
                                .arg(frame.width())
                                .arg(frame.height())
                                .arg(QVideoFrameFormat::pixelFormatToString(frame.pixelFormat())));
        }
    } catch (const std::exception& e) {
        // The lock was taken inside the try block, so unwinding has already released the mutex
        // when this is logged.
        logErrorQString(QStringLiteral("CameraRecorder: a camera frame failed: %1").arg(QString::fromLocal8Bit(e.what())));
    }
}

QString QtCameraRecorder::stopRecording(bool keepCamera)
{
    // A call made from within the nested loop below gets an empty path; the outer call finishes
    // the take and returns its file.
    if (m_stopping)
        return {};
    if (m_directTake) {
        if (!keepCamera && m_camera)
            m_camera->setActive(false);
        // Copied because releaseTake clears the member, and closeCamera calls releaseTake.
        const QString path = m_outputPath;
        int64_t encoded, dropped, rejected;
        {
            // The delivery thread may still be counting, so the three totals are read together
            // under the mutex.
            std::lock_guard lock(m_mutex);
            encoded = m_framesEncoded;
            dropped = m_framesDropped;
            rejected = m_framesRejected;
        }
        if (keepCamera)
            releaseTake();
        else
            closeCamera();
        logMessageQString(QStringLiteral("CameraRecorder: take finished on the direct FFmpeg path - %1 frames encoded, "
                                         "%2 dropped (the encoder was behind), %3 rejected.")
                              .arg(encoded)
                              .arg(dropped)
                              .arg(rejected));
        return path;
    }
    if (!m_mediaRecorder)
        return {};

    if (m_mediaRecorder->recorderState() != QMediaRecorder::StoppedState) {
        // Must be set before exec() and cleared after it. The loop handles GUI events, and one of
        // them could otherwise start a take or release the camera, deleting the recorder in the
        // middle of the wait.
        m_stopping = true;
        QEventLoop loop;
        bool timedOut = false;
        QTimer timer;
        timer.setSingleShot(true);
        const auto stateConnection = connect(m_mediaRecorder, &QMediaRecorder::recorderStateChanged, &loop,
            [&loop](QMediaRecorder::RecorderState state) {
                if (state == QMediaRecorder::StoppedState)
                    loop.quit();
            });
        // An error ends the wait too. timedOut then stays false, so m_lastError keeps the message
        // stored by the handler that startRecording connected.
        const auto errorConnection = connect(m_mediaRecorder, &QMediaRecorder::errorOccurred, &loop, &QEventLoop::quit);
        connect(&timer, &QTimer::timeout, &loop, [&] {
            timedOut = true;
            loop.quit();
        });
        timer.start(kStopTimeoutMs);
        // The handlers are connected before this call so that no state change is missed. If stop()
        // reaches StoppedState at once, quit() has run on a loop that was not yet running and has
        // no effect; the state check below then skips exec(), which would otherwise last until the
        // timer fires.
        m_mediaRecorder->stop();
        if (m_mediaRecorder->recorderState() != QMediaRecorder::StoppedState)
            loop.exec();
        disconnect(stateConnection);
        disconnect(errorConnection);
        m_stopping = false;
        if (timedOut) {
            // The take is given up but its path is still returned below, so the caller learns of
            // the unfinished file from lastError.
            m_lastError = QStringLiteral("the recorder did not finish writing the file within %1 s")
                              .arg(kStopTimeoutMs / 1000);
            logErrorQString(QStringLiteral("CameraRecorder: %1; giving up on the take").arg(m_lastError));
        }
    }
    // Comes after the wait, so the camera stays active until the recorder has stopped or the wait
    // has ended.
    if (!keepCamera && m_camera)
        m_camera->setActive(false);
    const QString path = m_outputPath;
    if (keepCamera)
        releaseTake();
    else
        closeCamera();
    return path;
}

void QtCameraRecorder::releaseTake()
{
    // Taking the mutex waits for a frame in progress, and later frames find a null writer, so
    // nothing else uses it when it is closed and deleted below. close() runs outside the lock, so
    // the delivery thread and the counter getters do not wait for it.
    QVideoWriter* writer = nullptr;
    {
        std::lock_guard lock(m_mutex);
        writer = m_writer;
        m_writer = nullptr;
    }
    m_directTake = false;
    if (m_frameConnection) {
        disconnect(m_frameConnection);
        m_frameConnection = {};
    }
    if (writer) {
        writer->close();
        delete writer;
    }
    // The session drops the recorder before it is deleted. After a direct take the pointer is null
    // and the delete does nothing. The camera is not touched, so a preview can go on.
    m_captureSession->setRecorder(nullptr);
    delete m_mediaRecorder;
    m_mediaRecorder = nullptr;
    m_outputPath.clear();
}
