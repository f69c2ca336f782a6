/*
 * Encodes pictures into a media file on a thread of its own. start launches that thread and waits
 * until setUp has opened the encoder and the file; producers then submit images or planes, which
 * are converted on their own thread into a pooled frame and queued. The encoder thread sends
 * queued frames to FFmpeg, writes the packets and returns the frames to the pool. shutdown lets it
 * drain the queue, flush, write the trailer and release everything. One mutex guards the queue,
 * pool and state flags, and one condition variable announces their changes.
 */
#include "Video/Encode/FFmpegHwVideoEncoder.h"

#include "Core/Log/Logger.h"
#include "Core/Threads/HangWatchdogAllowance.h"
#include "Video/Encode/HwEncoderContext.h"

#include <QElapsedTimer>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/buffer.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <chrono>

namespace {

// For buffers that only borrow the caller's pixels: FFmpeg drops its reference, and the memory
// stays with its owner.
void noFree(void*, uint8_t*) { }

double seconds(int64_t ns) { return static_cast<double>(ns) / 1e9; }

double msPerFrame(int64_t ns, int64_t frames) { return frames > 0 ? static_cast<double>(ns) / 1e6 / frames : 0.0; }

} // namespace

// The object must be owned by a shared_ptr from the beginning, because start calls
// shared_from_this.
std::shared_ptr<FFmpegHwVideoEncoder> FFmpegHwVideoEncoder::create()
{
    return std::shared_ptr<FFmpegHwVideoEncoder>(new FFmpegHwVideoEncoder());
}

// The encoder thread holds its own reference while it runs, so the last release can happen on that
// very thread; shutdown handles this case.
FFmpegHwVideoEncoder::~FFmpegHwVideoEncoder()
{
    shutdown();
}

// Fits the pool into 96 MiB at 4 bytes per pixel, within 3 to 12 frames. 1920x1080 gives 12,
// 2560x1440 gives 6 and 3840x2160 gives 3. A zero size counts as one byte and gives 12.
int64_t FFmpegHwVideoEncoder::poolSizeFor(int width, int height)
{
    int64_t frameBytes = static_cast<int64_t>(width) * height * 4;
    if (frameBytes < 1)
        frameBytes = 1;
    return std::clamp<int64_t>(100663296 / frameBytes, 3, 12);
}

QString FFmpegHwVideoEncoder::codecName() const
{
    return m_codec ? QString::fromUtf8(m_codec->name) : QStringLiteral("the encoder");
}

QString FFmpegHwVideoEncoder::error() const
{
    // The encoder thread and a producer can both record an error, hence the lock.
    std::lock_guard lock(m_mutex);
    return m_error;
}

AVPixelFormat FFmpegHwVideoEncoder::encoderPixelFormat() const
{
    // setUp fills this in on the encoder thread; it is meaningful once start has returned true.
    std::lock_guard lock(m_mutex);
    return m_pixelFormat;
}

bool FFmpegHwVideoEncoder::start(const QString& path, const AVCodec* codec, const HwEncoderCandidate& candidate,
    int width, int height, AVRational frameRate, AVRational timeBase, int64_t bitRate, QString& error)
{
    // All of these are written before the thread exists, so it can read them without the lock.
    m_path = path;
    m_codec = codec;
    m_candidate = candidate;
    m_width = width;
    m_height = height;
    m_frameRate = frameRate;
    m_timeBase = timeBase;
    m_bitRate = bitRate;
    m_poolSize = poolSizeFor(width, height);

    // The lambda owns a reference, so a thread that has to be abandoned still has a live object to
    // work on after the caller lets go.
    m_thread = std::thread([self = shared_from_this()] { self->run(); });

    std::unique_lock lock(m_mutex);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kStartTimeoutSeconds);
    m_wake.wait_until(lock, deadline, [&] { return m_answered; });
    // Opening may hang inside a driver, so the thread is left behind rather than joined.
    // m_stopRequested makes setUp give up before it touches the file if it ever gets that far, and
    // m_failed keeps producers out.
    if (!m_answered) {
        m_failed = true;
        m_stopRequested = true;
        lock.unlock();
        m_wake.notify_all();
        m_thread.detach();
        error = QStringLiteral("it did not open within %1 s").arg(kStartTimeoutSeconds);
        return false;
    }
    if (m_opened)
        return true;
    error = m_error;
    // The failed thread still runs releaseAll, which takes the mutex; joining with the lock held
    // would deadlock.
    lock.unlock();
    m_thread.join();
    return false;
}

