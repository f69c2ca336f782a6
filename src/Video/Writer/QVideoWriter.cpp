/*
 * Writes images or camera frames to a video file, either through an FFmpeg encoder driven directly
 * or through the Qt-style recorder. openFile decides: it probes the encoder candidates and sets
 * m_encoder if one takes over, else it may start the recorder, which m_frameInput feeds.
 * Afterwards a non-null m_encoder marks the direct path, and m_open tells whether frames are
 * accepted. Callers either push single frames and then close, or give addFrames a producer and let
 * it run the loop and finish the output. Waiting is done by running the event loop, so other
 * handlers can run in between.
 */
#include "Video/Writer/QVideoWriter.h"

#include "Core/Log/Logger.h"
#include "Platform/FrameRecorder/CaptureSession.h"
#include "Platform/FrameRecorder/EncodeSupport.h"
#include "Platform/FrameRecorder/ImageVideoFrame.h"
#include "Platform/FrameRecorder/MediaRecorder.h"
#include "Platform/FrameRecorder/VideoFrameInput.h"
#include "Video/Encode/FFmpegHwVideoEncoder.h"
#include "Video/Encode/HwEncoderProbe.h"
#include "Video/Writer/DirectPixelFormats.h"
#include "Video/Writer/QtMultimediaDiagnostics.h"
#include "Video/Writer/VideoWriterTables.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/opt.h>
}

#include <utility>

using VideoWriterTables::codecName;

namespace {

QString codecListText(const QList<QMediaFormat::VideoCodec>& codecs)
{
    QString text;
    for (QMediaFormat::VideoCodec codec : codecs)
        text += QStringLiteral("%1(%2) ").arg(codecName(codec)).arg(static_cast<int>(codec));
    return text.trimmed();
}

// Builds a log text of every encoder this FFmpeg has for the codec, each with its traits in
// brackets, or "none". The iterator must start as null; av_codec_iterate keeps its position in it.
QString encoderInventory(AVCodecID id)
{
    QStringList entries;
    void* iterator = nullptr;
    while (const AVCodec* codec = av_codec_iterate(&iterator)) {
        if (!av_codec_is_encoder(codec) || codec->id != id)
            continue;
        QStringList features;
        QStringList devices;
        for (int i = 0;; ++i) {
            const AVCodecHWConfig* config = avcodec_get_hw_config(codec, i);
            if (!config)
                break;
            // Only configurations used through a device context count. Several of them can name
            // the same device type, so repeats are dropped.
            if (config->methods & AV_CODEC_HW_CONFIG_METHOD_HW_DEVICE_CTX) {
                const QString name = QString::fromUtf8(av_hwdevice_get_type_name(config->device_type));
                if (!devices.contains(name))
                    devices << name;
            }
        }
        if (!devices.isEmpty())
            features << QStringLiteral("hw device %1").arg(devices.join(QLatin1Char('/')));
        if (codec->capabilities & AV_CODEC_CAP_HARDWARE)
            features << QStringLiteral("hardware");
        else if (codec->capabilities & AV_CODEC_CAP_HYBRID)
            features << QStringLiteral("hybrid hw/sw");
        const QString family = VideoWriterTables::encoderFamily(codec->name);
        if (!family.isEmpty())
            features << family;
        // AV_OPT_SEARCH_FAKE_OBJ lets the option be looked up on the class alone, without opening
        // an encoder. Encoders without private options have no priv_class, hence the test before
        // it.
        for (const char* option : { "hw_encoding", "allow_sw" }) {
            if (codec->priv_class
                && av_opt_find(const_cast<AVClass**>(&codec->priv_class), option, nullptr, 0, AV_OPT_SEARCH_FAKE_OBJ))
                features << QStringLiteral("%1 option").arg(QString::fromLatin1(option));
        }
        const QString name = QString::fromUtf8(codec->name);
        entries << (features.isEmpty() ? name : QStringLiteral("%1 [%2]").arg(name, features.join(QStringLiteral(", "))));
    }
    return entries.isEmpty() ? QStringLiteral("none") : entries.join(QStringLiteral(", "));
}

double seconds(qint64 ns) { return static_cast<double>(ns) / 1e9; }

} // namespace

