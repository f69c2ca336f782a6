/*
 * Decodes one still frame on a private decoder and reports the outcome by one of two signals. A
 * run starts by turning the cursor position into a frame of the file and seeking there; the epoch
 * returned by that seek then tells the wanted frame from others in the decoder's queue. The
 * decoder's signals, a polling timer and a deadline timer all lead to the same check of that
 * queue, and each way of ending goes through finish, which stops the decoder before it emits.
 */
#include "Video/Stills/StandalonePrime.h"

#include "Core/Log/Logger.h"
#include "Video/Decode/VideoDecoder.h"

#include <algorithm>
#include <cmath>

StandalonePrime::StandalonePrime(QObject* parent)
    : QObject(parent)
{
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(kTimeoutMs);
    connect(&m_timeout, &QTimer::timeout, this, [this] { onDecoderEnded(m_run, QStringLiteral("time-out")); });
    // The decoder idles at the end of the file and after too many decode errors without a signal.
    m_watch.setInterval(kWatchMs);
    connect(&m_watch, &QTimer::timeout, this, [this] { onFrameQueued(m_run); });
}

StandalonePrime::~StandalonePrime()
{
    stop();
}

bool StandalonePrime::start(
    const QString& path, double offset, double cursorTime, const std::function<int(double)>& frameAtCursor)
{
    stop();
    const uint64_t run = ++m_run;
    m_path = path;
    m_frame.reset();
    auto* decoder = new VideoDecoder;
    connect(decoder, &VideoDecoder::frameQueued, this, [this, run] { onFrameQueued(run); }, Qt::QueuedConnection);
    connect(
        decoder, &VideoDecoder::finished2, this,
        [this, run] { onDecoderEnded(run, QStringLiteral("decoder finished")); }, Qt::QueuedConnection);
    if (!decoder->open(path, VideoDecoder::Automatic)) {
        delete decoder;
        return false;
    }
    m_decoder = decoder;
    m_frameRate = decoder->frameRate();
    m_width = decoder->width();
    m_height = decoder->height();
    const double rate = m_frameRate;
    double fileTime = cursorTime + offset;
    int fileFrame = -1;
    m_primeFrame = 0;
    m_cursorFrame = 0;
    if (rate > 0.0) {
        // frameAtCursor needs the file's frame rate, so it can be asked only once the decoder is
        // open.
        m_primeFrame = m_cursorFrame = frameAtCursor(rate);
        if (decoder->duration() > 0.0) {
            // Last document frame the file can fill. With 25 fps, a duration of 10 s and an offset
            // of 2 s this is 250 - 50 - 1 = 199, so a cursor beyond the end gets frame 199, at
            // file time 9.96 s and file frame 249. An offset past the end gives 0, not a negative
            // frame.
            const int last = std::max(
                int(std::floor(rate * decoder->duration())) - int(std::lround(offset * rate)) - 1, 0);
            m_primeFrame = std::min(m_primeFrame, last);
        }
        fileTime = offset + m_primeFrame / rate;
        fileFrame = int(std::lround(fileTime * rate));
    }
    decoder->setCacheMode(VideoDecoder::CacheMode::OnDemand);
    // Aims half a frame early, so rounding in the time cannot put the target past the frame's
    // start: 9.96 s becomes 9.94 s at 25 fps.
    const double target = rate > 0.0 ? std::max(fileTime - 0.5 / rate, 0.0) : std::max(fileTime, 0.0);
    m_epoch = decoder->requestSeek(VideoDecoder::SeekKind::Browse, fileFrame, false, target);
    logMessageQString(QStringLiteral("Standalone prime: decoding the frame at %1 s of %2 [%3]")
                          .arg(fileTime, 0, 'f', 3)
                          .arg(path, QLatin1String(decoder->isHardware() ? "HW" : "SW")));
    m_timeout.start();
    m_watch.start();
    decoder->start(QThread::InheritPriority);
    return true;
}

void StandalonePrime::stop()
{
    m_timeout.stop();
    m_watch.stop();
    // Calls already queued for the ended run carry the old number and are dropped when they
    // arrive.
    ++m_run;
    if (!m_decoder)
        return;
    VideoDecoder* decoder = m_decoder;
    m_decoder = nullptr;
    VideoDecoder::stop(decoder, kStopTimeoutMs);
    delete decoder; // null when the stop abandoned it
}

bool StandalonePrime::takeEpochFrame()
{
    DecodedFrame record;
    // Frames of other epochs are popped and thrown away on the way to the wanted one.
    while (m_decoder->tryPopFrame(record)) {
        if (record.epoch == m_epoch) {
            m_frame = std::move(record);
            return true;
        }
        record.reset();
    }
    return false;
}

void StandalonePrime::onFrameQueued(uint64_t run)
{
    if (run != m_run || !m_decoder)
        return;
    if (takeEpochFrame()) {
        finish(true, {});
        return;
    }
    // An idle decoder (end of file, decode errors) brings no frame of this epoch any more.
    if (m_decoder->isIdle() && m_decoder->idleEpoch() >= m_epoch)
        finish(false, QStringLiteral("decoder idle at the end of the file or after decode errors"));
}

void StandalonePrime::onDecoderEnded(uint64_t run, const QString& reason)
{
    if (run != m_run || !m_decoder)
        return;
    // Frames queued before the end still count.
    if (takeEpochFrame())
        finish(true, {});
    else
        finish(false, reason);
}

void StandalonePrime::finish(bool delivered, const QString& reason)
{
    // Stops first, so a slot connected to either signal finds isRunning false and may call start
    // again at once.
    stop();
    if (delivered) {
        emit frameReady();
        return;
    }
    logMessageQString(QStringLiteral("Standalone prime: no frame from %1 (%2) - stopped").arg(m_path, reason));
    emit gaveUp(reason);
}