// Body of the encoder thread: answers start, encodes until a stop or an error, then finishes the
// file. A failed setUp skips finishStream and only releases, and its error reaches the caller
// through start instead of the log.
void FFmpegHwVideoEncoder::run()
{
    QString text;
    const bool ok = setUp(text);
    {
        std::lock_guard lock(m_mutex);
        m_opened = ok;
        m_answered = true;
        if (!ok) {
            m_error = text;
            m_failed = true;
        }
    }
    m_wake.notify_all();
    if (!ok) {
        releaseAll();
        return;
    }

    for (;;) {
        AVFrame* frame = nullptr;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [&] { return !m_queue.empty() || m_stopRequested; });
            // A stop request alone does not end the loop: frames accepted before it are still
            // encoded, and the loop ends once the queue is empty.
            if (m_queue.empty())
                break;
            frame = m_queue.front();
            m_queue.pop_front();
        }
        // Runs without the lock, so producers can take and queue other frames meanwhile.
        const bool encoded = encodeFrame(frame);
        {
            std::lock_guard lock(m_mutex);
            // The frame returns to the pool even after an error. The encoder may still hold a
            // reference to its pixels, which makeWritable checks before the frame is reused.
            m_freeFrames.push_back(frame);
        }
        m_wake.notify_all();
        if (!encoded)
            break;
    }

    finishStream();
    {
        std::lock_guard lock(m_mutex);
        // Set only after finishStream has closed the file and released everything, so shutdown can
        // rely on the file being complete when it sees the flag.
        m_finished = true;
    }
    m_wake.notify_all();
}

