/*
 * Opens a video, in hardware if a trial decode succeeds and otherwise in software, and decodes it
 * on its own thread into a queue. After open, run streams frames until a seek arrives; doSeek then
 * delivers one frame, and in Browse mode fillStep uses the idle time to cache the frames around
 * the anchor. Other threads only post requests: requestSeek stores one under m_seekMutex and
 * raises a flag and an epoch, and the decode thread picks it up. The epoch stamped on a frame
 * tells a waiting caller which seek it answers. m_cacheMutex guards the cache, its holes and its
 * byte count.
 */
#include "Video/Decode/VideoDecoder.h"

#include "Core/Log/Logger.h"
#include "Platform/MemoryPressure/MemoryStatus.h"
#include "Video/Decode/BrowseCachePolicy.h"
#include "Video/Decode/VideoTiming.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
#include <libavutil/pixdesc.h>
}

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QMutexLocker>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>

namespace {

QString errorText(int code)
{
    char buffer[64] = {};
    av_strerror(code, buffer, sizeof buffer);
    return QString::fromUtf8(buffer);
}

QString hexAddress(const void* p)
{
    return QString::number(reinterpret_cast<quintptr>(p), 16);
}

// FFmpeg calls this with the formats the decoder can output. Returning NONE instead of a software
// format makes the hardware attempt yield no frame, so probeDecode fails and open falls back
// openly rather than decoding in software under a hardware label.
AVPixelFormat pickHardwareFormat(AVCodecContext*, const AVPixelFormat* formats)
{
    for (const AVPixelFormat* f = formats; *f != AV_PIX_FMT_NONE; ++f) {
        if (*f == HwDecodeDevice::hardwarePixelFormat())
            return *f;
    }
    return AV_PIX_FMT_NONE;
}

// Silences FFmpeg's own log while the hardware attempt runs.
class FfmpegLogLevelGuard {
public:
    // The level is global to the process, so the guard must live only as long as the attempt; its
    // destructor restores the level on each way out of the scope.
    explicit FfmpegLogLevelGuard(int level)
        : m_saved(av_log_get_level())
    {
        av_log_set_level(level);
    }
    ~FfmpegLogLevelGuard() { av_log_set_level(m_saved); }

private:
    int m_saved;
};

// A thread count of 0 means the codec has not reported one, so the log shows the machine's ideal
// count instead.
int decoderThreads(const AVCodecContext* codec)
{
    const int n = codec ? codec->thread_count : 0;
    return n > 0 ? n : QThread::idealThreadCount();
}

// Shared by all decoders, so the build information is logged once per process, after the first
// successful open.
std::once_flag g_infoOnce;

} // namespace

VideoDecoder::VideoDecoder(QObject* parent)
    : QThread(parent)
    , m_availableMemory(&MemoryStatus::availableMemoryBytes)
{
}

// The thread must have ended before anything is freed, because run uses the codec, the input and
// the cache without asking whether the object is going away.
VideoDecoder::~VideoDecoder()
{
    if (isRunning()) {
        requestStop();
        // The holder should have used stop(); a thread that still overruns here
        // cannot be abandoned from the destructor, so this wait is the last resort.
        if (!wait(QDeadlineTimer(5000))) {
            logErrorQString(QStringLiteral("VDEC: decode thread 0x%1 still running at destruction - waiting")
                                .arg(hexAddress(this)));
            wait();
        }
    }
    (void)m_threadDone.load(std::memory_order_acquire);
    freeCodec();
    releaseCache();
    m_hwDevice.release();
    closeInput();
    {
        QMutexLocker lock(&m_seekMutex);
        m_heldFrames.clear();
    }
    m_queue.clear();
    // Normally already null, since run frees both when it ends.
    if (m_packet)
        av_packet_free(&m_packet);
    if (m_frame)
        av_frame_free(&m_frame);
}

// ---------------------------------------------------------------- opening

void VideoDecoder::fail(const QString& message)
{
    emit errorOccurred(message);
}

bool VideoDecoder::openInput()
{
    // Only the local file protocol: a path never reaches the network or
    // another protocol through a manifest it names.
    const QByteArray url = QByteArrayLiteral("file:") + m_path.toUtf8();
    AVDictionary* options = nullptr;
    // The whitelist also covers files that the opened one refers to, not just the path itself.
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    const int result = avformat_open_input(&m_format, url.constData(), nullptr, &options);
    // avformat_open_input leaves the options it did not use in the dictionary, so it has to be
    // freed on success and failure alike.
    av_dict_free(&options);
    if (result < 0) {
        m_format = nullptr;
        fail(QStringLiteral("open_input: %1").arg(errorText(result)));
        return false;
    }
    return true;
}

void VideoDecoder::closeInput()
{
    if (m_format)
        avformat_close_input(&m_format);
    m_format = nullptr;
}

// AV1 prefers libdav1d by name, because the lookup by id may return another decoder. The same
// preference is tested in open, where it rules out the hardware attempt in Automatic mode.
const AVCodec* VideoDecoder::chooseDecoder() const
{
    const AVCodecID id = m_format->streams[m_streamIndex]->codecpar->codec_id;
    if (id == AV_CODEC_ID_AV1) {
        if (const AVCodec* dav1d = avcodec_find_decoder_by_name("libdav1d"))
            return dav1d;
    }
    return avcodec_find_decoder(id);
}

void VideoDecoder::freeCodec()
{
    if (m_codec)
        avcodec_free_context(&m_codec);
    m_codec = nullptr;
}

// Needs m_format and m_streamIndex to be set, and m_hwDevice to be created when hardware is true.
// On failure the context is freed again and m_codec is null, so the caller can try the other path
// directly.
bool VideoDecoder::openCodec(bool hardware)
{
    const AVCodec* decoder = chooseDecoder();
    if (!decoder) {
        fail(QStringLiteral("no decoder for codec"));
        return false;
    }
    m_codec = avcodec_alloc_context3(decoder);
    if (!m_codec) {
        fail(QStringLiteral("alloc_context3 failed"));
        return false;
    }
    AVStream* stream = m_format->streams[m_streamIndex];
    int result = avcodec_parameters_to_context(m_codec, stream->codecpar);
    if (result < 0) {
        freeCodec();
        fail(QStringLiteral("parameters_to_context: %1").arg(errorText(result)));
        return false;
    }
    // Packets are sent with timestamps in the stream's time base; the decoder is told so that it
    // reads them in the same unit.
    m_codec->pkt_timebase = stream->time_base;
    if (hardware) {
        // The context gets a reference of its own, which avcodec_free_context gives back;
        // m_hwDevice keeps the other.
        m_codec->hw_device_ctx = m_hwDevice.newReference();
        m_codec->get_format = pickHardwareFormat;
        // Hardware decoders often work from a surface pool of fixed size. The extra surfaces leave
        // room for frames still held outside the decoder.
        m_codec->extra_hw_frames = 24;
    } else {
        // Zero lets FFmpeg choose the number of threads. Frame threading delays output by several
        // frames, which is one reason why the end of the file needs a drain.
        m_codec->thread_count = 0;
        m_codec->thread_type = FF_THREAD_FRAME | FF_THREAD_SLICE;
    }
    result = avcodec_open2(m_codec, decoder, nullptr);
    if (result < 0) {
        freeCodec();
        fail(QStringLiteral("avcodec_open2: %1").arg(errorText(result)));
        return false;
    }
    return true;
}