QVideoWriter::QVideoWriter(QObject* parent)
    : QObject(parent)
    , m_frameInput(nullptr)
{
    // All three objects are children of the writer, which deletes them. They exist on the direct
    // path too, but are linked together only when openFile chooses the recorder.
    m_recorder = new FrameRecorder::MediaRecorder(this);
    m_captureSession = new FrameRecorder::CaptureSession(this);
    m_frameInput = new FrameRecorder::VideoFrameInput(this);
    connect(m_recorder, &FrameRecorder::MediaRecorder::errorOccurred, this, &QVideoWriter::onRecorderError);
    connect(m_recorder, &FrameRecorder::MediaRecorder::recorderStateChanged, this,
        [](QMediaRecorder::RecorderState state) {
            logMessageQString(QStringLiteral("QVideoWriter: recorder state -> %1 (0=Stopped,1=Recording,2=Paused)")
                                  .arg(static_cast<int>(state)));
        });
}

QVideoWriter::~QVideoWriter()
{
    if (m_encoder) {
        endOutput();
        return;
    }
    // A recorder that has already stopped reports no further state change, so
    // only a running one is waited for, and never longer than its own limit.
    if (m_open && m_recorder->recorderState() != QMediaRecorder::StoppedState) {
        QEventLoop loop;
        connect(m_recorder, &FrameRecorder::MediaRecorder::recorderStateChanged, &loop, &QEventLoop::quit);
        QTimer::singleShot(FrameRecorder::MediaRecorder::kFinishTimeoutMs, &loop, &QEventLoop::quit);
        m_recorder->stop();
        loop.exec();
    }
}

// Ends whichever path is active and does nothing when none is. The encoder is tested first because
// m_open is true on both paths. For the recorder this only requests the stop and does not wait for
// it; the destructor does its own waiting.
void QVideoWriter::endOutput()
{
    if (m_encoder) {
        m_encoder->shutdown();
        m_encoder.reset();
        m_hardware = false;
    } else if (m_open) {
        m_recorder->stop();
    } else {
        return;
    }
    m_open = false;
    m_frameIndex = 0;
}

void QVideoWriter::close()
{
    endOutput();
}