// Opens the encoder before the output file, so an encoder that refuses leaves the path untouched.
// On failure the objects made so far stay in their members, and run hands them to releaseAll.
bool FFmpegHwVideoEncoder::setUp(QString& error)
{
    const QByteArray path = m_path.toUtf8();
    int r = avformat_alloc_output_context2(&m_formatContext, nullptr, nullptr, path.constData());
    // FFmpeg answers an unknown extension with EINVAL and no context.
    if (r < 0 && (m_formatContext || r != AVERROR(EINVAL))) {
        error = ffmpegErrorText(r);
        return false;
    }
    if (!m_formatContext) {
        error = QStringLiteral("no muxer for this file extension");
        return false;
    }
    // Containers such as MP4 want the codec's parameter sets in the file header instead of in the
    // stream, and the encoder has to know that before it opens.
    const bool globalHeader = m_formatContext->oformat->flags & AVFMT_GLOBALHEADER;
    m_codecContext = openHwEncoderContext(
        m_codec, m_candidate, m_width, m_height, m_frameRate, m_timeBase, m_bitRate, globalHeader, error);
    if (!m_codecContext)
        return false;
    {
        std::lock_guard lock(m_mutex);
        // Copies for the producing side, so that makeWritable, stamp and the capture scaler need
        // not reach into the codec context.
        m_pixelFormat = m_codecContext->pix_fmt;
        m_colorspace = m_codecContext->colorspace;
        m_colorRange = m_codecContext->color_range;
        m_codecTimeBase = m_codecContext->time_base;
    }

    m_stream = avformat_new_stream(m_formatContext, nullptr);
    if (!m_stream) {
        error = QStringLiteral("avformat_new_stream failed");
        return false;
    }
    // Only a request: avformat_write_header may choose another time base, which is why
    // drainPackets rescales each packet.
    m_stream->time_base = m_codecContext->time_base;
    m_stream->avg_frame_rate = m_codecContext->framerate;
    r = avcodec_parameters_from_context(m_stream->codecpar, m_codecContext);
    if (r < 0) {
        error = ffmpegErrorText(r);
        return false;
    }
    {
        // A start that timed out has handed the path to another writer: it must stay untouched.
        std::lock_guard stopLock(m_mutex);
        if (m_stopRequested) {
            error = QStringLiteral("given up while opening");
            return false;
        }
    }
    // Formats with AVFMT_NOFILE do their own output and must not be given a file handle.
    if (!(m_formatContext->oformat->flags & AVFMT_NOFILE)) {
        r = avio_open(&m_formatContext->pb, path.constData(), AVIO_FLAG_WRITE);
        if (r < 0) {
            error = ffmpegErrorText(r);
            return false;
        }
    }
    r = avformat_write_header(m_formatContext, nullptr);
    if (r < 0) {
        error = ffmpegErrorText(r);
        return false;
    }
    // A trailer may only follow a header, so finishStream checks this flag.
    m_headerWritten = true;

    m_sourceFrame = av_frame_alloc();
    m_packet = av_packet_alloc();
    if (!m_sourceFrame || !m_packet) {
        error = QStringLiteral("out of memory");
        return false;
    }
    for (int64_t i = 0; i < m_poolSize; ++i) {
        AVFrame* frame = av_frame_alloc();
        if (!frame) {
            error = QStringLiteral("out of memory");
            return false;
        }
        {
            std::lock_guard lock(m_mutex);
            // Registered before its pixels are allocated, so releaseAll also frees the frame when
            // the allocation fails.
            m_allFrames.push_back(frame);
            m_freeFrames.push_back(frame);
        }
        frame->format = m_codecContext->pix_fmt;
        frame->width = m_width;
        frame->height = m_height;
        r = av_frame_get_buffer(frame, 0);
        if (r < 0) {
            error = ffmpegErrorText(r);
            return false;
        }
        frame->colorspace = m_codecContext->colorspace;
        frame->color_range = m_codecContext->color_range;
    }

    m_imageScaler = sws_alloc_context();
    if (!m_imageScaler) {
        error = QStringLiteral("sws_alloc_context failed");
        return false;
    }
    av_opt_set_int(m_imageScaler, "srcw", m_width, 0);
    av_opt_set_int(m_imageScaler, "srch", m_height, 0);
    av_opt_set_int(m_imageScaler, "src_format", AV_PIX_FMT_BGRA, 0);
    av_opt_set_int(m_imageScaler, "dstw", m_width, 0);
    av_opt_set_int(m_imageScaler, "dsth", m_height, 0);
    av_opt_set_int(m_imageScaler, "dst_format", m_codecContext->pix_fmt, 0);
    av_opt_set_int(m_imageScaler, "sws_flags", SWS_BILINEAR, 0);
    // Zero lets swscale choose the number of threads; the result is read back below for the
    // description.
    av_opt_set_int(m_imageScaler, "threads", 0, 0);
    r = sws_init_context(m_imageScaler, nullptr, nullptr);
    if (r < 0) {
        error = ffmpegErrorText(r);
        return false;
    }
    const int* coefficients = sws_getCoefficients(SWS_CS_ITU709);
    // BT.709 on both sides, from full-range RGB (1) to limited-range output (0). Brightness 0 and
    // contrast and saturation of 1 << 16, which is 1.0 in fixed point, leave the picture
    // unchanged.
    sws_setColorspaceDetails(m_imageScaler, coefficients, 1, coefficients, 0, 0, 1 << 16, 1 << 16);

    int64_t threads = 0;
    av_opt_get_int(m_imageScaler, "threads", 0, &threads);
    m_description = QStringLiteral("%1 - %2, %3x%4 @ %5 fps, %6 (%7 scaler thread(s)), %8 kbit/s")
                        .arg(QString::fromUtf8(m_codec->name), QString::fromUtf8(m_candidate.label))
                        .arg(m_width)
                        .arg(m_height)
                        .arg(av_q2d(m_frameRate), 0, 'g', 6)
                        .arg(QString::fromUtf8(av_get_pix_fmt_name(m_codecContext->pix_fmt)))
                        .arg(threads)
                        .arg(m_bitRate / 1000);
    return true;
}