// Opening a hardware codec can succeed although the stream cannot be decoded by it, so only a
// frame that really comes out counts. Packets of other streams are skipped without using up the
// kProbePackets tries. The input and the codec are left advanced, and open has to rewind or reopen
// them.
bool VideoDecoder::probeDecode()
{
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    bool ok = false;
    int tried = 0;
    while (packet && frame && tried < kProbePackets && av_read_frame(m_format, packet) >= 0) {
        if (packet->stream_index != m_streamIndex) {
            av_packet_unref(packet);
            continue;
        }
        ++tried;
        // The result is ignored on purpose: a refused packet simply brings no frame, and the next
        // one is tried.
        avcodec_send_packet(m_codec, packet);
        av_packet_unref(packet);
        if (avcodec_receive_frame(m_codec, frame) == 0) {
            ok = true;
            break;
        }
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
    return ok;
}

// Must finish before the thread is started, since it sets up the codec and input that run uses
// without a lock. Each failure closes the input before returning false.
bool VideoDecoder::open(const QString& path, DecodeMode requestedMode)
{
    m_path = path;
    if (!openInput())
        return false;
    int result = avformat_find_stream_info(m_format, nullptr);
    if (result < 0) {
        fail(QStringLiteral("find_stream_info: %1").arg(errorText(result)));
        closeInput();
        return false;
    }
    m_streamIndex = av_find_best_stream(m_format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (m_streamIndex < 0) {
        m_streamIndex = -1;
        fail(QStringLiteral("no video stream"));
        closeInput();
        return false;
    }
    AVStream* stream = m_format->streams[m_streamIndex];
    const AVRational guessed = av_guess_frame_rate(m_format, stream, nullptr);
    m_frameRate = (guessed.num != 0 && guessed.den != 0) ? av_q2d(guessed) : 0.0;
    // Zero stands for an unknown rate. addToCache and fillStep then do nothing, because frames
    // could not be given an index.
    if (!std::isfinite(m_frameRate) || m_frameRate < 0)
        m_frameRate = 0.0;

    const AVCodecID id = stream->codecpar->codec_id;
    const AVCodec* decoder = chooseDecoder();
    QStringList available;
    void* iterator = nullptr;
    // This list and the next one only feed the log line; the decoder itself was picked by
    // chooseDecoder.
    while (const AVCodec* c = av_codec_iterate(&iterator)) {
        if (c->id == id && av_codec_is_decoder(c))
            available << QString::fromUtf8(c->name);
    }
    QStringList hwMethods;
    for (int i = 0; decoder; ++i) {
        const AVCodecHWConfig* config = avcodec_get_hw_config(decoder, i);
        if (!config)
            break;
        if (config->methods & AV_CODEC_HW_CONFIG_METHOD_HW_DEVICE_CTX)
            hwMethods << QString::fromUtf8(av_hwdevice_get_type_name(config->device_type));
    }
    logMessageQString(
        QStringLiteral("Codec: %1 | decoder: %2 | available: %3 | FFmpeg HW methods: %4")
            .arg(QString::fromUtf8(avcodec_get_name(id)),
                decoder ? QString::fromUtf8(decoder->name) : QStringLiteral("none"),
                available.isEmpty() ? QStringLiteral("none") : available.join(QStringLiteral(", ")),
                hwMethods.isEmpty() ? QStringLiteral("none") : hwMethods.join(QLatin1Char(' '))));

    int mode = requestedMode;
    // The environment variable counts only when the caller left the choice open, and AV1 with
    // libdav1d is settled before it is read. An explicit mode from the caller overrides both.
    if (mode == Automatic) {
        if (id == AV_CODEC_ID_AV1 && avcodec_find_decoder_by_name("libdav1d")) {
            logMessageText("AV1: forcing libdav1d software decode (native AV1 decoder bypassed)");
            mode = SoftwareOnly;
        } else {
            const QString forced = qEnvironmentVariable("TQXP_VIDEO_DECODE").trimmed().toLower();
            if (forced == QLatin1String("software") || forced == QLatin1String("sw")) {
                logMessageText("Video decode: forced SOFTWARE via TQXP_VIDEO_DECODE");
                mode = SoftwareOnly;
            } else if (forced == QLatin1String("hw") || forced == QLatin1String("hardware")) {
                logMessageText("Video decode: forced HARDWARE via TQXP_VIDEO_DECODE");
                mode = HardwareOnly;
            }
        }
    }

    if (Logger::getInstance()->isEnabled(Logger::Graphics))
        av_log_set_level(AV_LOG_VERBOSE);

    m_isHardware = false;
    if (mode != SoftwareOnly) {
        bool hardwareOk = false;
        {
            FfmpegLogLevelGuard quiet(AV_LOG_FATAL);
            result = m_hwDevice.create();
            if (result < 0) {
                fail(QStringLiteral("av_hwdevice_ctx_create(%1): %2")
                         .arg(QString::fromUtf8(av_hwdevice_get_type_name(HwDecodeDevice::deviceType())),
                             errorText(result)));
            } else if (openCodec(true)) {
                hardwareOk = probeDecode();
            }
        }
        logMessageQString(QStringLiteral("Hardware decode (%1): %2")
                              .arg(QString::fromLatin1(HwDecodeDevice::backendName()),
                                  hardwareOk ? QStringLiteral("available")
                                             : QStringLiteral("NOT available - falling back to software")));
        if (hardwareOk) {
            m_isHardware = true;
            // The trial decode consumed packets from the start of the file. Going back and
            // flushing makes streaming begin with the first frame again.
            av_seek_frame(m_format, m_streamIndex, 0, AVSEEK_FLAG_BACKWARD);
            avcodec_flush_buffers(m_codec);
        } else {
            freeCodec();
            m_hwDevice.release();
            if (mode == HardwareOnly) {
                fail(QStringLiteral("hardware decode unavailable"));
                closeInput();
                return false;
            }
            // The failed attempt may have read packets, so the software path starts on a freshly
            // opened input instead of seeking, which some inputs cannot do.
            closeInput();
            AVDictionary* options = nullptr;
            av_dict_set(&options, "protocol_whitelist", "file", 0);
            const QByteArray url = QByteArrayLiteral("file:") + m_path.toUtf8();
            bool reopened = avformat_open_input(&m_format, url.constData(), nullptr, &options) >= 0;
            av_dict_free(&options);
            if (!reopened)
                m_format = nullptr;
            reopened = reopened && avformat_find_stream_info(m_format, nullptr) >= 0;
            // The index was found in the earlier context, so it must still exist in the new one
            // before it is used.
            if (!reopened || m_streamIndex >= static_cast<int>(m_format->nb_streams)) {
                fail(QStringLiteral("reopen for software decode failed"));
                closeInput();
                return false;
            }
            // The old pointer died with the closed context; the time base and duration below are
            // read through the new one.
            stream = m_format->streams[m_streamIndex];
        }
    }
    if (!m_isHardware) {
        if (!openCodec(false)) {
            closeInput();
            return false;
        }
        logMessageQString(
            QStringLiteral("Video decode path resolved: SOFTWARE (%1 threads)").arg(decoderThreads(m_codec)));
    } else {
        logMessageQString(QStringLiteral("Video decode path resolved: HARDWARE (%1)")
                              .arg(QString::fromLatin1(HwDecodeDevice::backendName())));
    }

    m_width = m_codec->width;
    m_height = m_codec->height;
    // Checked after the codec is open, because it may be the first to know the size. The image
    // check also rejects dimensions whose buffer size would overflow.
    if (m_width <= 0 || m_height <= 0 || av_image_check_size(m_width, m_height, 0, nullptr) < 0) {
        fail(QStringLiteral("invalid picture size %1x%2").arg(m_width).arg(m_height));
        freeCodec();
        m_hwDevice.release();
        closeInput();
        return false;
    }
    m_timeBaseNum = stream->time_base.num;
    m_timeBaseDen = stream->time_base.den;
    m_timeBase = (m_timeBaseDen != 0) ? av_q2d(stream->time_base) : 0.0;
    // The stream's own duration is preferred and counts in time base units: 900000 at 1/90000 is
    // 10 s. The container's duration counts in microseconds, so 10000000 is also 10 s. With
    // neither, 0 means unknown.
    if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0 && m_timeBase > 0)
        m_duration = static_cast<double>(stream->duration) * m_timeBase;
    else if (m_format->duration != AV_NOPTS_VALUE && m_format->duration > 0)
        m_duration = static_cast<double>(m_format->duration) / 1000000.0;
    else
        m_duration = 0.0;
    m_opened = true;
    // Only an estimate from the duration; fillStep lowers it when the stream turns out to end
    // earlier.
    m_lastFrameIndex.store(VideoTiming::lastFrameIndex(m_duration, m_frameRate), std::memory_order_release);

    const QString pathTag = m_isHardware
        ? QStringLiteral("[HW %1]").arg(QString::fromLatin1(HwDecodeDevice::backendName()))
        : QStringLiteral("[SW, %1 threads]").arg(decoderThreads(m_codec));
    logMessageQString(QStringLiteral("Opened video: %1  %2x%3  fps %4  dur %5s  codec %6  %7")
                          .arg(m_path)
                          .arg(m_width)
                          .arg(m_height)
                          .arg(m_frameRate, 0, 'g', 5)
                          .arg(m_duration, 0, 'f', 2)
                          .arg(QString::fromUtf8(m_codec->codec ? m_codec->codec->name : "?"), pathTag));
    std::call_once(g_infoOnce, [] { logDecoderInfo(); });
    return true;
}

void VideoDecoder::logDecoderInfo()
{
    logMessageQString(
        QStringLiteral("*** Video Decoder Information ***\nFFmpeg build:   %1\nHW backend:     %2")
            .arg(QString::fromUtf8(av_version_info()), QString::fromLatin1(HwDecodeDevice::backendName())));
}

// ---------------------------------------------------------------- queue and seeks

bool VideoDecoder::tryPopFrame(QueuedFrame& out)
{
    return m_queue.tryPop(out);
}
bool VideoDecoder::popFrame(QueuedFrame& out)
{
    return m_queue.pop(out);
}
bool VideoDecoder::popFrameFor(QueuedFrame& out, int timeoutMs)
{
    return m_queue.popFor(out, timeoutMs);
}
bool VideoDecoder::peekFrontFrame(double& time, uint64_t& epoch) const
{
    return m_queue.peekFront(time, epoch);
}

// Called from outside the decode thread. It returns at once with the epoch of this request, which
// the caller passes to waitForSeekFrame. A second request before the first is served overwrites
// it, so only the newest is carried out.
uint64_t VideoDecoder::requestSeek(SeekKind kind, int frameIndex, bool allowForward, double targetSeconds)
{
    const bool browse = cacheMode() == CacheMode::Browse;
    std::vector<QueuedFrame> drained;
    // In Browse mode frames already decoded are worth keeping, so they are set aside for the cache
    // instead of being thrown away. They are drained before m_seekMutex is taken, so the two locks
    // are not nested here.
    if (browse)
        m_queue.drainTo(drained);
    // A target that is infinite or not a number becomes 0, as does a negative one.
    const double target = std::isfinite(targetSeconds) ? std::max(targetSeconds, 0.0) : 0.0;
    uint64_t epoch = 0;
    {
        QMutexLocker lock(&m_seekMutex);
        m_request.target = target;
        m_request.kind = kind;
        m_request.frameIndex = frameIndex;
        m_request.allowForward = allowForward;
        for (auto& record : drained)
            m_heldFrames.push_back(std::move(record));
        // The flag goes up before the epoch changes, and both change under the lock. A decode
        // thread that sees the flag early waits for the mutex and reads a complete request; one
        // that sees the new epoch also sees the flag.
        m_seekPending.store(true, std::memory_order_release);
        // fetch_add returns the old value: with the counter at 6, this request becomes epoch 7.
        epoch = m_epochCounter.fetch_add(1, std::memory_order_acq_rel) + 1;
        m_request.epoch = epoch;
    }
    if (!browse) {
        m_queue.clear();
    } else if (kind == SeekKind::Browse) {
        // Only Browse seeks move the anchor. Keyframe and exact seeks leave the cache window where
        // it was.
        m_anchor.store(
            frameIndex >= 0 ? frameIndex : VideoTiming::firstFrameIndexAtOrAfter(target, m_frameRate),
            std::memory_order_release);
    }
    logDebugQString(QStringLiteral("VDEC seek: request target=%1s kind=%2 frame=%3 -> epoch=%4")
                        .arg(target, 0, 'f', 3)
                        .arg(static_cast<int>(kind))
                        .arg(frameIndex)
                        .arg(epoch));
    return epoch;
}

// Takes frames off the queue until one carries this epoch and, if expectedPts is not negative,
// lies within tolerance of it. Frames dropped on the way are gone. A timeout of 0 returns false
// without looking at the queue.
bool VideoDecoder::waitForSeekFrame(
    uint64_t epoch, QueuedFrame& out, int timeoutMs, double expectedPts, double tolerance)
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        const int64_t remaining = static_cast<int64_t>(timeoutMs) - timer.elapsed();
        if (remaining < 1)
            return false;
        QueuedFrame record;
        // Waiting in slices of at most 25 ms lets the loop notice a decode thread that has ended,
        // instead of sitting out the whole timeout.
        if (!m_queue.popFor(record, std::min<int64_t>(remaining, 25))) {
            if (!isRunning())
                return false;
            continue;
        }
        if (record.epoch < epoch)
            continue;
        // A newer seek has overtaken this one, so its frame can no longer come.
        if (record.epoch > epoch)
            return false;
        if (expectedPts >= 0 && std::abs(record.pts - expectedPts) > tolerance) {
            logDebugQString(
                QStringLiteral("VDEC waitForSeekFrame: dropping raced frame pts=%1s (expected=%2s)")
                    .arg(record.pts)
                    .arg(expectedPts));
            continue;
        }
        out = std::move(record);
        return true;
    }
}

