/*
 * Turns BGRA pictures into a video file on a thread of its own. open builds the FFmpeg objects on
 * the caller's thread and then starts run, which works with them from there on. Pictures pass
 * through a single slot guarded by m_mutex: offer fills it, and run takes the picture, scales,
 * stamps and encodes it, and only then frees the slot. finish ends that loop once a waiting
 * picture is done; run then drains the encoder, writes the trailer, closes the file and reports
 * Finished.
 */
#include "Platform/FrameRecorder/FrameEncoder.h"

#include <QLoggingCategory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <chrono>
#include <cmath>

Q_LOGGING_CATEGORY(lcFrameRecorderEncoder, "qt.multimedia.encoder")

namespace FrameRecorder {

namespace {

QString avText(int errnum)
{
    char buffer[64] = {};
    av_strerror(errnum, buffer, sizeof(buffer));
    return QString::fromLocal8Bit(buffer);
}

double bitsPerPixel(QMediaRecorder::Quality quality)
{
    // Indexed by the quality's enum value, from VeryLowQuality (0) to VeryHighQuality (4); the
    // clamp keeps other values inside the table.
    static const double factors[] = { 0.4, 0.75, 1.75, 3.0, 5.0 };
    const int q = std::clamp(static_cast<int>(quality), 0, 4);
    return factors[q];
}

AVPixelFormat inputFormatFor(const AVCodec* codec)
{
    // An encoder without a format list is given 4:2:0. Otherwise 4:2:0 is taken if listed, else
    // the encoder's first format, and the scaler converts to whatever was picked.
    if (!codec->pix_fmts)
        return AV_PIX_FMT_YUV420P;
    for (const AVPixelFormat* f = codec->pix_fmts; *f != AV_PIX_FMT_NONE; ++f)
        if (*f == AV_PIX_FMT_YUV420P)
            return *f;
    return codec->pix_fmts[0];
}

const char* muxerName(QMediaFormat::FileFormat container)
{
    switch (container) {
    case QMediaFormat::Matroska: return "matroska";
    case QMediaFormat::QuickTime: return "mov";
    case QMediaFormat::WebM: return "webm";
    case QMediaFormat::AVI: return "avi";
    case QMediaFormat::Ogg: return "ogg";
    default: return "mp4";
    }
}

} // namespace

std::shared_ptr<FrameEncoder> FrameEncoder::open(
    const EncoderSettings& settings, QMediaRecorder::Error& error, QString& text)
{
    std::shared_ptr<FrameEncoder> encoder(new FrameEncoder());
    encoder->m_settings = settings;
    // setUp leaves what it had already made in the members when it fails; release frees exactly
    // that, since the pointers start as null.
    if (!encoder->setUp(error, text)) {
        encoder->release();
        return nullptr;
    }
    // The lambda's shared_ptr keeps the encoder alive until run returns, even if the owner has
    // dropped its own.
    encoder->m_thread = std::thread([self = encoder] { self->run(); });
    return encoder;
}

FrameEncoder::~FrameEncoder()
{
    // Destroying a std::thread that is still joinable would terminate the program, and a thread
    // cannot join itself.
    if (m_thread.joinable())
        m_thread.detach(); // only the thread itself can be the last owner while it runs
    release();
}

QString FrameEncoder::encoderName() const
{
    return m_codec && m_codec->codec ? QString::fromUtf8(m_codec->codec->name) : QString();
}

// The order matters: codec options go in before avcodec_open2, the stream copies its parameters
// from the opened codec, and the header needs both the stream and the open file.
bool FrameEncoder::setUp(QMediaRecorder::Error& error, QString& text)
{
    const EncoderSettings& s = m_settings;
    if (s.width < 1 || s.height < 1) {
        error = QMediaRecorder::FormatError;
        text = QStringLiteral("no video resolution was set");
        return false;
    }
    const AVCodec* codec = avcodec_find_encoder(s.codec);
    if (!codec) {
        error = QMediaRecorder::FormatError;
        text = QStringLiteral("no encoder for %1").arg(QString::fromUtf8(avcodec_get_name(s.codec)));
        return false;
    }
    qCDebug(lcFrameRecorderEncoder).noquote() << "found sw encoder" << codec->name << "for id" << s.codec;

    const QByteArray path = s.path.toUtf8();
    int r = avformat_alloc_output_context2(&m_format, nullptr, muxerName(s.container), path.constData());
    if (r < 0 || !m_format) {
        error = QMediaRecorder::FormatError;
        text = QStringLiteral("no muxer: %1").arg(avText(r));
        return false;
    }
    m_codec = avcodec_alloc_context3(codec);
    if (!m_codec) {
        error = QMediaRecorder::ResourceError;
        text = QStringLiteral("out of memory");
        return false;
    }
    const double fps = s.fps > 0 ? s.fps : 30.0;
    // 4:2:0 needs even sizes: an odd picture is scaled down by one pixel.
    const int width = std::max(2, s.width & ~1);
    // 1081 becomes 1080; 1 would become 0, hence the minimum of 2.
    const int height = std::max(2, s.height & ~1);
    m_codec->width = width;
    m_codec->height = height;
    // One tick per frame: the MPEG-4 Visual encoder refuses fine time bases.
    m_codec->framerate = av_d2q(fps, 65535);
    // The inverse of the frame rate: 30 fps gives a time base of 1/30 s, so timestamps count
    // frames.
    m_codec->time_base = av_inv_q(m_codec->framerate);
    m_codec->pix_fmt = inputFormatFor(codec);
    // NormalQuality at 1920x1080 and 30 fps gives 1.75 * 2073600 = 3628800 bit/s; 60 fps doubles
    // that.
    m_codec->bit_rate = static_cast<int64_t>(bitsPerPixel(s.quality) * s.width * s.height * (fps / 30.0));
    // At most about one second between key frames, which bounds how far a player has to decode
    // after a seek.
    m_codec->gop_size = std::max(1, static_cast<int>(std::lround(fps)));
    // Without B-frames packets leave the encoder in display order.
    m_codec->max_b_frames = 0;
    m_codec->color_primaries = AVCOL_PRI_BT709;
    m_codec->color_trc = AVCOL_TRC_BT709;
    m_codec->colorspace = AVCOL_SPC_BT709;
    m_codec->color_range = AVCOL_RANGE_MPEG;
    // Such containers keep the codec's parameter sets in the file header, not in the stream, and
    // the encoder must know this before it is opened.
    if (m_format->oformat->flags & AVFMT_GLOBALHEADER)
        m_codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    qCDebug(lcFrameRecorderEncoder).noquote() << "Opening encoder" << codec->name;
    r = avcodec_open2(m_codec, codec, nullptr);
    if (r < 0) {
        error = QMediaRecorder::ResourceError;
        text = QStringLiteral("the encoder %1 could not be opened for %2x%3: %4")
                   .arg(QString::fromUtf8(codec->name))
                   .arg(s.width)
                   .arg(s.height)
                   .arg(avText(r));
        return false;
    }
    m_stream = avformat_new_stream(m_format, nullptr);
    if (!m_stream || avcodec_parameters_from_context(m_stream->codecpar, m_codec) < 0) {
        error = QMediaRecorder::ResourceError;
        text = QStringLiteral("the video stream could not be made");
        return false;
    }
    // Only a wish: avformat_write_header may choose another time base, so encode rescales each
    // packet.
    m_stream->time_base = m_codec->time_base;
    m_stream->avg_frame_rate = m_codec->framerate;
    r = avio_open(&m_format->pb, path.constData(), AVIO_FLAG_WRITE);
    if (r < 0) {
        error = QMediaRecorder::LocationNotWritable;
        text = QStringLiteral("'%1' could not be opened for writing: %2").arg(s.path, avText(r));
        return false;
    }
    r = avformat_write_header(m_format, nullptr);
    if (r < 0) {
        error = QMediaRecorder::ResourceError;
        text = QStringLiteral("the file header could not be written: %1").arg(avText(r));
        return false;
    }
    m_frame = av_frame_alloc();
    m_packet = av_packet_alloc();
    if (!m_frame || !m_packet) {
        error = QMediaRecorder::ResourceError;
        text = QStringLiteral("out of memory");
        return false;
    }
    m_frame->format = m_codec->pix_fmt;
    m_frame->width = width;
    m_frame->height = height;
    m_frame->colorspace = m_codec->colorspace;
    m_frame->color_range = m_codec->color_range;
    if (av_frame_get_buffer(m_frame, 0) < 0) {
        error = QMediaRecorder::ResourceError;
        text = QStringLiteral("out of memory");
        return false;
    }
    // The source size is the requested one and the target the even one, so the scaler handles
    // colour conversion and the one-pixel shrink in a single pass.
    m_scaler = sws_getContext(s.width, s.height, AV_PIX_FMT_BGRA, width, height, m_codec->pix_fmt,
        SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!m_scaler) {
        error = QMediaRecorder::ResourceError;
        text = QStringLiteral("no colour converter for this size");
        return false;
    }
    const int* coefficients = sws_getCoefficients(SWS_CS_ITU709);
    // The first range flag (1) marks the RGB source as full range, the second (0) the output as
    // limited range, matching the colour tags set on the codec. The last three values are neutral
    // brightness, contrast and saturation.
    sws_setColorspaceDetails(m_scaler, coefficients, 1, coefficients, 0, 0, 1 << 16, 1 << 16);
    return true;
}

void FrameEncoder::setListener(Listener listener)
{
    std::lock_guard lock(m_mutex);
    m_listener = std::move(listener);
}

void FrameEncoder::report(Event event, QMediaRecorder::Error error, const QString& text)
{
    // The listener runs with m_mutex held, and the mutex is not recursive: a listener that calls
    // offer, finish or setListener directly would deadlock.
    std::lock_guard lock(m_mutex);
    if (m_listener)
        m_listener(event, error, text);
}

bool FrameEncoder::offer(std::vector<uint8_t> pixels, int stride, int64_t startUs)
{
    {
        std::lock_guard lock(m_mutex);
        // m_hasPending stays true while run is encoding, so at most one picture is in work and a
        // fast sender is refused, not queued.
        if (m_hasPending || m_finishRequested || m_done)
            return false;
        m_pending = std::move(pixels);
        m_pendingStride = stride;
        m_pendingStart = startUs;
        m_hasPending = true;
    }
    m_wake.notify_all();
    return true;
}

void FrameEncoder::finish()
{
    {
        std::lock_guard lock(m_mutex);
        m_finishRequested = true;
    }
    m_wake.notify_all();
}

bool FrameEncoder::waitFinished(int timeoutMs)
{
    std::unique_lock lock(m_mutex);
    // m_wake also signals new pictures and finish, so the predicate decides whether the thread is
    // really done.
    const bool done = m_wake.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_done; });
    lock.unlock();
    // After a timeout the thread is detached and finishes the file alone, kept alive by its own
    // shared_ptr. A second call finds nothing to join and just returns the state.
    if (m_thread.joinable()) {
        if (done)
            m_thread.join();
        else
            m_thread.detach();
    }
    return done;
}