// Sends one frame and writes whatever packets are ready, which may be none, since encoders can
// hold frames back. Every failure goes through fail, and the false result ends the loop in run.
bool FFmpegHwVideoEncoder::encodeFrame(AVFrame* frame)
{
    QElapsedTimer timer;
    timer.start();
    ++m_framesEncoded;

    int r = avcodec_send_frame(m_codecContext, frame);
    int resends = 0;
    // EAGAIN means the encoder's output must be collected before it takes more input. The frame is
    // offered again after a 1 ms pause, up to 1000 times, so a stuck encoder is given up after a
    // second or more.
    while (r == AVERROR(EAGAIN)) {
        if (!drainPackets())
            return false;
        if (resends >= 1000)
            return fail(QStringLiteral("the encoder kept refusing frames (EAGAIN)"));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ++resends;
        r = avcodec_send_frame(m_codecContext, frame);
    }
    if (r < 0)
        return fail(ffmpegErrorText(r));

    const int64_t sent = timer.nsecsElapsed();
    // Splits the time at the moment the frame was accepted: accepted after 3 ms and done after 5
    // ms adds 3 to sending, 2 to packets and 5 to the total. Retries count as sending.
    m_sendNs += sent;
    if (!drainPackets())
        return false;
    const int64_t total = timer.nsecsElapsed();
    m_packetNs += total - sent;
    m_encodeNs += total;

    if (m_framesEncoded == 1)
        logMessageQString(QStringLiteral("QVideoWriter: %1 took its first frame").arg(codecName()));
    return true;
}

bool FFmpegHwVideoEncoder::drainPackets()
{
    for (;;) {
        const int r = avcodec_receive_packet(m_codecContext, m_packet);
        // Both are normal ends: EAGAIN asks for more input, and EOF comes once a flush has
        // delivered everything.
        if (r == AVERROR(EAGAIN) || r == AVERROR_EOF)
            return true;
        if (r < 0)
            return fail(ffmpegErrorText(r));
        // Converts from encoder ticks to stream ticks: with 1/30 and 1/15360, a timestamp of 1
        // becomes 512.
        av_packet_rescale_ts(m_packet, m_codecContext->time_base, m_stream->time_base);
        m_packet->stream_index = m_stream->index;
        const int w = av_interleaved_write_frame(m_formatContext, m_packet);
        av_packet_unref(m_packet);
        if (w < 0)
            return fail(ffmpegErrorText(w));
    }
}

void FFmpegHwVideoEncoder::finishStream()
{
    bool failed;
    {
        std::lock_guard lock(m_mutex);
        failed = m_failed;
    }
    if (!failed) {
        // A null frame starts the flush; drainPackets then collects the packets the encoder was
        // still holding until EOF. After a failure the flush is skipped, but the trailer is still
        // tried if a header was written.
        const int r = avcodec_send_frame(m_codecContext, nullptr);
        if (r < 0)
            fail(ffmpegErrorText(r));
        else
            drainPackets();
    }
    if (m_headerWritten) {
        const int r = av_write_trailer(m_formatContext);
        if (r < 0)
            fail(ffmpegErrorText(r));
    }
    // Has to come before releaseAll, because the message reads the pixel format from the codec
    // context.
    if (m_framesEncoded > 0) {
        // Atomic, because the producing thread adds to it while this thread runs.
        const int64_t convertNs = m_convertNs.load();
        logMessageQString(
            QStringLiteral("QVideoWriter: %1 frames: %2 s converting to %3 on the producing thread (%4 ms/frame), "
                           "%5 s encoding on the encoder thread (%6 ms/frame, of which %7 ms handing the frame "
                           "over and %8 ms waiting for packets) - the two threads overlap, so the larger total "
                           "is the pipeline's floor")
                .arg(m_framesEncoded)
                .arg(seconds(convertNs), 0, 'f', 1)
                .arg(QString::fromUtf8(av_get_pix_fmt_name(m_codecContext->pix_fmt)))
                .arg(msPerFrame(convertNs, m_framesEncoded), 0, 'f', 2)
                .arg(seconds(m_encodeNs), 0, 'f', 1)
                .arg(msPerFrame(m_encodeNs, m_framesEncoded), 0, 'f', 2)
                .arg(msPerFrame(m_sendNs, m_framesEncoded), 0, 'f', 2)
                .arg(msPerFrame(m_packetNs, m_framesEncoded), 0, 'f', 2));
    }
    releaseAll();
}