void VideoDecoder::requestStop()
{
    logDebugQString(QStringLiteral("VDEC requestStop this=0x%1 (frames will stop)").arg(hexAddress(this)));
    // The flag stops the decode loop and the queue is stopped as well, so that a push can fail and
    // the thread gets back to the loop condition.
    m_stopRequested.store(true, std::memory_order_release);
    m_queue.requestStop();
}

// Afterwards holder tells who owns the decoder: unchanged, the thread has ended and the caller
// still deletes it; null, the thread overran the timeout and the decoder must not be touched
// again. A negative timeout waits without limit.
void VideoDecoder::stop(VideoDecoder*& holder, int timeoutMs)
{
    if (!holder)
        return;
    VideoDecoder* decoder = holder;
    decoder->requestStop();
    const bool ended
        = timeoutMs < 0 ? decoder->wait() : decoder->wait(QDeadlineTimer(timeoutMs, Qt::CoarseTimer));
    if (ended) {
        (void)decoder->m_threadDone.load(std::memory_order_acquire);
        return;
    }
    logErrorQString(
        QStringLiteral("VDEC: decode thread 0x%1 did not exit within %2 ms - leaking the decoder instead "
                       "of blocking. This normally means the thread is stuck in the graphics driver "
                       "(device reset / power transition).")
            .arg(hexAddress(decoder))
            .arg(timeoutMs));
    holder = nullptr;
    // Abandoned: nobody waits on it, but if its thread ever ends it goes by itself.
    connect(decoder, &QThread::finished, decoder, &QObject::deleteLater);
    // The thread may have finished between the wait and the connect, in which case the signal was
    // missed. Asking twice does no harm, as Qt deletes the object once.
    if (decoder->isFinished())
        decoder->deleteLater();
}