// Sends one frame and writes every packet the encoder has ready. A null frame starts the drain,
// which returns the packets still held back.
bool FrameEncoder::encode(AVFrame* frame, QString& text)
{
    int r = avcodec_send_frame(m_codec, frame);
    if (r < 0 && r != AVERROR_EOF) {
        m_failCode = r;
        text = avText(r);
        return false;
    }
    for (;;) {
        r = avcodec_receive_packet(m_codec, m_packet);
        // EAGAIN means the encoder wants another frame first, EOF that the drain is complete;
        // neither is an error.
        if (r == AVERROR(EAGAIN) || r == AVERROR_EOF)
            return true;
        if (r < 0) {
            m_failCode = r;
            text = avText(r);
            return false;
        }
        av_packet_rescale_ts(m_packet, m_codec->time_base, m_stream->time_base);
        m_packet->stream_index = m_stream->index;
        r = av_interleaved_write_frame(m_format, m_packet);
        av_packet_unref(m_packet);
        if (r < 0) {
            m_failCode = r;
            text = avText(r);
            return false;
        }
    }
}

void FrameEncoder::run()
{
    report(Event::ReadyForFrame);
    QString failure;
    for (;;) {
        std::vector<uint8_t> pixels;
        int stride = 0;
        int64_t start = -1;
        {
            std::unique_lock lock(m_mutex);
            // A waiting picture goes before a finish request: with both set it is still encoded,
            // and the loop ends on the next pass.
            m_wake.wait(lock, [&] { return m_hasPending || m_finishRequested; });
            if (!m_hasPending)
                break;
            // Only the pixels leave the slot here. m_hasPending stays set, so the slow work below
            // runs without the lock and offer still refuses.
            pixels.swap(m_pending);
            stride = m_pendingStride;
            start = m_pendingStart;
        }
        // The encoder may still hold a reference to the last picture's buffer; this gives the
        // frame a new one in that case instead of overwriting it.
        bool ok = av_frame_make_writable(m_frame) >= 0;
        if (ok) {
            const uint8_t* source[1] = { pixels.data() };
            const int sourceStride[1] = { stride };
            sws_scale(m_scaler, source, sourceStride, 0, m_settings.height, m_frame->data, m_frame->linesize);
            // Microseconds become frame ticks: at 30 fps a start of 100000 gives 3. A negative
            // start means none is known, and the picture's number is used.
            int64_t pts = start >= 0
                ? av_rescale_q_rnd(start, AVRational { 1, 1000000 }, m_codec->time_base, AV_ROUND_NEAR_INF)
                : m_count;
            // Timestamps must rise strictly. At 30 fps, starts of 100000 and 110000 both round to
            // 3, so the second becomes 4.
            if (m_count > 0 && pts <= m_lastPts)
                pts = m_lastPts + 1;
            m_frame->pts = m_lastPts = pts;
            ++m_count;
            ok = encode(m_frame, failure);
        } else {
            failure = QStringLiteral("out of memory");
        }
        {
            std::lock_guard lock(m_mutex);
            // The slot must be free before ReadyForFrame is reported, or the picture sent in reply
            // would be refused.
            m_hasPending = false;
        }
        if (!ok)
            break;
        report(Event::ReadyForFrame);
    }
    // The drain is skipped after a failure; the trailer and the closing of the file are still
    // attempted.
    if (failure.isEmpty())
        encode(nullptr, failure);
    const int trailer = av_write_trailer(m_format);
    if (failure.isEmpty() && trailer < 0) {
        // A trailer error is kept only when nothing failed earlier, so the first cause is the one
        // reported.
        m_failCode = trailer;
        failure = avText(trailer);
    }
    const QMediaRecorder::Error failureKind
        = m_failCode == AVERROR(ENOSPC) ? QMediaRecorder::OutOfSpaceError : QMediaRecorder::ResourceError;
    if (m_format->pb)
        avio_closep(&m_format->pb);
    // Failed comes before Finished, and Finished follows in either case, so a listener can do its
    // cleanup on Finished alone.
    if (!failure.isEmpty())
        report(Event::Failed, failureKind, QStringLiteral("encoding failed: %1").arg(failure));
    report(Event::Finished);
    {
        // Set last, after the file is closed: once waitFinished returns true, the file is complete
        // or has failed for good.
        std::lock_guard lock(m_mutex);
        m_done = true;
        m_finishRequested = true;
    }
    m_wake.notify_all();
}

// Can run twice, as after a failed open: every pointer is null afterwards, and the free functions
// accept null. m_stream is not freed here because it belongs to m_format.
void FrameEncoder::release()
{
    sws_freeContext(m_scaler);
    m_scaler = nullptr;
    av_frame_free(&m_frame);
    av_packet_free(&m_packet);
    avcodec_free_context(&m_codec);
    if (m_format) {
        if (m_format->pb)
            avio_closep(&m_format->pb);
        avformat_free_context(m_format);
        m_format = nullptr;
    }
}

} // namespace FrameRecorder