// Keeps and logs only the first error, since later ones tend to be consequences of it. It returns
// false so that callers can return its result directly. It takes m_mutex itself, so it must be
// called without the lock.
bool FFmpegHwVideoEncoder::fail(const QString& text)
{
    bool first = false;
    {
        std::lock_guard lock(m_mutex);
        if (!m_failed) {
            m_failed = true;
            m_error = text;
            first = true;
        }
    }
    // Wakes producers waiting for a free frame, so they see the failure instead of sitting out
    // their timeout.
    m_wake.notify_all();
    if (first)
        logErrorQString(
            QStringLiteral("QVideoWriter: %1 failed on the direct FFmpeg path: %2").arg(codecName(), text));
    return false;
}

void FFmpegHwVideoEncoder::releaseAll()
{
    {
        // A producer may still be converting into a pooled frame with a
        // scaler; both must outlive that conversion.
        std::unique_lock lock(m_mutex);
        // Set under the lock in which submit checks it, so no new producer can enter and the count
        // can only fall while this waits.
        m_released = true;
        m_wake.wait(lock, [&] { return m_producersActive == 0; });
    }
    sws_freeContext(m_imageScaler);
    m_imageScaler = nullptr;
    sws_freeContext(m_captureScaler);
    m_captureScaler = nullptr;
    m_captureScalerFormat = AV_PIX_FMT_NONE;
    {
        std::lock_guard lock(m_mutex);
        // m_allFrames is the owner; the free list and the queue hold borrowed pointers to the same
        // frames and are merely emptied. Frames still queued after an error are dropped here.
        for (AVFrame* frame : m_allFrames)
            av_frame_free(&frame);
        m_allFrames.clear();
        m_freeFrames.clear();
        m_queue.clear();
    }
    av_frame_free(&m_sourceFrame);
    av_packet_free(&m_packet);
    avcodec_free_context(&m_codecContext);
    if (m_formatContext) {
        // The file handle hangs on the format context, so it is closed before the context is
        // freed.
        if (!(m_formatContext->oformat->flags & AVFMT_NOFILE) && m_formatContext->pb)
            avio_closep(&m_formatContext->pb);
        avformat_free_context(m_formatContext);
        m_formatContext = nullptr;
    }
    m_stream = nullptr;
    m_headerWritten = false;
}