// ---------------------------------------------------------------- decode thread

bool VideoDecoder::interrupted() const
{
    return m_stopRequested.load(std::memory_order_acquire) || m_seekPending.load(std::memory_order_acquire);
}

double VideoDecoder::framePts(const AVFrame* frame) const
{
    return VideoTiming::presentationTime(frame->best_effort_timestamp, frame->pts, m_timeBase);
}

// Keeps the decoder's place: m_positioned means that the next frame out follows
// m_lastDecodedIndex, so fillStep may carry on without a seek. At the end of the input nothing
// follows, and it is false.
void VideoDecoder::noteDecoded(double pts, bool atEnd)
{
    m_lastPts = pts;
    m_lastDecodedIndex = VideoTiming::frameIndexAt(pts, m_frameRate);
    m_positioned = !atEnd;
}

// Moves the picture into a new frame that the caller owns and leaves source blank for the next
// receive, even if the allocation fails. Callers see that failure as an empty record.
AVFrame* VideoDecoder::takeFrame(AVFrame* source)
{
    HwDecodeDevice::downloadInPlace(source);
    AVFrame* out = av_frame_alloc();
    if (out)
        av_frame_move_ref(out, source);
    else
        av_frame_unref(source);
    return out;
}

// A refused push means the queue was stopped. The frame is released then, and callers treat false
// as the order to give up.
bool VideoDecoder::pushFrame(QueuedFrame& record)
{
    if (!m_queue.push(record)) {
        record.reset();
        return false;
    }
    emit frameQueued();
    return true;
}

// Takes frames until the decoder wants more input or is drained. It returns true for these and for
// a pending seek, and false for a decode error or a stopped queue; run tells the last two apart by
// m_stopRequested.
bool VideoDecoder::receiveAndQueue(QString& error)
{
    for (;;) {
        const int result = avcodec_receive_frame(m_codec, m_frame);
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
            return true;
        if (result < 0) {
            error = errorText(result);
            return false;
        }
        // One good frame ends a run of errors, so only consecutive failures add up to the limit.
        m_errorCount = 0;
        const double pts = framePts(m_frame);
        noteDecoded(pts, false);
        // The epoch is read before the flag. If a seek slips in between, either the flag is seen
        // and the frame dropped, or the frame carries the old epoch and waitForSeekFrame skips it;
        // reading in the other order could stamp an old frame with the new epoch.
        const uint64_t epoch = m_epochCounter.load(std::memory_order_acquire);
        if (m_seekPending.load(std::memory_order_acquire)) {
            av_frame_unref(m_frame);
            return true;
        }
        QueuedFrame record(takeFrame(m_frame), pts, epoch);
        if (record.isEmpty())
            continue;
        // Signalled once, and only for plain streaming: after a seek the first frame out is no
        // longer the start of the video.
        if (!m_afterSeek && !m_firstFrameSignalled) {
            m_firstFrameSignalled = true;
            emit firstFrameDecoded(pts);
        }
        ++m_streamedCount;
        if (!pushFrame(record)) {
            error = QStringLiteral("stopped");
            return false;
        }
    }
}

void VideoDecoder::handleDecodeError(const QString& message)
{
    ++m_errorCount;
    // The flush discards the decoder's damaged state, and decoding resumes with the packets that
    // follow.
    avcodec_flush_buffers(m_codec);
    logWarningQString(QStringLiteral("VDEC decode error [%1/%2] %3 (%4) - flushed, continuing")
                          .arg(m_errorCount)
                          .arg(kMaxConsecutiveErrors)
                          .arg(m_isHardware ? QStringLiteral("HW") : QStringLiteral("SW"), message));
    if (m_errorCount >= kMaxConsecutiveErrors) {
        logWarningQString(QStringLiteral("VDEC decode error: %1 consecutive; idling (seeks still recover)")
                              .arg(m_errorCount));
        // Reuses the end-of-file state, so run sleeps instead of failing over and over. The next
        // seek clears it, and a decoded frame resets the count.
        m_eofReached = true;
        m_idleEpoch.store(m_epochCounter.load(std::memory_order_acquire), std::memory_order_release);
        m_idle.store(true, std::memory_order_release);
    }
}