// Opens the output and picks the path. With directOnly, only a hardware encoder that takes over is
// accepted, and false then means that no recorder was started. Otherwise the recorder is the
// fallback when no candidate takes over.
bool QVideoWriter::openFile(const QString& path, int width, int height, QMediaRecorder::Quality quality,
    QMediaFormat::VideoCodec codec, bool directOnly, double fps)
{
    m_failureText.clear();
    logMessageQString(QStringLiteral("QVideoWriter::openFile begin: '%1'  %2x%3 @ %4 fps")
                          .arg(path)
                          .arg(width)
                          .arg(height)
                          .arg(fps));
    forwardQtMultimediaDiagnostics();
    const QByteArray backend = qgetenv("QT_MEDIA_BACKEND");
    logMessageQString(QStringLiteral("QVideoWriter::openFile: QT_MEDIA_BACKEND='%1'")
                          .arg(qEnvironmentVariableIsSet("QT_MEDIA_BACKEND") ? QString::fromLocal8Bit(backend)
                                                                               : QStringLiteral("<unset/default>")));

    QMediaFormat format(QMediaFormat::MPEG4);
    format.setVideoCodec(codec);
    bool supported = FrameRecorder::isEncodeSupported(format);
    logMessageQString(QStringLiteral("QVideoWriter::openFile: MPEG4/%1 encode supported=%2")
                          .arg(codecName(codec), supported ? QStringLiteral("yes") : QStringLiteral("NO")));
    logMessageQString(QStringLiteral("QVideoWriter::openFile: ENCODE video codecs (MPEG4 container)=[%1]")
                          .arg(codecListText(FrameRecorder::supportedVideoCodecs(QMediaFormat::MPEG4))));
    logMessageQString(QStringLiteral("QVideoWriter::openFile: ENCODE video codecs (any container)=[%1]")
                          .arg(codecListText(FrameRecorder::supportedVideoCodecs(QMediaFormat::UnspecifiedFormat))));
    // The fallback changes the local codec as well as the format, so the FFmpeg candidates and the
    // bit rate below are for H.264 too.
    if (!supported && codec != QMediaFormat::VideoCodec::H264) {
        logWarningQString(
            QStringLiteral("QVideoWriter::openFile: no MPEG-4/%1 encoder on this machine - falling back to H.264.")
                .arg(codecName(codec)));
        codec = QMediaFormat::VideoCodec::H264;
        format.setVideoCodec(codec);
        supported = FrameRecorder::isEncodeSupported(format);
    }
    // Not a reason to return yet: a direct encoder may still take the file. The return for an
    // unsupported format comes after the probes.
    if (!supported)
        logErrorText("QVideoWriter::openFile: no H.264/MPEG-4 video encoder available from the Qt multimedia "
                     "backend. On macOS this typically means the shipped FFmpeg was built without an H.264 encoder "
                     "(no libx264, and VideoToolbox not enabled). See the ENCODE video codecs list above. The "
                     "hardware path below is the only remaining chance; if it does not take over, the export is "
                     "aborted.");

    const QFileInfo file(path);
    const QFileInfo dir(file.absolutePath());
    logMessageQString(QStringLiteral("QVideoWriter::openFile: output localFile='%1' dir='%2' dirExists=%3 "
                                     "dirWritable=%4 fileAlreadyExists=%5")
                          .arg(QDir::toNativeSeparators(file.absoluteFilePath()),
                              QDir::toNativeSeparators(dir.absoluteFilePath()))
                          .arg(dir.exists() ? 1 : 0)
                          .arg(dir.isWritable() ? 1 : 0)
                          .arg(file.exists() ? 1 : 0));

    // The previous output is ended before its size and rate are overwritten, and before a new
    // encoder could replace the old one.
    if (m_open || m_encoder)
        endOutput();
    m_width = width;
    m_height = height;
    m_fps = fps;

    const AVCodecID id = VideoWriterTables::ffmpegCodecId(codec);
    logMessageQString(QStringLiteral("QVideoWriter::openFile: FFmpeg encoders for %1: %2")
                          .arg(QString::fromUtf8(avcodec_get_name(id)), encoderInventory(id)));

    const QString mode = qEnvironmentVariable("TQXP_VIDEO_ENCODE").trimmed().toLower();
    m_encoderDescription.clear();
    // Collects why each candidate was passed over; whichever way the choice goes, the log can then
    // explain it.
    QStringList reasons;

    if (mode == QLatin1String("software") || mode == QLatin1String("sw")) {
        reasons << QStringLiteral("forced to the QMediaRecorder path by TQXP_VIDEO_ENCODE");
    } else if (width % 2 != 0 || height % 2 != 0) {
        reasons << QStringLiteral("%1x%2 has an odd dimension, so the direct hardware path is skipped - its 4:2:0 "
                                  "conversion needs even ones")
                       .arg(width)
                       .arg(height);
    } else {
        // av_d2q gives a fraction with bounded terms: 29.97 becomes 2997/100. The time base is
        // then one frame, 100/2997 s, whereas directOnly uses microseconds, the unit of the
        // timestamps given to addVideoFrame, since such frames need not be evenly spaced.
        const AVRational frameRate = av_d2q(fps, 1000000);
        const AVRational timeBase = directOnly ? AVRational { 1, 1000000 } : av_inv_q(frameRate);
        const int64_t bitRate
            = VideoWriterTables::directBitRate(codec, static_cast<int>(quality), width, height, fps);
        const std::vector<HwEncoderCandidate> candidates = hwEncoderCandidates(id);
        if (candidates.empty())
            reasons << QStringLiteral("this build has no hardware encoder for this codec");
        // Candidates are tried in list order. Each failure adds its reason and moves on; the first
        // that works ends the search, whether it takes over or not.
        for (const HwEncoderCandidate& candidate : candidates) {
            const QString name = QString::fromUtf8(candidate.name);
            const AVCodec* codecPtr = avcodec_find_encoder_by_name(candidate.name);
            if (!codecPtr) {
                reasons << QStringLiteral("%1 is not in this FFmpeg build").arg(name);
                continue;
            }
            // These two filters come before the probe, so a directOnly caller does not wait for
            // test encodes whose result it could not use.
            if (directOnly && !candidate.takesOver) {
                reasons << QStringLiteral("%1 is what the Qt backend already encodes with, so there is nothing to "
                                          "take over")
                               .arg(name);
                continue;
            }
            if (directOnly && !candidate.hardware) {
                reasons << QStringLiteral("%1 is the software fallback, which a hardware-only caller does not want")
                               .arg(name);
                continue;
            }
            logMessageQString(QStringLiteral("QVideoWriter::openFile: probing %1 (%2)...")
                                  .arg(name, QString::fromUtf8(candidate.label)));
            QElapsedTimer timer;
            timer.start();
            QString error;
            // Being compiled into FFmpeg does not prove that the machine has the device or driver,
            // so a test encode with the real size, rate and bit rate decides.
            if (!probeHwEncoderOffMainThread(codecPtr, candidate, width, height, frameRate, bitRate, error)) {
                reasons << (candidate.hardware
                                ? QStringLiteral("%1 could not encode a test frame in hardware: %2").arg(name, error)
                                : QStringLiteral("%1 could not encode a test frame: %2").arg(name, error));
                continue;
            }
            const qint64 ms = timer.elapsed();
            // A working encoder that leaves the job to the Qt backend also ends the search.
            // m_encoder stays null, so the recorder path below is taken, and the description only
            // records what was found.
            if (!candidate.takesOver) {
                m_encoderDescription = QStringLiteral("%1 - %2").arg(name, QString::fromUtf8(candidate.label));
                reasons << QStringLiteral("hardware encoding is available and the Qt backend encodes with it: %1 "
                                          "(verified by a %2 ms test encode)")
                               .arg(m_encoderDescription)
                               .arg(ms);
                break;
            }
            auto encoder = FFmpegHwVideoEncoder::create();
            // Passing the probe does not guarantee that the real output opens. On failure this
            // encoder is released and the next candidate gets its turn.
            if (!encoder->start(path, codecPtr, candidate, width, height, frameRate, timeBase, bitRate, error)) {
                reasons << QStringLiteral("%1 passed the probe but the output could not be opened for it: %2")
                               .arg(name, error);
                continue;
            }
            m_encoder = std::move(encoder);
            // The software encoder is stored the same way and is used like a hardware one from
            // here on. Only m_hardware differs, and m_encoderDescription, which stays empty for
            // software.
            m_hardware = candidate.hardware;
            if (m_hardware) {
                m_encoderDescription = m_encoder->description();
                logMessageQString(QStringLiteral("QVideoWriter::openFile: HARDWARE video encoding: %1 (verified by a "
                                                 "%2 ms test encode). Frames go straight to FFmpeg; QMediaRecorder "
                                                 "is not involved.")
                                      .arg(m_encoder->description())
                                      .arg(ms));
            } else {
                logMessageQString(
                    QStringLiteral("QVideoWriter::openFile: SOFTWARE video encoding on the direct FFmpeg path: %1 "
                                   "(verified by a %2 ms test encode) - no hardware encoder works on this machine "
                                   "(%3). Frames go straight to FFmpeg; QMediaRecorder is not involved.")
                        .arg(m_encoder->description())
                        .arg(ms)
                        .arg(reasons.isEmpty() ? QStringLiteral("no hardware candidates")
                                               : reasons.join(QStringLiteral("; "))));
            }
            break;
        }
    }

    if (m_encoder) {
        m_open = true;
        m_frameIndex = 0;
        return true;
    }
    // Must come before the recorder is configured, because a directOnly caller must not end up
    // with a recording in progress.
    if (directOnly) {
        logMessageQString(QStringLiteral("QVideoWriter::openFile: no hardware encoder took this file over (%1); the "
                                         "caller asked for the direct path only, so nothing was started here.")
                              .arg(reasons.isEmpty() ? QStringLiteral("no candidates")
                                                     : reasons.join(QStringLiteral("; "))));
        return false;
    }
    if (!supported)
        return false;

    logMessageQString(QStringLiteral("QVideoWriter::openFile: encoding through QMediaRecorder - %1. The backend's own "
                                     "'found hw/sw encoder <name>' line below names the encoder it chose; that hw/sw "
                                     "label says how Qt drives it, not whether the GPU does the work (VideoToolbox "
                                     "is labelled sw there).")
                          .arg(reasons.join(QStringLiteral("; "))));
    // Size, rate, quality, format and location are all set before record(). The format is the one
    // that may have been switched to H.264 above.
    m_recorder->setVideoResolution(width, height);
    m_recorder->setVideoFrameRate(fps);
    m_recorder->setQuality(quality);
    m_recorder->setMediaFormat(format);
    logMessageQString(QStringLiteral("QVideoWriter::openFile: requested media format MPEG-4 / %1 explicitly. The "
                                     "backend's own 'found hw/sw encoder <name>' line below says which encoder that "
                                     "resolved to; ffprobe the output (FFmpegCommandLine::getMediaInfoText) for the "
                                     "pixel format it actually wrote.")
                          .arg(codecName(codec)));
    m_recorder->setOutputLocation(QUrl::fromLocalFile(path));
    m_captureSession->setVideoFrameInput(m_frameInput);
    m_captureSession->setRecorder(m_recorder);
    m_recorder->record();
    // Set before the wait below, not after it: onRecorderError can run during those event loop
    // turns and clear it, and the final return passes that on.
    m_open = true;

    // The recorder may report its start or an error only through events, so it gets up to 100
    // short turns of the event loop. The wait ends early on either. A recorder that is still
    // stopped without an error is not treated as a failure.
    for (int i = 0; i < 100; ++i) {
        if (m_recorder->error() != QMediaRecorder::NoError
            || m_recorder->recorderState() != QMediaRecorder::StoppedState)
            break;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    logMessageQString(QStringLiteral("QVideoWriter::openFile: after record(): state=%1 (0=Stopped,1=Recording,"
                                     "2=Paused) error=%2 '%3' actualLocation='%4'")
                          .arg(static_cast<int>(m_recorder->recorderState()))
                          .arg(static_cast<int>(m_recorder->error()))
                          .arg(m_recorder->errorString(), m_recorder->actualLocation().toString()));
    if (m_recorder->error() != QMediaRecorder::NoError) {
        logErrorQString(
            QStringLiteral("QVideoWriter::openFile: recorder failed to start: %1").arg(m_recorder->errorString()));
        m_recorder->stop();
        m_open = false;
        return false;
    }
    return m_open;
}

// Lets a caller check a camera format beforehand; addVideoFrame refuses by the same table.
bool QVideoWriter::isDirectPathPixelFormat(QVideoFrameFormat::PixelFormat format)
{
    return directPathPixelFormat(format) != AV_PIX_FMT_NONE;
}

// Submits a camera frame to the direct encoder without going through QImage. It makes a single
// attempt: NoFreeFrame goes back to the caller, who decides whether to retry or drop the frame.
// Any result other than Queued and NoFreeFrame is reported as Refused, as are a closed writer, the
// recorder path, a wrong size and an unmapped format.
int QVideoWriter::addVideoFrame(const QVideoFrame& frame, qint64 timestampUs)
{
    // The local copy keeps the encoder alive until this call ends, even if m_encoder is reset
    // meanwhile.
    std::shared_ptr<FFmpegHwVideoEncoder> encoder = m_encoder;
    if (!m_open || !encoder || frame.width() != m_width || frame.height() != m_height)
        return FFmpegHwVideoEncoder::Refused;
    const QVideoFrameFormat::PixelFormat pixelFormat = frame.pixelFormat();
    const AVPixelFormat format = directPathPixelFormat(pixelFormat);
    if (format == AV_PIX_FMT_NONE)
        return FFmpegHwVideoEncoder::Refused;
    // map() is not const, so it needs a copy; copying a QVideoFrame shares the pixel data instead
    // of duplicating it.
    QVideoFrame mapped(frame);
    if (!mapped.map(QVideoFrame::ReadOnly))
        return FFmpegHwVideoEncoder::Refused;
    // Entries beyond the frame's plane count stay null with line size 0. The limit of 4 keeps the
    // loop inside the arrays.
    const uint8_t* planes[4] = {};
    int lineSizes[4] = {};
    const int count = std::min(mapped.planeCount(), 4);
    for (int i = 0; i < count; ++i) {
        planes[i] = mapped.bits(i);
        lineSizes[i] = mapped.bytesPerLine(i);
    }
    // YV12 stores V before U, while the format passed on is YUV420P with U first. Pointers and
    // line sizes must be swapped together, or red and blue tones would be exchanged.
    if (pixelFormat == QVideoFrameFormat::Format_YV12) {
        std::swap(planes[1], planes[2]);
        std::swap(lineSizes[1], lineSizes[2]);
    }
    const int r = encoder->submitPlanes(0, planes, lineSizes, format, timestampUs);
    // The plane pointers are valid only while the frame is mapped, so this has to follow the
    // submission.
    mapped.unmap();
    return r == FFmpegHwVideoEncoder::Queued || r == FFmpegHwVideoEncoder::NoFreeFrame ? r
                                                                                          : FFmpegHwVideoEncoder::Refused;
}

// Takes one image on either path. Its size must equal the one given to openFile, as nothing is
// scaled here. A negative timestamp on the recorder path means that one is generated from the
// frame count; the direct path receives it unchanged.
bool QVideoWriter::addFrame(const QImage& image, qint64 timestampUs)
{
    if (!m_open || image.isNull())
        return false;
    if (image.width() != m_width || image.height() != m_height) {
        qWarning("Frame dimensions do not match initialized dimensions");
        return false;
    }
    if (m_encoder)
        return addFrameDirect(image, timestampUs);

    QVideoFrame frame = FrameRecorder::videoFrameFromImage(image);
    const bool generated = timestampUs < 0;
    // Microseconds, computed from the index each time so that truncation does not add up: at 25
    // fps, frame 3 gets 1000000 / 25 * 3 = 120000.
    const qint64 stamp = generated ? static_cast<qint64>(1000000.0 / m_fps * m_frameIndex) : timestampUs;
    frame.setStartTime(stamp);
    const bool ok = m_frameInput->sendVideoFrame(frame);
    // Counts only accepted frames with a generated stamp, so a refused frame gets the same stamp
    // when it is offered again.
    if (generated && ok)
        ++m_frameIndex;
    return ok;
}

// Turns the encoder's "no free frame" into a wait: the same image is submitted again until it is
// queued or refused, with events processed in between. The timer starts once per image, so
// kStallTimeoutMs limits the whole wait and not a single attempt.
bool QVideoWriter::addFrameDirect(const QImage& image, qint64 timestampUs)
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        const int r = m_encoder->submitImage(5, image, timestampUs);
        if (r == FFmpegHwVideoEncoder::Queued)
            return true;
        if (r == FFmpegHwVideoEncoder::Refused)
            return false;
        if (timer.elapsed() > kStallTimeoutMs) {
            logErrorQString(QStringLiteral("QVideoWriter: %1 took no frame for %2 s - aborting (the encoder stopped "
                                           "answering)")
                                .arg(m_encoder->codecName())
                                .arg(kStallTimeoutMs / 1000));
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

// Pulls frames from the producer until it is done. The producer fills in the image and its
// timestamp and returns whether more will follow; the image that comes with false is still
// encoded. For three frames it returns true, true, false.
bool QVideoWriter::addFrames(std::function<bool(QImage&, qint64&)> producer)
{
    if (!m_open) {
        logWarningText("QVideoWriter::addFrames: the writer is not open");
        return false;
    }
    return m_encoder ? addFramesDirect(producer) : addFramesRecorder(producer);
}

// Runs producer and encoder in turn on the calling thread: make a frame, send it, now and then
// process events, and finally shut the encoder down. The time spent on each is summed separately
// for the log, which shows whether making or encoding frames is the bottleneck.
bool QVideoWriter::addFramesDirect(const std::function<bool(QImage&, qint64&)>& producer)
{
    logMessageText("QVideoWriter::addFrames: entering the direct FFmpeg encode loop");
    QElapsedTimer total;
    total.start();
    QElapsedTimer events;
    events.start();
    QImage image;
    qint64 timestampUs = -1;
    qint64 frames = 0;
    qint64 makeNs = 0;
    qint64 sendNs = 0;
    qint64 eventNs = 0;
    bool ok = false;
    // Holds on to the encoder this loop began with. An event handler may close the writer, yet
    // shutdown() and error() are still called on it after the loop.
    std::shared_ptr<FFmpegHwVideoEncoder> encoder = m_encoder;
    for (;;) {
        // A writer closed or given another encoder during an event turn ends the loop without
        // counting as a failure by itself; the result then depends on shutdown().
        if (!m_open || m_encoder != encoder) {
            ok = true;
            break;
        }
        QElapsedTimer step;
        step.start();
        const bool more = producer(image, timestampUs);
        makeNs += step.nsecsElapsed();
        // A null image is an error even when the producer announces more frames, whereas a normal
        // end comes with a last valid image.
        if (image.isNull()) {
            logWarningText("QVideoWriter::addFrames: the producer returned no frame");
            ok = false;
            break;
        }
        step.restart();
        const bool sent = addFrame(image, timestampUs);
        sendNs += step.nsecsElapsed();
        if (!sent) {
            ok = false;
            break;
        }
        // Events are processed only when more than 20 ms have passed since the last turn, which
        // keeps the application responsive without the cost of a turn for each frame.
        if (events.elapsed() > 20) {
            step.restart();
            QCoreApplication::processEvents();
            eventNs += step.nsecsElapsed();
            events.restart();
        }
        ++frames;
        if (!more) {
            ok = true;
            break;
        }
    }
    // Runs after failures too. Its result counts as much as the loop's, since the output can still
    // fail while being finished, and the error text is read only afterwards so that it covers this
    // step.
    const bool finishedOk = encoder->shutdown();
    if (!ok || !finishedOk)
        m_failureText = encoder->error();
    m_open = false;
    // The encoder is finished: drop it, so that a later openFile does not
    // send frames to it.
    if (m_encoder == encoder) {
        m_encoder.reset();
        m_hardware = false;
    }
    const qint64 totalNs = total.nsecsElapsed();
    QString rate;
    // Avoids dividing by zero; 240 frames in 8 s are logged as "8.0 s, 30.0 fps".
    if (totalNs > 0)
        rate = QStringLiteral(" - %1 s, %2 fps")
                   .arg(seconds(totalNs), 0, 'f', 1)
                   .arg(frames / seconds(totalNs), 0, 'f', 1);
    logMessageQString(QStringLiteral("QVideoWriter::addFrames: direct FFmpeg encode loop exited (%1 frames sent, %2)%3")
                          .arg(frames)
                          .arg(ok && finishedOk ? QStringLiteral("ok") : QStringLiteral("FAILED"))
                          .arg(rate));
    logMessageQString(QStringLiteral("QVideoWriter::addFrames: producing thread: %1 s making frames, %2 s converting "
                                     "them and waiting for a free slot, %3 s in the event loop")
                          .arg(seconds(makeNs), 0, 'f', 1)
                          .arg(seconds(sendNs), 0, 'f', 1)
                          .arg(seconds(eventNs), 0, 'f', 1));
    return ok && finishedOk;
}

// Lets the recorder set the pace: one frame is held ready, sent when the input signals that it can
// take one, and then replaced by the next from the producer. The loop runs until m_open is cleared
// by the Stopped state or an error, or until the stall limit is reached.
bool QVideoWriter::addFramesRecorder(const std::function<bool(QImage&, qint64&)>& producer)
{
    // A normal stop and an error both clear m_open; this flag tells them apart at the end, so it
    // must not carry over from an earlier run.
    m_recorderFailed = false;
    bool ready = false;
    bool firstReady = true;
    const QMetaObject::Connection stateConnection = connect(m_recorder,
        &FrameRecorder::MediaRecorder::recorderStateChanged, this,
        [this](QMediaRecorder::RecorderState state) {
            if (state == QMediaRecorder::StoppedState)
                m_open = false;
        },
        Qt::DirectConnection);
    // The handler only sets a flag and leaves the sending to the loop, which keeps the producer
    // from running inside the signal. It captures locals by reference.
    const QMetaObject::Connection readyConnection = connect(m_frameInput,
        &FrameRecorder::VideoFrameInput::readyToSendVideoFrame, this,
        [&] {
            if (firstReady) {
                firstReady = false;
                logMessageText("QVideoWriter::addFrames: encoder ready (first readyToSendVideoFrame received)");
            }
            ready = true;
        },
        Qt::DirectConnection);

    QImage image;
    qint64 stamp = 0;
    bool more = true;
    bool pending = false;
    qint64 sent = 0;
    bool stalled = false;
    QElapsedTimer stall;

    // Sends the held frame and fetches the next. If the frame is refused, image and stamp stay as
    // they are for the next ready signal, and the stall timer keeps running. A producer returning
    // true, true, false gets all three frames sent; after the third, more is false and the
    // recorder is stopped with sent = 3.
    const auto sendPending = [&] {
        if (!pending || !addFrame(image, stamp))
            return;
        ++sent;
        stall.restart();
        if (!more) {
            pending = false;
            logMessageQString(
                QStringLiteral("QVideoWriter::addFrames: producer done after %1 frames; stopping recorder").arg(sent));
            m_recorder->stop();
        } else {
            more = producer(image, stamp);
            pending = true;
        }
    };

    logMessageText("QVideoWriter::addFrames: entering encode loop");
    stall.start();
    more = producer(image, stamp);
    pending = true;
    QCoreApplication::processEvents();
    // The first frame is offered without waiting for a signal, since the input may have announced
    // that it is ready before the handler was connected.
    sendPending();

    // Wakes the loop below while no event arrives, so the stall limit is seen.
    QTimer tick;
    tick.start(50);
    while (m_open) {
        if (ready) {
            // Cleared before sending, so that a ready signal raised during the send is kept for
            // the next round.
            ready = false;
            sendPending();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        // Measured from the last accepted frame. After the final one, the recorder's own stop has
        // to arrive within the same limit.
        if (stall.elapsed() > kStallTimeoutMs) {
            logErrorQString(QStringLiteral("QVideoWriter::addFrames: no frame encoded for %1 s - aborting (encoder "
                                           "stalled)")
                                .arg(kStallTimeoutMs / 1000));
            stalled = true;
            break;
        }
    }
    // Both connections must go before the return: the ready handler refers to locals of this call,
    // and the state handler would go on clearing m_open for later files.
    disconnect(stateConnection);
    disconnect(readyConnection);
    const bool failed = m_recorderFailed || stalled;
    logMessageQString(QStringLiteral("QVideoWriter::addFrames: encode loop exited (%1 frames sent, %2)")
                          .arg(sent)
                          .arg(failed ? QStringLiteral("FAILED") : QStringLiteral("ok")));
    return !failed;
}

// Clearing m_open is what ends the loop in addFramesRecorder and makes openFile return false if
// the error comes during its start-up wait. Every error is logged, but m_failureText keeps the
// first since openFile, as later ones are often just consequences.
void QVideoWriter::onRecorderError(QMediaRecorder::Error error, const QString& errorString)
{
    static const char* const names[] = { "NoError/Unknown", "ResourceError", "FormatError", "OutOfSpaceError",
        "LocationNotWritable" };
    const int value = static_cast<int>(error);
    // Codes 1 to 4 index the table, so 3 gives "OutOfSpaceError"; anything else uses entry 0
    // instead of reading past the end.
    const char* name = value >= 1 && value <= 4 ? names[value] : names[0];
    logErrorQString(QStringLiteral("QVideoWriter: recorder error %1 (%2): %3")
                        .arg(value)
                        .arg(QString::fromLatin1(name), errorString));
    m_open = false;
    m_recorderFailed = true;
    if (m_failureText.isEmpty())
        m_failureText = errorString;
}