// Ends the recording and tells whether it went through without an error. Calling it again is
// harmless and returns the recorded outcome.
bool FFmpegHwVideoEncoder::shutdown()
{
    // The thread was never started, or it has already been joined or left behind.
    if (!m_thread.joinable()) {
        std::lock_guard lock(m_mutex);
        return !m_failed;
    }
    // A thread cannot join itself. This happens when the encoder thread drops the last reference
    // and so runs the destructor.
    if (std::this_thread::get_id() == m_thread.get_id()) {
        m_thread.detach();
        std::lock_guard lock(m_mutex);
        return !m_failed;
    }
    {
        std::lock_guard lock(m_mutex);
        m_stopRequested = true;
    }
    m_wake.notify_all();

    // Counts only on the GUI thread.
    const HangWatchdogAllowance allowance;

    std::unique_lock lock(m_mutex);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kShutdownTimeoutSeconds);
    m_wake.wait_until(lock, deadline, [&] { return m_finished; });
    // The thread has nothing left but to return, so the join is short.
    if (m_finished) {
        const bool ok = !m_failed;
        lock.unlock();
        m_thread.join();
        return ok;
    }
    // Makes later calls report failure too, and lets the abandoned thread skip the flush if it
    // gets to finishStream after all. That thread keeps the object alive through its own
    // reference.
    m_failed = true;
    lock.unlock();
    logErrorQString(QStringLiteral("QVideoWriter: %1 did not shut down within %2 s - abandoning it. The output "
                                   "file is incomplete.")
                        .arg(codecName())
                        .arg(kShutdownTimeoutSeconds));
    m_thread.detach();
    return false;
}

// Frame intake ------------------------------------------------------------

template <typename Convert>
int FFmpegHwVideoEncoder::submit(int timeoutMs, Convert&& convert)
{
    // Takes a frame from the pool, converts into it outside the lock and queues it, so conversion
    // overlaps with encoding. The converters share m_sourceFrame and m_nextPts without a lock, so
    // there must be one producer at a time. NoFreeFrame means the encoder is behind and the caller
    // may try again; Refused means intake is closed or the conversion failed.
    AVFrame* frame = nullptr;
    {
        std::unique_lock lock(m_mutex);
        // After a stop request no more frames are taken: the encoder thread
        // may be flushing or releasing the pool.
        const auto closed = [&] { return m_failed || !m_opened || m_stopRequested || m_released; };
        if (closed())
            return Refused;
        // A timeout of 0 or less does not wait and reports NoFreeFrame at once when the pool is
        // empty.
        if (timeoutMs >= 1 && m_freeFrames.empty()) {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
            m_wake.wait_until(lock, deadline, [&] { return !m_freeFrames.empty() || closed(); });
            if (closed())
                return Refused;
        }
        if (m_freeFrames.empty())
            return NoFreeFrame;
        frame = m_freeFrames.back();
        m_freeFrames.pop_back();
        // Raised under the same lock as the closed check, so releaseAll either sees this producer
        // or has already shut it out.
        ++m_producersActive;
    }
    const bool converted = convert(frame);
    {
        std::lock_guard lock(m_mutex);
        // The count drops and the frame changes lists under one lock. If the count fell earlier,
        // releaseAll could free the frame before it is put back.
        --m_producersActive;
        if (converted)
            m_queue.push_back(frame);
        else
            m_freeFrames.push_back(frame);
    }
    m_wake.notify_all();
    return converted ? Queued : Refused;
}

int FFmpegHwVideoEncoder::submitImage(int timeoutMs, const QImage& image, int64_t timestampUs)
{
    return submit(timeoutMs, [&](AVFrame* frame) { return convertToFrame(image, timestampUs, frame); });
}

int FFmpegHwVideoEncoder::submitPlanes(int timeoutMs, const uint8_t* const planes[4], const int lineSizes[4],
    AVPixelFormat format, int64_t timestampUs)
{
    return submit(timeoutMs,
        [&](AVFrame* frame) { return convertPlanesToFrame(planes, lineSizes, format, timestampUs, frame); });
}

// The encoder may still be reading the pixels of a frame it was given earlier, and writing over
// them would change a picture in flight. Such a frame gives up its reference and gets a new
// buffer. av_frame_unref resets the fields as well, so format, size and colour tags are set again.
bool FFmpegHwVideoEncoder::makeWritable(AVFrame* frame)
{
    if (av_frame_is_writable(frame))
        return true;
    av_frame_unref(frame);
    frame->format = m_pixelFormat;
    frame->width = m_width;
    frame->height = m_height;
    frame->colorspace = static_cast<AVColorSpace>(m_colorspace);
    frame->color_range = static_cast<AVColorRange>(m_colorRange);
    const int r = av_frame_get_buffer(frame, 0);
    if (r < 0)
        return fail(ffmpegErrorText(r));
    return true;
}