void VideoDecoder::run()
{
    m_packet = av_packet_alloc();
    m_frame = av_frame_alloc();
    logDebugQString(QStringLiteral("decode thread START this=0x%1 keepAliveAtEof=%2")
                        .arg(hexAddress(this))
                        .arg(m_keepAliveAtEof ? 1 : 0));
    // If an allocation failed or no codec is open, the loop is skipped, yet the queue is still
    // marked finished below so that readers do not wait for frames.
    while (m_packet && m_frame && m_codec && !m_stopRequested.load(std::memory_order_acquire)) {
        // The flag is cleared before the request is read. A request arriving in between raises it
        // again and is served in the next round; clearing it afterwards would lose that request.
        if (m_seekPending.exchange(false, std::memory_order_acq_rel)) {
            SeekRequest request;
            {
                QMutexLocker lock(&m_seekMutex);
                request = m_request;
            }
            m_idle.store(false, std::memory_order_release);
            doSeek(request);
            m_eofReached = false;
            m_afterSeek = true;
            continue;
        }
        // After the first seek the non-streaming modes hand out frames only on request, so the
        // spare time goes to the cache. Until then they stream like the others.
        if (cacheMode() != CacheMode::Streaming && m_afterSeek) {
            // False means there was nothing to fill, and the short sleep keeps the loop from
            // spinning while a new seek is still noticed within milliseconds.
            if (!fillStep())
                QThread::msleep(5);
            continue;
        }
        if (m_eofReached) {
            QThread::msleep(10);
            continue;
        }
        const int read = av_read_frame(m_format, m_packet);
        if (read < 0) {
            // An empty packet tells the decoder to give out the frames it still holds. It is sent
            // once; a seek resets m_eofSent along with the flush.
            if (!m_eofSent) {
                avcodec_send_packet(m_codec, nullptr);
                m_eofSent = true;
            }
            QString ignored;
            receiveAndQueue(ignored);
            m_positioned = false;
            // Without keepAliveAtEof the thread ends here and later seeks go unanswered. With it,
            // the thread idles and m_idleEpoch records the epoch current when it did so.
            if (!m_keepAliveAtEof)
                break;
            m_eofReached = true;
            m_idleEpoch.store(m_epochCounter.load(std::memory_order_acquire), std::memory_order_release);
            m_idle.store(true, std::memory_order_release);
            continue;
        }
        if (m_packet->stream_index != m_streamIndex) {
            av_packet_unref(m_packet);
            continue;
        }
        int sent = avcodec_send_packet(m_codec, m_packet);
        if (sent == AVERROR(EAGAIN)) {
            // The decoder is full: take its frames, then hand the packet again.
            QString error;
            if (!receiveAndQueue(error)) {
                av_packet_unref(m_packet);
                if (!m_stopRequested.load(std::memory_order_acquire))
                    handleDecodeError(QStringLiteral("receive_frame: %1").arg(error));
                continue;
            }
            sent = avcodec_send_packet(m_codec, m_packet);
        }
        av_packet_unref(m_packet);
        if (sent < 0 && sent != AVERROR(EAGAIN)) {
            handleDecodeError(QStringLiteral("send_packet: %1").arg(errorText(sent)));
            continue;
        }
        QString error;
        // A stop also makes receiveAndQueue fail, and that must not be counted as a decode error.
        if (!receiveAndQueue(error) && !m_stopRequested.load(std::memory_order_acquire))
            handleDecodeError(QStringLiteral("receive_frame: %1").arg(error));
    }
    av_packet_free(&m_packet);
    av_frame_free(&m_frame);
    // Comes after the last possible push, so a reader that finds the queue finished misses no
    // frame.
    m_queue.markFinished();
    logDebugQString(
        QStringLiteral("decode thread finished, frames decoded: %1 (this=0x%2 stop=%3 keepAliveAtEof=%4 "
                       "eofReached=%5)")
            .arg(m_streamedCount)
            .arg(hexAddress(this))
            .arg(m_stopRequested.load() ? 1 : 0)
            .arg(m_keepAliveAtEof ? 1 : 0)
            .arg(m_eofReached ? 1 : 0));
    emit finished2();
    m_threadDone.store(true, std::memory_order_release);
}

// Pulls one frame and feeds packets only when the decoder asks for them, so no frame is left
// waiting behind new input. The optional counters may be null. After Interrupted the decoder keeps
// its place, since nothing was taken from it.
VideoDecoder::Receive VideoDecoder::receiveNextFrame(AVFrame* frame, int* videoPackets, int* lastError)
{
    for (;;) {
        if (interrupted())
            return Receive::Interrupted;
        const int result = avcodec_receive_frame(m_codec, frame);
        if (result == 0)
            return Receive::Frame;
        if (result == AVERROR_EOF)
            return Receive::End;
        if (result != AVERROR(EAGAIN)) {
            if (lastError)
                *lastError = result;
            return Receive::Error;
        }
        // The decoder asks for input although the end was already announced, so nothing more will
        // come.
        if (m_eofSent)
            return Receive::End;
        const int read = av_read_frame(m_format, m_packet);
        // A read error of any kind is treated as the end of the input, so frames already inside
        // the decoder still come out.
        if (read < 0) {
            avcodec_send_packet(m_codec, nullptr);
            m_eofSent = true;
            continue;
        }
        if (m_packet->stream_index != m_streamIndex) {
            av_packet_unref(m_packet);
            continue;
        }
        if (videoPackets)
            ++*videoPackets;
        const int sent = avcodec_send_packet(m_codec, m_packet);
        av_packet_unref(m_packet);
        if (sent < 0 && sent != AVERROR(EAGAIN)) {
            if (lastError)
                *lastError = sent;
            return Receive::Error;
        }
    }
}

