/*
 * Runs a software VideoDecoder on its own thread and turns the frames it queues into QImages
 * through a cached swscale context. After openFile, frames come from that one file; after
 * setTimeline, nextFrame walks a list of blocks, opening each block's file when it differs from
 * the current one and seeking to the block's start. A seek returns an epoch, and the timeline
 * accepts only frames that carry it, which keeps leftovers of earlier seeks out. One of the two
 * set-up calls must succeed before a frame can be had.
 */
#include "Video/Frames/VideoFrameSource.h"

#include "Video/Decode/VideoDecoder.h"
#include "Video/Store/VideoFileManager.h"

extern "C" {
#include <libavutil/buffer.h>
#include <libavutil/frame.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <QElapsedTimer>

namespace {
// The pixels belong to the QImage, so the AVBuffer wrapped around them must not free them.
void releaseNothing(void*, uint8_t*) { }
} // namespace

VideoFrameSource::VideoFrameSource() = default;

VideoFrameSource::~VideoFrameSource()
{
    closeDecoder();
    if (m_scaler)
        sws_freeContext(m_scaler);
}

void VideoFrameSource::closeDecoder()
{
    VideoDecoder::stop(m_decoder, kStopTimeoutMs);
    delete m_decoder; // null when the stop abandoned it
    m_decoder = nullptr;
}

bool VideoFrameSource::openDecoder(const QString& path, bool keepAlive)
{
    // The old decoder goes first, so a failed open leaves m_decoder null, while the size and rate
    // members keep the values of the file before.
    closeDecoder();
    auto* decoder = new VideoDecoder;
    if (!decoder->open(path, VideoDecoder::SoftwareOnly)) {
        delete decoder;
        return false;
    }
    m_width = decoder->width();
    m_height = decoder->height();
    m_duration = decoder->duration();
    m_frameRate = decoder->frameRate();
    m_opened = decoder->isOpened();
    // Set before the thread starts, so the mode is settled before the decoder can reach the end of
    // the file.
    decoder->setKeepAliveAtEof(keepAlive);
    decoder->start(QThread::InheritPriority);
    m_decoder = decoder;
    return true;
}

bool VideoFrameSource::openFile(const QString& path, bool keepAlive)
{
    if (!openDecoder(path, keepAlive))
        return false;
    m_keepAlive = keepAlive;
    m_timelineMode = false;
    m_ready = true;
    return true;
}

bool VideoFrameSource::setTimeline(VideoFileManager* store, const std::vector<Block>& blocks, int endFrame)
{
    // The blocks are copied but the store is only pointed to, so it must outlive the reading. A
    // null store gives a rate of 0, at which every block is skipped and nextFrame returns false.
    m_store = store;
    m_blocks = blocks;
    m_endFrame = endFrame;
    m_sampleRate = store ? store->sampleRate() : 0.0;
    m_timelineMode = true;
    m_needSeek = true;
    m_blockIndex = 0;
    m_currentFile = -1;
    m_seekEpoch = 0;
    m_blockEnd = 0.0;
    m_blockShift = 0.0;
    m_ready = true;
    return true;
}

// Polls in steps of 20 ms so that it can notice an idle or ended decoder between waits. On success
// the caller owns the frame.
bool VideoFrameSource::pullEpochFrame(uint64_t epoch, AVFrame*& frame, double& pts)
{
    QElapsedTimer timer;
    timer.start();
    bool lastTry = false;
    for (;;) {
        VideoDecoder::QueuedFrame record;
        if (m_decoder->popFrameFor(record, 20)) {
            if (record.epoch == epoch) {
                pts = record.pts;
                frame = record.release();
                return true;
            }
            // A frame of another epoch is freed as record goes out of scope. Dropping it does not
            // use up the last try.
            continue;
        }
        // The decoder runs on another thread and may queue its frame between the empty pop and the
        // idle test below. Hence one more pop after the test before giving up.
        if (lastTry)
            return false;
        // Idle after this seek (end of file, errors), ended or overdue: one last look.
        if ((m_decoder->isIdle() && m_decoder->idleEpoch() >= epoch) || !m_decoder->isRunning()
            || timer.elapsed() > kFrameTimeoutMs)
            lastTry = true;
    }
}

bool VideoFrameSource::frameAt(double seconds, QImage& image, double& pts)
{
    if (!m_ready || m_timelineMode || !m_keepAlive || !m_decoder)
        return false;
    const uint64_t epoch = m_decoder->requestSeek(VideoDecoder::SeekKind::Exact, -1, false, seconds);
    VideoDecoder::QueuedFrame record;
    if (!m_decoder->waitForSeekFrame(epoch, record, kFrameTimeoutMs, -1, 0))
        return false;
    pts = record.pts;
    image = toImage(record.frame);
    return !image.isNull();
}

bool VideoFrameSource::nextFrame(QImage& image, double& pts)
{
    if (!m_ready)
        return false;
    if (m_timelineMode)
        return nextTimelineFrame(image, pts);
    if (!m_decoder)
        return false;
    VideoDecoder::QueuedFrame record;
    if (m_keepAlive) {
        // A keep-alive decoder never finishes: stop waiting once it idles at the end.
        QElapsedTimer timer;
        timer.start();
        while (!m_decoder->popFrameFor(record, 20)) {
            if (m_decoder->isIdle() || !m_decoder->isRunning() || timer.elapsed() > kFrameTimeoutMs) {
                // The frame may have been queued between the failed pop and the idle test, so the
                // queue is looked at once more.
                if (!m_decoder->tryPopFrame(record))
                    return false;
                break;
            }
        }
    } else if (!m_decoder->popFrameFor(record, kFrameTimeoutMs)) {
        return false;
    }
    pts = record.pts;
    image = toImage(record.frame);
    return !image.isNull();
}

// The file is opened keep-alive so that a later block can still seek in it after its end was
// reached. On failure -1 makes the next block with a file open its own.
bool VideoFrameSource::openFileNumber(int number)
{
    const QString path = m_store ? m_store->filePathOf(number) : QString();
    if (path.isEmpty() || !openDecoder(path, true)) {
        m_currentFile = -1;
        return false;
    }
    m_currentFile = number;
    return true;
}

// Returns one frame a call; the loop goes round only when a block is skipped or used up. The place
// in the track is kept between calls in m_blockIndex and m_needSeek.
bool VideoFrameSource::nextTimelineFrame(QImage& image, double& pts)
{
    while (m_blockIndex < m_blocks.size()) {
        const Block& block = m_blocks[m_blockIndex];
        const int nextStart
            = m_blockIndex + 1 < m_blocks.size() ? m_blocks[m_blockIndex + 1].start : m_endFrame;
        auto nextBlock = [this] {
            ++m_blockIndex;
            m_needSeek = true;
        };
        if (m_needSeek) {
            if (block.filen < 0 || m_sampleRate <= 0
                || (block.filen != m_currentFile && !openFileNumber(block.filen))) {
                nextBlock();
                continue;
            }
            // Both edges lie half a video frame early, so a frame that misses an edge by rounding
            // still falls on the right side. At 25 frames per second half is 0.02: with a sample
            // rate of 1000, start 2000, offst 500 and nextStart 3000, the seek goes to 2.48, the
            // block ends at 3.48 and the shift is 0.5, so a frame at 2.52 in the file gets
            // document time 2.02. The frame rate is that of the file just opened, so this must
            // follow openFileNumber.
            const double half = m_frameRate > 0 ? 0.5 / m_frameRate : 0.0;
            m_seekEpoch = m_decoder->requestSeek(VideoDecoder::SeekKind::Exact, -1, false,
                (static_cast<double>(block.start) + block.offst) / m_sampleRate - half);
            m_blockEnd = (static_cast<double>(nextStart) + block.offst) / m_sampleRate - half;
            m_blockShift = block.offst / m_sampleRate;
            m_needSeek = false;
        }
        AVFrame* frame = nullptr;
        double framePts = 0.0;
        if (!pullEpochFrame(m_seekEpoch, frame, framePts)) {
            nextBlock();
            continue;
        }
        // The rest of the block streams on under the same epoch.
        VideoDecoder::QueuedFrame owned(frame, framePts, m_seekEpoch);
        // The first frame at or past the end is not part of the block; owned frees it on the way
        // to the next one.
        if (framePts >= m_blockEnd) {
            nextBlock();
            continue;
        }
        image = toImage(owned.frame);
        pts = framePts - m_blockShift;
        return !image.isNull();
    }
    return false;
}

QImage VideoFrameSource::toImage(const AVFrame* frame)
{
    if (!frame || frame->width < 1 || frame->height < 1)
        return {};
    if (!m_scaler || m_scalerWidth != frame->width || m_scalerHeight != frame->height
        || m_scalerFormat != frame->format) {
        if (m_scaler)
            sws_freeContext(m_scaler);
        m_scaler = sws_alloc_context();
        // Marks the cached format as stale until the new context has been initialised.
        m_scalerFormat = -1;
        if (!m_scaler)
            return {};
        av_opt_set_int(m_scaler, "srcw", frame->width, 0);
        av_opt_set_int(m_scaler, "srch", frame->height, 0);
        av_opt_set_int(m_scaler, "src_format", frame->format, 0);
        av_opt_set_int(m_scaler, "dstw", frame->width, 0);
        av_opt_set_int(m_scaler, "dsth", frame->height, 0);
        // On a little-endian machine Format_RGB32 lies in memory as B, G, R, A, so the scaler's
        // output needs no further conversion.
        av_opt_set_int(m_scaler, "dst_format", AV_PIX_FMT_BGRA, 0);
        av_opt_set_int(m_scaler, "sws_flags", SWS_BILINEAR, 0);
        // 0 lets swscale choose the number of threads.
        av_opt_set_int(m_scaler, "threads", 0, 0);
        if (sws_init_context(m_scaler, nullptr, nullptr) < 0) {
            sws_freeContext(m_scaler);
            m_scaler = nullptr;
            return {};
        }
        m_scalerWidth = frame->width;
        m_scalerHeight = frame->height;
        m_scalerFormat = frame->format;
    }
    // Rounds up to a multiple of 16: 1910 becomes 1920, and 1920 stays. The extra columns are cut
    // off at the end.
    const int paddedWidth = (frame->width + 15) / 16 * 16;
    QImage image(paddedWidth, frame->height, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    AVFrame* scratch = av_frame_alloc();
    if (!scratch)
        return {};
    scratch->format = AV_PIX_FMT_BGRA;
    scratch->width = frame->width;
    scratch->height = frame->height;
    scratch->data[0] = image.bits();
    scratch->linesize[0] = static_cast<int>(image.bytesPerLine());
    // swscale allocates its own storage for a destination without buf[0]; the wrapper makes it
    // write straight into image.
    scratch->buf[0] = av_buffer_create(
        image.bits(), static_cast<size_t>(image.sizeInBytes()), releaseNothing, nullptr, 0);
    const int result = scratch->buf[0] ? sws_scale_frame(m_scaler, scratch, frame) : -1;
    av_frame_free(&scratch);
    if (result < 0)
        return {};
    if (paddedWidth != frame->width)
        return image.copy(0, 0, frame->width, frame->height);
    return image;
}