void FFmpegHwVideoEncoder::stamp(AVFrame* frame, int64_t timestampUs)
{
    // A negative timestamp means none was given, and the running frame number is used, one tick
    // per frame. Otherwise microseconds become encoder ticks: 500000 in a time base of 1/30 is 15.
    frame->pts = timestampUs < 0 ? m_nextPts : av_rescale_q(timestampUs, AVRational { 1, 1000000 }, m_codecTimeBase);
    ++m_nextPts;
}

// Reads the image as m_width x m_height pixels, so it must have the size passed to start.
bool FFmpegHwVideoEncoder::convertToFrame(const QImage& image, int64_t timestampUs, AVFrame* frame)
{
    if (image.isNull())
        return fail(QStringLiteral("empty frame"));
    QElapsedTimer timer;
    timer.start();
    // Both formats lie in memory as B, G, R, A on little-endian machines, so their pixels can be
    // used without a copy; others are converted first.
    const bool wrap = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32;
    const QImage rgb = wrap ? image : image.convertToFormat(QImage::Format_RGB32);
    if (rgb.isNull())
        return fail(QStringLiteral("could not convert the frame to RGB32"));
    if (!makeWritable(frame))
        return false;

    av_frame_unref(m_sourceFrame);
    m_sourceFrame->format = AV_PIX_FMT_BGRA;
    m_sourceFrame->width = m_width;
    m_sourceFrame->height = m_height;
    // constBits keeps the image's pixels shared; they are only read.
    m_sourceFrame->data[0] = const_cast<uint8_t*>(rgb.constBits());
    m_sourceFrame->linesize[0] = static_cast<int>(rgb.bytesPerLine());
    // Makes the borrowed pixels look like a reference-counted, read-only buffer, so the frame can
    // be passed on without copying them.
    m_sourceFrame->buf[0] = av_buffer_create(m_sourceFrame->data[0],
        static_cast<size_t>(rgb.bytesPerLine()) * m_height, noFree, nullptr, AV_BUFFER_FLAG_READONLY);
    if (!m_sourceFrame->buf[0])
        return fail(QStringLiteral("out of memory"));

    if (!m_formatLogged) {
        m_formatLogged = true;
        logMessageQString(QStringLiteral("QVideoWriter: frames arrive as %1 from a QImage, the encoder takes %2 - "
                                         "converted on the scaler pool")
                              .arg(QString::fromUtf8(av_get_pix_fmt_name(AV_PIX_FMT_BGRA)),
                                  QString::fromUtf8(av_get_pix_fmt_name(m_pixelFormat))));
    }
    const int r = sws_scale_frame(m_imageScaler, frame, m_sourceFrame);
    // Drops the borrowed pointer at once, because the pixels may go away with rgb when this method
    // returns.
    av_frame_unref(m_sourceFrame);
    if (r < 0)
        return fail(ffmpegErrorText(r));
    stamp(frame, timestampUs);
    m_convertNs.fetch_add(timer.nsecsElapsed());
    return true;
}