// Delivers at most one frame for the request: from the cache, by decoding on from the current
// place, or by a keyframe seek and decoding forward. If the stream ends before the target, the
// last frame before it is delivered instead. A new seek or a stop breaks it off.
void VideoDecoder::doSeek(const SeekRequest& request)
{
    const bool browseMode = cacheMode() == CacheMode::Browse;
    // A keyframe seek holds back the cache fill until acknowledgeEpoch has reached this epoch; the
    // other kinds let it go on at once.
    if (request.kind == SeekKind::Keyframe) {
        m_fillPaused = true;
        m_pauseEpoch = request.epoch;
    } else {
        m_fillPaused = false;
    }
    // The seek may move the demuxer, so a fill in progress would no longer be where it expects to
    // be.
    m_fillActive = false;
    // Done before the lookup, so a frame that was waiting in the queue a moment ago can already be
    // a cache hit.
    flushHeldFramesToCache();

    logDebugQString(QStringLiteral("VDEC seek: doSeek enter target=%1s kind=%2 frame=%3 hw=%4")
                        .arg(request.target)
                        .arg(static_cast<int>(request.kind))
                        .arg(request.frameIndex)
                        .arg(m_isHardware ? 1 : 0));

    if (browseMode && request.kind == SeekKind::Browse) {
        const int index = request.frameIndex >= 0
            ? request.frameIndex
            : VideoTiming::firstFrameIndexAtOrAfter(request.target, m_frameRate);
        QueuedFrame hit;
        if (lookupCachedFrame(index, hit)) {
            logDebugQString(
                QStringLiteral("VDEC seek: cache hit idx=%1 pts=%2s -> pushed").arg(index).arg(hit.pts));
            // Cached frames carry epoch 0, which waitForSeekFrame would skip. A hit leaves the
            // decoder where it was, so a later request can still decode on from m_lastPts.
            hit.epoch = request.epoch;
            pushFrame(hit);
            return;
        }
    }

    // The frame at lastPts itself was handed out already: decoding on only
    // reaches frames after it.
    const bool forwardContinue = request.allowForward && request.kind == SeekKind::Browse && m_lastPts >= 0
        && request.target > m_lastPts + VideoTiming::kTimeEpsilon
        && request.target - m_lastPts <= kForwardContinueSeconds;
    if (forwardContinue) {
        logDebugQString(QStringLiteral("VDEC seek: forward-continue from %1s to %2s (no keyframe seek)")
                            .arg(m_lastPts)
                            .arg(request.target));
    }
    auto keyframeSeek = [this, &request](double seconds) {
        int64_t ts = 0;
        if (m_timeBase > 0) {
            const double t = std::trunc(seconds / m_timeBase);
            // At a time base of 1/90000, 4.0 s becomes 360000. The upper limit keeps the
            // conversion to an integer from overflowing when the target is huge.
            ts = t > 0 ? (t < 9.0e18 ? static_cast<int64_t>(t) : INT64_MAX / 2) : 0;
        }
        const int result = av_seek_frame(m_format, m_streamIndex, ts, AVSEEK_FLAG_BACKWARD);
        // Drops frames still buffered from the old place and ends the drained state, in which the
        // decoder would accept no more packets.
        avcodec_flush_buffers(m_codec);
        m_lastPts = -1.0;
        m_positioned = false;
        m_eofSent = false;
        logDebugQString(QStringLiteral("VDEC seek: av_seek_frame(ts=%1) -> %2; decoding forward to %3s")
                            .arg(ts)
                            .arg(result >= 0 ? QStringLiteral("ok") : errorText(result))
                            .arg(request.target));
    };

    bool delivered = false;
    bool direct = false;
    bool aborted = false;
    bool failed = false;
    bool ended = false;
    int videoPackets = 0;
    int framesReceived = 0;
    int lastError = 0;
    QueuedFrame fallback;
    // Demuxers place a keyframe by its decode time, which with reordered frames
    // can lie before its presentation: a seek may land past the target. Then
    // seek again, further back, a few times.
    double seekFrom = request.target;
    // Runs again only after a landing past the target. For a target of 10 s that keeps landing at
    // 10.4 s, seekFrom goes 10, 9, 7, 3 and then 0, where the first frame is accepted wherever it
    // lies.
    for (int attempt = 0; !delivered && !aborted && !failed; ++attempt) {
        if (!forwardContinue)
            keyframeSeek(seekFrom);
        bool overshot = false;
        bool firstOfAttempt = true;
        while (!delivered) {
            const Receive got = receiveNextFrame(m_frame, &videoPackets, &lastError);
            if (got == Receive::Interrupted) {
                aborted = true;
                break;
            }
            if (got == Receive::End) {
                ended = true;
                break;
            }
            if (got == Receive::Error) {
                failed = true;
                break;
            }
            ++framesReceived;
            HwDecodeDevice::downloadInPlace(m_frame);
            const double pts = framePts(m_frame);
            logDebugQString(QStringLiteral("VDEC seek: decoded frame #%1 pts=%2s type=%3 key=%4 (target=%5s)")
                                .arg(framesReceived)
                                .arg(pts)
                                .arg(QChar::fromLatin1(av_get_picture_type_char(m_frame->pict_type)))
                                .arg(m_frame->key_frame ? 1 : 0)
                                .arg(request.target));
            // Each frame on the way is offered to the cache, not only the target, so decoding from
            // the keyframe also supplies its neighbours.
            if (browseMode)
                addToCache(m_frame, pts);
            // Once the end has been announced the decoder is only draining, so this is no place to
            // continue from.
            noteDecoded(pts, m_eofSent);
            m_errorCount = 0;
            // Only the first frame after a seek can show an overshoot; a later one past the target
            // is simply the first at or after it. Continuing forward involves no seek and is left
            // out.
            if (firstOfAttempt && !forwardContinue && seekFrom > 0 && attempt < 4
                && pts > request.target + VideoTiming::kTimeEpsilon) {
                const double back = 1 << attempt;
                logDebugQString(
                    QStringLiteral("VDEC seek: landed at %1s past the target %2s; seeking %3s earlier")
                        .arg(pts)
                        .arg(request.target)
                        .arg(back));
                seekFrom = std::max(std::min(seekFrom, pts) - back, 0.0);
                av_frame_unref(m_frame);
                // Leaves the inner loop without a result, which lets the outer loop seek again
                // from the earlier time.
                overshot = true;
                break;
            }
            firstOfAttempt = false;
            QueuedFrame record(takeFrame(m_frame), pts, request.epoch);
            if (record.isEmpty())
                continue;
            // A keyframe seek takes the first frame whatever its time. Otherwise, with the target
            // at 4.00 s and a keyframe at 3.00 s at 25 fps, the 25 frames from 3.00 to 3.96 are
            // passed over and 4.00 is delivered.
            if (request.kind == SeekKind::Keyframe || pts >= request.target - VideoTiming::kTimeEpsilon) {
                delivered = pushFrame(record);
                direct = delivered;
                if (!delivered)
                    aborted = true; // stopped
                break;
            }
            // Replaces the previous candidate, so at most one passed-over frame is held here.
            fallback = std::move(record);
        }
        if (!overshot)
            break;
        ended = false;
    }
    bool usedFallback = false;
    // Reached with a fallback when no frame at or after the target came out, as when the target
    // lies behind the last frame.
    if (!delivered && !fallback.isEmpty()) {
        usedFallback = pushFrame(fallback);
        delivered = usedFallback;
    }
    if (failed || ended)
        m_positioned = false;
    if (failed) {
        logDebugQString(QStringLiteral("VDEC seek: receive_frame error after %1 video pkts: %2")
                            .arg(videoPackets)
                            .arg(errorText(lastError)));
    }
    const QString summary = QStringLiteral(
        "VDEC seek: doSeek done delivered=%1 (direct=%2 fallback=%3) videoPktsSent=%4 framesRecv=%5 "
        "lastRecv=%6 aborted=%7 hw=%8")
                                .arg(delivered ? 1 : 0)
                                .arg(direct ? 1 : 0)
                                .arg(usedFallback ? 1 : 0)
                                .arg(videoPackets)
                                .arg(framesReceived)
                                .arg(failed ? errorText(lastError) : QStringLiteral("ok"))
                                .arg(aborted ? 1 : 0)
                                .arg(m_isHardware ? 1 : 0);
    // Being broken off by a newer seek is normal and goes to the debug log; ending with no frame
    // at all is worth a warning.
    if (!delivered && !aborted)
        logWarningQString(summary);
    else
        logDebugQString(summary);
}

// ---------------------------------------------------------------- browse cache

void VideoDecoder::setAvailableMemoryProvider(std::function<uint64_t()> provider)
{
    // An empty function restores the system's own query, so m_availableMemory can be called
    // without a check.
    m_availableMemory
        = provider ? std::move(provider) : std::function<uint64_t()>(&MemoryStatus::availableMemoryBytes);
}

void VideoDecoder::setCacheMode(CacheMode mode)
{
    // The new mode is published before the cache is released. addToCache checks the mode again
    // under the cache lock, so an insert already under way cannot leave a frame behind in an
    // emptied cache.
    const int previous = m_cacheMode.exchange(static_cast<int>(mode), std::memory_order_acq_rel);
    if (previous == static_cast<int>(mode))
        return;
    logDebugQString(QStringLiteral("VDEC cache mode: %1 -> %2").arg(previous).arg(static_cast<int>(mode)));
    if (mode == CacheMode::Browse)
        return;
    releaseCache();
}

