/*
 * Runs one recording at a time by steering a FrameEncoder and turning its reports into Qt signals.
 * record checks the settings and opens the encoder; each ReadyForFrame asks the input for a
 * picture, which comes back through offer. stop only requests the end: the state changes once the
 * encoder's Finished report arrives and releaseEncoder has let the encoder go.
 */
#include "Platform/FrameRecorder/MediaRecorder.h"

#include "Platform/FrameRecorder/CaptureSession.h"
#include "Platform/FrameRecorder/EncodeSupport.h"
#include "Platform/FrameRecorder/FrameEncoder.h"
#include "Platform/FrameRecorder/ImageVideoFrame.h"
#include "Platform/FrameRecorder/VideoFrameInput.h"


namespace FrameRecorder {

MediaRecorder::MediaRecorder(QObject* parent)
    : QObject(parent)
{
    // The signal is emitted on the encoder thread with the encoder's mutex held. Queuing moves the
    // work to this object's thread; a direct call would deadlock as soon as it reached the encoder
    // again.
    connect(this, &MediaRecorder::encoderEvent, this, &MediaRecorder::onEncoderEvent, Qt::QueuedConnection);
}

void MediaRecorder::onEncoderEvent(int event, int error, const QString& text, int generation)
{
    if (generation != m_generation)
        return; // sent by an encoder that has been released since
    switch (static_cast<FrameEncoder::Event>(event)) {
    case FrameEncoder::Event::ReadyForFrame: encoderReady(); break;
    case FrameEncoder::Event::Failed: fail(static_cast<QMediaRecorder::Error>(error), text); break;
    case FrameEncoder::Event::Finished: encoderFinished(); break;
    }
}

MediaRecorder::~MediaRecorder()
{
    releaseEncoder(kFinishTimeoutMs);
    if (m_session)
        m_session->setRecorder(nullptr);
}

CaptureSession* MediaRecorder::captureSession() const
{
    return m_session.data();
}

void MediaRecorder::releaseEncoder(int timeoutMs)
{
    if (!m_encoder)
        return;
    // The listener goes first: this waits for a call in flight, after which the encoder can no
    // longer reach this object, even if the wait below times out.
    m_encoder->setListener(nullptr);
    m_encoder->finish();
    m_encoder->waitFinished(timeoutMs);
    m_encoder.reset();
    m_stopping = false;
    // Reports already queued still carry the old number and are dropped. The first recording has
    // number 1, its release makes it 2 and the next recording gets 3.
    ++m_generation;
}

void MediaRecorder::fail(QMediaRecorder::Error error, const QString& text)
{
    // The state is left alone here. After an encoding failure it is the Finished report that
    // follows which sets StoppedState.
    m_error = error;
    m_errorString = text;
    emit errorOccurred(error, text);
}

void MediaRecorder::setState(QMediaRecorder::RecorderState state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit recorderStateChanged(state);
}

void MediaRecorder::record()
{
    // This can block for up to kFinishTimeoutMs. The release also discards the old encoder's
    // Finished report, so the state is set by hand.
    if (m_encoder && m_stopping) {
        // The previous file is still being finished: finish it first.
        releaseEncoder(kFinishTimeoutMs);
        setState(QMediaRecorder::StoppedState);
    }
    if (m_state != QMediaRecorder::StoppedState || m_encoder)
        return;
    m_error = QMediaRecorder::NoError;
    m_errorString.clear();
    if (!m_session || !m_session->videoFrameInput()) {
        fail(QMediaRecorder::ResourceError, QStringLiteral("no video frame input is attached"));
        return;
    }
    if (!m_location.isLocalFile()) {
        fail(QMediaRecorder::LocationNotWritable, QStringLiteral("the output location is not a local file"));
        return;
    }
    EncoderSettings settings;
    settings.path = m_location.toLocalFile();
    settings.container = m_format.fileFormat() == QMediaFormat::UnspecifiedFormat ? QMediaFormat::MPEG4
                                                                                   : m_format.fileFormat();
    const QMediaFormat::VideoCodec codec = m_format.videoCodec() == QMediaFormat::VideoCodec::Unspecified
        ? QMediaFormat::VideoCodec::H264
        : m_format.videoCodec();
    settings.codec = codecIdFor(codec);
    settings.width = m_resolution.width();
    settings.height = m_resolution.height();
    settings.fps = m_frameRate;
    settings.quality = m_quality;

    QMediaRecorder::Error error = QMediaRecorder::NoError;
    QString text;
    m_encoder = FrameEncoder::open(settings, error, text);
    if (!m_encoder) {
        fail(error, text);
        return;
    }
    MediaRecorder* recorder = this;
    const int generation = ++m_generation;
    m_encoder->setListener([recorder, generation](
                               FrameEncoder::Event event, QMediaRecorder::Error error, const QString& text) {
        // Runs on the encoder thread; the recorder clears the listener before it goes.
        emit recorder->encoderEvent(static_cast<int>(event), static_cast<int>(error), text, generation);
    });
    m_actualLocation = m_location;
    emit actualLocationChanged(m_actualLocation);
    setState(QMediaRecorder::RecordingState);
}

void MediaRecorder::stop()
{
    if (!m_encoder)
        return;
    // The state stays RecordingState until Finished arrives; the encoder refuses pictures in
    // between.
    m_stopping = true;
    m_encoder->finish();
}

bool MediaRecorder::offer(const QVideoFrame& frame)
{
    if (m_state != QMediaRecorder::RecordingState || !m_encoder)
        return false;
    // The encoder's scaler was built for exactly this size and reads that many rows, so a smaller
    // picture would be read past its end.
    if (frame.width() != m_resolution.width() || frame.height() != m_resolution.height())
        return false;
    std::vector<uint8_t> pixels = bgraPixels(frame);
    if (pixels.empty())
        return false;
    // bgraPixels packs rows without padding, hence the stride of width x 4; the start time is in
    // microseconds.
    return m_encoder->offer(std::move(pixels), frame.width() * 4, frame.startTime());
}

void MediaRecorder::encoderReady()
{
    if (m_state == QMediaRecorder::RecordingState && m_session && m_session->videoFrameInput())
        emit m_session->videoFrameInput()->readyToSendVideoFrame();
}

void MediaRecorder::encoderFinished()
{
    // Finished is reported just before the thread ends, so this wait is normally short.
    releaseEncoder(kFinishTimeoutMs);
    setState(QMediaRecorder::StoppedState);
}

} // namespace FrameRecorder