// Takes planes of any layout swscale can read. When the format is already the encoder's, the
// planes are copied as they are; otherwise the capture scaler converts them.
bool FFmpegHwVideoEncoder::convertPlanesToFrame(const uint8_t* const* planes, const int* lineSizes,
    AVPixelFormat format, int64_t timestampUs, AVFrame* frame)
{
    if (format == AV_PIX_FMT_NONE || !planes || !planes[0])
        return fail(QStringLiteral("empty frame"));
    QElapsedTimer timer;
    timer.start();
    if (!makeWritable(frame))
        return false;

    const bool same = format == m_pixelFormat;
    if (!m_formatLogged) {
        m_formatLogged = true;
        logMessageQString(QStringLiteral("QVideoWriter: capture frames arrive as %1, the encoder takes %2 - %3")
                              .arg(QString::fromUtf8(av_get_pix_fmt_name(format)),
                                  QString::fromUtf8(av_get_pix_fmt_name(m_pixelFormat)),
                                  same ? QStringLiteral("copied straight in, with no colour conversion at all")
                                       : QStringLiteral("converted on the scaler pool")));
    }
    if (!same) {
        if (!ensureCaptureScaler(format))
            return false;
        av_frame_unref(m_sourceFrame);
        m_sourceFrame->format = format;
        m_sourceFrame->width = m_width;
        m_sourceFrame->height = m_height;
        for (int i = 0; i < 4; ++i) {
            m_sourceFrame->data[i] = const_cast<uint8_t*>(planes[i]);
            m_sourceFrame->linesize[i] = lineSizes[i];
        }
        // As for images, the planes are only borrowed: they must stay valid until this method
        // returns, but no longer.
        m_sourceFrame->buf[0] = av_buffer_create(m_sourceFrame->data[0],
            static_cast<size_t>(m_height) * lineSizes[0], noFree, nullptr, AV_BUFFER_FLAG_READONLY);
        if (!m_sourceFrame->buf[0])
            return fail(QStringLiteral("out of memory"));
        const int r = sws_scale_frame(m_captureScaler, frame, m_sourceFrame);
        av_frame_unref(m_sourceFrame);
        if (r < 0)
            return fail(ffmpegErrorText(r));
    } else {
        // Copies row by row with both line sizes, so source and frame may be padded differently.
        av_image_copy(frame->data, frame->linesize, const_cast<const uint8_t**>(planes), lineSizes, format,
            m_width, m_height);
    }
    stamp(frame, timestampUs);
    m_convertNs.fetch_add(timer.nsecsElapsed());
    return true;
}

// Built on first need, since the capture format is known only when a frame arrives, and rebuilt
// when the format changes. It works on the producing thread; releaseAll frees the scaler after
// waiting for active producers.
bool FFmpegHwVideoEncoder::ensureCaptureScaler(AVPixelFormat format)
{
    if (m_captureScaler && m_captureScalerFormat == format)
        return true;
    sws_freeContext(m_captureScaler);
    // Stays at none until the new scaler is fully set up, so a failed attempt is not taken for a
    // usable scaler next time.
    m_captureScalerFormat = AV_PIX_FMT_NONE;
    m_captureScaler = sws_alloc_context();
    if (!m_captureScaler)
        return fail(QStringLiteral("out of memory"));
    av_opt_set_int(m_captureScaler, "srcw", m_width, 0);
    av_opt_set_int(m_captureScaler, "srch", m_height, 0);
    av_opt_set_int(m_captureScaler, "src_format", format, 0);
    av_opt_set_int(m_captureScaler, "dstw", m_width, 0);
    av_opt_set_int(m_captureScaler, "dsth", m_height, 0);
    av_opt_set_int(m_captureScaler, "dst_format", m_pixelFormat, 0);
    av_opt_set_int(m_captureScaler, "sws_flags", SWS_BILINEAR, 0);
    av_opt_set_int(m_captureScaler, "threads", 0, 0);
    const int r = sws_init_context(m_captureScaler, nullptr, nullptr);
    if (r < 0) {
        sws_freeContext(m_captureScaler);
        m_captureScaler = nullptr;
        return fail(ffmpegErrorText(r));
    }
    const AVPixFmtDescriptor* descriptor = av_pix_fmt_desc_get(format);
    // RGB sources are read as full range and all others as limited range, so BGRA gives 1 and NV12
    // gives 0. The output is limited range either way, as with the image scaler.
    const int sourceFull = descriptor && (descriptor->flags & AV_PIX_FMT_FLAG_RGB) ? 1 : 0;
    const int* coefficients = sws_getCoefficients(SWS_CS_ITU709);
    sws_setColorspaceDetails(m_captureScaler, coefficients, sourceFull, coefficients, 0, 0, 1 << 16, 1 << 16);
    m_captureScalerFormat = format;
    return true;
}