void VideoDecoder::releaseCache()
{
    size_t count = 0;
    int64_t bytes = 0;
    std::map<int, CacheEntry> released;
    {
        QMutexLocker lock(&m_cacheMutex);
        count = m_cache.size();
        bytes = m_cacheBytes;
        // The entries are swapped out under the lock and freed when the function returns, so
        // readers are not held up while many frames are released. The held frames are treated the
        // same way.
        released.swap(m_cache);
        m_holes.clear();
        m_cacheBytes = 0;
    }
    std::vector<QueuedFrame> held;
    {
        QMutexLocker lock(&m_seekMutex);
        held.swap(m_heldFrames);
    }
    // Without an anchor fillStep has nothing to do, and a budget of 0 makes the next use work it
    // out anew.
    m_anchor.store(-1, std::memory_order_release);
    m_windowCentre.store(-1, std::memory_order_release);
    m_budget.store(0, std::memory_order_release);
    if (count > 0) {
        logMessageQString(
            QStringLiteral("Frame cache: released %1 frames (%2 MB)").arg(count).arg(bytes / 1048576));
    }
}

int64_t VideoDecoder::frameBytes(const AVFrame* frame)
{
    int format = frame->format;
    // The format of a hardware frame is only an opaque handle type with no size; the pixel layout
    // behind it is named by its frames context.
    if (frame->hw_frames_ctx) {
        const auto* frames = reinterpret_cast<const AVHWFramesContext*>(frame->hw_frames_ctx->data);
        format = frames->sw_format;
    }
    const int size
        = av_image_get_buffer_size(static_cast<AVPixelFormat>(format), frame->width, frame->height, 1);
    return size < 0 ? 0 : size;
}

// Takes m_cacheMutex itself, so it must not be called with that lock held.
void VideoDecoder::computeCacheBudget()
{
    int64_t current = 0;
    {
        QMutexLocker lock(&m_cacheMutex);
        current = m_cacheBytes;
    }
    m_budget.store(BrowseCachePolicy::budget(m_availableMemory(), current), std::memory_order_release);
}

// m_windowCentre carries the hysteresis from call to call. Without updateCentre the window is
// worked out but the stored centre stays.
void VideoDecoder::cacheWindow(int reference, int& lo, int& hi, bool updateCentre)
{
    const BrowseCachePolicy::Window w = BrowseCachePolicy::window(
        m_frameRate, m_windowCentre.load(std::memory_order_acquire), reference, lastFrameIndex());
    lo = w.lo;
    hi = w.hi;
    if (updateCentre)
        m_windowCentre.store(w.centre, std::memory_order_release);
}

// The caller holds m_cacheMutex. Entries outside lo to hi go first whatever the budget; after that
// the one farther from reference goes, one at a time, until the bytes fit.
void VideoDecoder::evictCache(int reference, int lo, int hi, int64_t budget)
{
    auto drop = [this](std::map<int, CacheEntry>::iterator it) {
        m_cacheBytes -= it->second.bytes;
        return m_cache.erase(it);
    };
    for (auto it = m_cache.begin(); it != m_cache.end() && it->first < lo;)
        it = drop(it);
    for (auto it = m_cache.upper_bound(hi); it != m_cache.end();)
        it = drop(it);
    while (m_cacheBytes > budget && !m_cache.empty()) {
        const int first = m_cache.begin()->first;
        const int last = m_cache.rbegin()->first;
        // The map is sorted by index, so the farthest entry is at one of its ends. On a tie the
        // later frame goes: with reference 50 and ends 30 and 70, that is 70.
        if (std::abs(first - reference) > std::abs(last - reference))
            drop(m_cache.begin());
        else
            drop(std::prev(m_cache.end()));
    }
}

// Stores a further reference to the frame's buffers and leaves the caller's frame untouched.
// Frames outside the window, already cached, or too far away for a full cache are ignored
// silently.
void VideoDecoder::addToCache(const AVFrame* frame, double pts)
{
    if (!frame || cacheMode() != CacheMode::Browse || !(m_frameRate > 0))
        return;
    if (m_budget.load(std::memory_order_acquire) < 1)
        computeCacheBudget();
    const int index = VideoTiming::frameIndexAt(pts, m_frameRate);
    const int anchor = m_anchor.load(std::memory_order_acquire);
    // Before any Browse seek there is no anchor, so the frame itself serves as reference and the
    // stored centre is left alone.
    const int reference = anchor >= 0 ? anchor : index;
    int lo = 0;
    int hi = 0;
    cacheWindow(reference, lo, hi, anchor >= 0);
    if (index < lo || index > hi)
        return;
    {
        // This first look under the lock avoids cloning a frame that would be turned away. The
        // lock is then given up, because computeCacheBudget below takes it again.
        QMutexLocker lock(&m_cacheMutex);
        if (m_cache.count(index))
            return;
        const bool empty = m_cache.empty();
        const int farthest = empty ? 0
                                   : std::max(std::abs(m_cache.begin()->first - reference),
                                       std::abs(m_cache.rbegin()->first - reference));
        if (!BrowseCachePolicy::admits(m_cacheBytes, m_budget.load(std::memory_order_acquire),
                std::abs(index - reference), farthest, empty))
            return;
    }
    AVFrame* copy = av_frame_clone(frame);
    if (!copy)
        return;
    const int64_t bytes = frameBytes(copy);
    // Free memory changes while the cache grows, so the budget is worked out afresh at each 32nd
    // insertion that gets this far.
    if (++m_insertCount % 32 == 0)
        computeCacheBudget();
    QueuedFrame entry(copy, pts, 0);
    QMutexLocker lock(&m_cacheMutex);
    if (cacheMode() != CacheMode::Browse)
        return; // entry frees the reference
    auto existing = m_cache.find(index);
    if (existing != m_cache.end()) {
        // Keeps m_cacheBytes equal to the sum over the entries; without this a replaced frame
        // would be counted twice and the budget would shrink unnoticed.
        m_cacheBytes -= existing->second.bytes;
        m_cache.erase(existing);
    }
    m_cache[index] = CacheEntry { std::move(entry), bytes };
    m_cacheBytes += bytes;
    evictCache(reference, lo, hi, m_budget.load(std::memory_order_acquire));
}

// Moves frames decoded before the seek out of the queue. The queue is drained again here because
// the decode thread may have pushed more after requestSeek emptied it. Outside Browse mode the
// frames are just released.
void VideoDecoder::flushHeldFramesToCache()
{
    std::vector<QueuedFrame> held;
    {
        QMutexLocker lock(&m_seekMutex);
        held.swap(m_heldFrames);
    }
    m_queue.drainTo(held);
    if (cacheMode() == CacheMode::Browse) {
        for (const auto& record : held)
            addToCache(record.frame, record.pts);
    }
}

// Returns a reference of its own, so the frame outlives an eviction. The caller has to set the
// epoch. A hit in Browse mode also moves the anchor, and with it the window that fillStep works
// on.
bool VideoDecoder::lookupCachedFrame(int frameIndex, QueuedFrame& out)
{
    AVFrame* copy = nullptr;
    double pts = 0.0;
    {
        QMutexLocker lock(&m_cacheMutex);
        auto it = m_cache.find(frameIndex);
        if (it == m_cache.end() || it->second.frame.isEmpty())
            return false;
        copy = av_frame_clone(it->second.frame.frame);
        pts = it->second.frame.pts;
    }
    if (!copy)
        return false;
    out = QueuedFrame(copy, pts, 0);
    if (cacheMode() == CacheMode::Browse)
        m_anchor.store(frameIndex, std::memory_order_release);
    return true;
}

std::vector<int> VideoDecoder::cachedFrameIndexes() const
{
    QMutexLocker lock(&m_cacheMutex);
    std::vector<int> out;
    out.reserve(m_cache.size());
    for (const auto& [index, entry] : m_cache)
        out.push_back(index);
    return out;
}

int64_t VideoDecoder::cachedBytes() const
{
    QMutexLocker lock(&m_cacheMutex);
    return m_cacheBytes;
}

// Releases a fill held back by a keyframe seek: fillStep resumes once the acknowledged epoch is at
// least m_pauseEpoch.
void VideoDecoder::acknowledgeEpoch()
{
    m_acknowledgedEpoch.store(m_epochCounter.load(std::memory_order_acquire), std::memory_order_release);
}

// An index that could not be filled must be remembered, or nextFillTarget would choose it again
// each time. Holes last until releaseCache clears them.
void VideoDecoder::markHoleUnlessCached(int index)
{
    QMutexLocker lock(&m_cacheMutex);
    if (index >= 0 && !m_cache.count(index))
        m_holes.insert(index);
}

// Does one small piece of work, either decoding one frame or choosing the next gap, so that run
// can look for seeks and a stop in between. True asks to be called again at once; false means
// idle.
bool VideoDecoder::fillStep()
{
    if (m_fillPaused && m_acknowledgedEpoch.load(std::memory_order_acquire) >= m_pauseEpoch)
        m_fillPaused = false;
    const int anchor = m_anchor.load(std::memory_order_acquire);
    if (cacheMode() != CacheMode::Browse || m_fillPaused || anchor < 0 || !(m_frameRate > 0))
        return false;
    if (m_budget.load(std::memory_order_acquire) < 1)
        computeCacheBudget();
    int lo = 0;
    int hi = 0;
    cacheWindow(anchor, lo, hi, true);

    if (m_fillActive) {
        int lastError = 0;
        const Receive got = receiveNextFrame(m_frame, nullptr, &lastError);
        if (got == Receive::Frame) {
            HwDecodeDevice::downloadInPlace(m_frame);
            const double pts = framePts(m_frame);
            addToCache(m_frame, pts);
            av_frame_unref(m_frame);
            noteDecoded(pts, false);
            ++m_fillDecoded;
            // For target 100 at 25 fps the seek goes to 3.98 s. If the first frame is 104, the
            // next try starts at 2.98 s, then 0.98 s, then 0. Fills that began without a seek have
            // m_fillSeekFrom at 0 and skip this.
            if (m_fillDecoded == 1 && m_fillSeekFrom > 0 && m_fillRetries < 4
                && m_lastDecodedIndex > m_fillTarget) {
                // Landed past the target (see doSeek): seek further back.
                fillSeek(
                    std::max(std::min(m_fillSeekFrom, pts) - static_cast<double>(1 << m_fillRetries), 0.0));
                // fillSeek has set m_fillDecoded back to 0, so the next frame is again judged as
                // the first after a seek.
                ++m_fillRetries;
                return true;
            }
            if (m_lastDecodedIndex >= m_fillEnd) {
                m_fillActive = false;
                // Decoding has passed the target; if it is still not cached, for instance because
                // no frame has that index, it becomes a hole.
                markHoleUnlessCached(m_fillTarget);
            }
            return true;
        }
        m_fillActive = false;
        m_positioned = false;
        // A seek or stop says nothing about the target, so it is not marked as a hole and can be
        // chosen again.
        if (got == Receive::Interrupted)
            return true;
        if (got == Receive::Error) {
            // Only the next Browse or Exact seek resumes a fill that failed to decode.
            m_fillPaused = true;
            m_pauseEpoch = UINT64_MAX;
        } else if (m_lastDecodedIndex >= 0 && lastFrameIndex() > m_lastDecodedIndex) {
            // The stream ended before the estimated last frame. With an estimate of 250 and a last
            // decoded index of 247, the window stops at 247 and the frames that do not exist are
            // no longer sought.
            m_lastFrameIndex.store(m_lastDecodedIndex, std::memory_order_release);
        }
        markHoleUnlessCached(m_fillTarget);
        return true;
    }

    BrowseCachePolicy::FillTarget target;
    int next = -1;
    {
        QMutexLocker lock(&m_cacheMutex);
        const int64_t budget = m_budget.load(std::memory_order_acquire);
        // Evicting first makes room after the anchor has moved, so the choice below is made on the
        // cache as it will be.
        evictCache(anchor, lo, hi, budget);
        target = BrowseCachePolicy::nextFillTarget(m_cache, m_holes, anchor, lo, hi);
        if (target.index < 0)
            return false;
        const bool empty = m_cache.empty();
        const int farthest = empty
            ? 0
            : std::max(std::abs(m_cache.begin()->first - anchor), std::abs(m_cache.rbegin()->first - anchor));
        // With a full cache, a target no nearer than the farthest entry ends the filling.
        // Otherwise it would be decoded, evicted and chosen again without end.
        if (!BrowseCachePolicy::admits(
                m_cacheBytes, budget, std::abs(target.index - anchor), farthest, empty))
            return false;
        auto above = m_cache.upper_bound(target.index);
        next = above != m_cache.end() ? above->first : -1;
    }
    m_fillTarget = target.index;
    m_fillForward = target.forward;
    m_fillDecoded = 0;
    // A forward fill runs on to the next cached frame: with 100 to 110 and 120 to 130 cached,
    // target 111 fills up to 119. A backward fill stops at its target, but the frames decoded on
    // the way there are cached too.
    if (target.forward)
        m_fillEnd = (next >= 0 && next <= hi) ? next - 1 : hi;
    else
        m_fillEnd = target.index;
    m_fillRetries = 0;
    // The decoder would deliver the target next anyway, so it decodes on without a seek.
    if (target.forward && m_positioned && m_lastDecodedIndex == target.index - 1) {
        m_fillSeekFrom = 0.0;
        m_fillActive = true;
        return true;
    }
    // Half a frame early guards against rounding: frame 100 at 25 fps lies at 4.00 s, and 3.98 s
    // still falls after frame 99.
    fillSeek(std::max((target.index - 0.5) / m_frameRate, 0.0));
    return true;
}

// Starts a fill at the last keyframe before the given time. As in doSeek, the flush and the resets
// belong to the seek: a stale m_lastPts or m_positioned would let later code continue from a place
// the decoder has left.
void VideoDecoder::fillSeek(double seconds)
{
    int64_t ts = 0;
    if (m_timeBase > 0) {
        const double t = std::trunc(seconds / m_timeBase);
        ts = t > 0 ? static_cast<int64_t>(t) : 0;
    }
    av_seek_frame(m_format, m_streamIndex, ts, AVSEEK_FLAG_BACKWARD);
    avcodec_flush_buffers(m_codec);
    m_positioned = false;
    m_eofSent = false;
    m_lastPts = -1.0;
    m_fillSeekFrom = seconds;
    m_fillDecoded = 0;
    m_fillActive = true;
}
