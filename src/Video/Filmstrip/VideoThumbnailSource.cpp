/*
 * Decodes and scales requested video frames on a shared thread pool and keeps the pictures for
 * lookup. A new request raises the generation and starts a job unless one is running. The job
 * picks a batch, seeks or decodes on, stores the wanted frames it passes and compares the
 * generation after each frame, so as to follow a newer request. With nothing left to decode it
 * waits a while with its decoder open, then leaves. Request, flags and cache are shared under one
 * mutex, which is released for slow work.
 */
#include "Video/Filmstrip/VideoThumbnailSource.h"

#include "Core/Log/Logger.h"
#include "Video/Decode/VideoDecoder.h"

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include <QElapsedTimer>
#include <QRunnable>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

struct VideoThumbnailSource::Shared {
    struct Request {
        QString path;
        double framesPerSecond = 0.0;
        QSize tileSize;
        std::vector<int> visible;
        std::vector<int> ahead;
        std::vector<int> behind;
        bool operator==(const Request&) const = default;
    };

    // Runs when the last holder, the source or a job, lets go of the state. The scaler lives until
    // then, as it is kept from one job to the next.
    ~Shared()
    {
        sws_freeContext(scaler);
        VideoDecoder::stop(decoder, kStopTimeoutMs);
        delete decoder;
    }

    // The caller holds the mutex. A frame is settled once it is cached, found unavailable or
    // dropped from the full cache.
    bool needsFrame(int frame) const
    {
        return !images.count(frame) && !unavailable.count(frame) && !evicted.count(frame);
    }
    void clearCache()
    {
        images.clear();
        insertionOrder.clear();
        unavailable.clear();
        evicted.clear();
    }
    // The caller holds the mutex and sets workerRunning before releasing it, or two calls could
    // both start a job. A file that failed to open is not tried again until another path has been
    // requested.
    bool mayStartJob() const
    {
        return !workerRunning && !stop && !paused && !request.path.isEmpty() && request.path != failedPath;
    }
    void insert(int frame, const QImage& image)
    {
        // The frame must not be cached yet: emplace would keep the old image, but insertionOrder
        // would get a second entry and the image would be dropped too early.
        images.emplace(frame, image);
        insertionOrder.push_back(frame);
        // Drops the oldest insertion, whether or not it was looked up lately: the 1025th image
        // pushes out the first.
        while (insertionOrder.size() > size_t(kCacheCapacity)) {
            images.erase(insertionOrder.front());
            evicted.insert(insertionOrder.front());
            insertionOrder.pop_front();
        }
    }

    mutable std::mutex mutex;
    std::condition_variable wake;
    std::function<void()> onThumbnailReady;
    bool stop = false;
    bool paused = false;
    bool workerRunning = false;
    // Raised by each request that differs from the one before; a job compares it with its own copy
    // to notice the change.
    uint64_t generation = 0;
    uint32_t seekCount = 0;
    Request request;
    std::unordered_set<int> wanted;
    QString failedPath;
    QString cachePath;
    QSize cacheTileSize;
    std::unordered_map<int, QImage> images;
    std::deque<int> insertionOrder;
    std::unordered_set<int> unavailable;
    // Frames the cache dropped since the request last changed: a request of more frames than the
    // cache holds is decoded once, not round and round.
    std::unordered_set<int> evicted;
    VideoDecoder* decoder = nullptr;
    QString decoderPath;
    // Used by the running job with the mutex released, which works because workerRunning admits
    // one job at a time.
    SwsContext* scaler = nullptr;
};

namespace {

QThreadPool& thumbnailPool()
{
    static QThreadPool pool;
    // The static initialiser sets the thread limit once, even when several threads get here
    // together.
    static const bool sized = [] {
        pool.setMaxThreadCount(VideoThumbnailSource::kPoolThreads);
        return true;
    }();
    (void)sized;
    return pool;
}

int roundAway(double v)
{
    // Halves go away from zero, so 2.5 gives 3.
    return int(std::lround(v));
}

using Shared = VideoThumbnailSource::Shared;

// The first needed frame of the first list that has one, and the last needed
// frame reached from it in steps of at most maxGap; false when none is needed.
bool chooseBatch(const Shared& s, const Shared::Request& r, int maxGap, int& target, int& batchEnd)
{
    // A later list is looked at only when the earlier ones need nothing. With maxGap 50 and 100,
    // 130 and 200 all needed, the target is 100 and the batch ends at 130, since 200 lies 70
    // further on. Gaps are measured between neighbours in the list, cached ones included, so a
    // cached frame can bridge two needed ones. The lists must be ascending.
    for (const std::vector<int>* list : { &r.visible, &r.ahead, &r.behind }) {
        for (size_t i = 0; i < list->size(); ++i) {
            if (!s.needsFrame((*list)[i]))
                continue;
            target = batchEnd = (*list)[i];
            for (size_t j = i + 1; j < list->size() && (*list)[j] - (*list)[j - 1] <= maxGap; ++j)
                if (s.needsFrame((*list)[j]))
                    batchEnd = (*list)[j];
            return true;
        }
    }
    return false;
}

std::unordered_set<int> unionOf(const Shared::Request& r)
{
    std::unordered_set<int> all(r.visible.begin(), r.visible.end());
    all.insert(r.ahead.begin(), r.ahead.end());
    all.insert(r.behind.begin(), r.behind.end());
    return all;
}

// The next frame of epoch; false when none comes.
bool waitForFrame(Shared& s, VideoDecoder& decoder, uint64_t epoch, DecodedFrame& out)
{
    // The time limit covers the whole wait, including frames of other epochs that are thrown away.
    // The caller must not hold the mutex, which is taken below.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < VideoThumbnailSource::kFrameWaitMs) {
        DecodedFrame frame;
        if (decoder.popFrameFor(frame, 20)) {
            if (frame.epoch == epoch) {
                out = std::move(frame);
                return true;
            }
            continue;
        }
        // The decoder has reached the end of this epoch. A frame may have been queued between the
        // failed pop and this test, so the queue is tried once more.
        if (decoder.isIdle() && decoder.idleEpoch() == epoch) {
            if (decoder.tryPopFrame(frame) && frame.epoch == epoch) {
                out = std::move(frame);
                return true;
            }
            return false;
        }
        if (!decoder.isRunning())
            return false;
        std::lock_guard lock(s.mutex);
        if (s.stop || s.paused)
            return false;
    }
    return false;
}

void leave(Shared& s, std::unique_lock<std::mutex>& lock)
{
    // The decoder is taken out of the shared state first, because a new job may start as soon as
    // the mutex is free. Stopping can take a while and so happens after the unlock, on the local
    // pointer alone.
    VideoDecoder* decoder = s.decoder;
    s.decoder = nullptr;
    s.decoderPath.clear();
    s.workerRunning = false;
    lock.unlock();
    VideoDecoder::stop(decoder, VideoThumbnailSource::kStopTimeoutMs);
    delete decoder;
}

void runWorker(const std::shared_ptr<Shared>& shared)
{
    Shared& s = *shared;
    int lastDelivered = -1;
    bool haveLast = false;
    std::unique_lock lock(s.mutex);
    for (;;) {
        if (s.stop || s.paused || s.request.path == s.failedPath)
            return leave(s, lock);
        Shared::Request r = s.request;
        std::unordered_set<int> wanted = s.wanted;
        uint64_t generation = s.generation;
        // Two seconds of frames: 29.97 per second gives 60. The minimum of 1 lets very slow rates,
        // below 0.25 per second, still decode on to the next frame.
        const int maxGap = std::max(roundAway(2.0 * r.framesPerSecond), 1);
        int target = 0;
        int batchEnd = 0;
        if (!chooseBatch(s, r, maxGap, target, batchEnd)) {
            // The deadline is fixed before the loop, so stray wake-ups do not prolong the wait.
            // Until then the decoder stays open for a following request.
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(VideoThumbnailSource::kIdleMs);
            bool changed = false;
            while (!changed) {
                // The test and the clearing of workerRunning in leave happen under one lock: a
                // request comes either before, and is seen here, or after, and starts a new job.
                if (s.wake.wait_until(lock, until) == std::cv_status::timeout && !s.stop && !s.paused
                    && s.generation == generation)
                    return leave(s, lock);
                changed = s.stop || s.paused || s.generation != generation;
            }
            continue;
        }
        VideoDecoder* decoder = s.decoder;
        const bool reuse = decoder && s.decoderPath == r.path;
        if (!reuse) {
            // Cleared before the unlock, so that the shared state never points to the decoder
            // deleted below, even if the new file cannot be opened.
            s.decoder = nullptr;
            s.decoderPath.clear();
        }
        lock.unlock();
        if (!reuse) {
            VideoDecoder::stop(decoder, VideoThumbnailSource::kStopTimeoutMs);
            delete decoder;
            decoder = new VideoDecoder;
            if (!decoder->open(r.path, VideoDecoder::SoftwareOnly)) {
                logWarningQString(QStringLiteral("Filmstrip: cannot open '%1' for thumbnails").arg(r.path));
                delete decoder;
                lock.lock();
                // The next round finds this path and leaves, unless a request for another file
                // arrived during the opening.
                s.failedPath = r.path;
                continue;
            }
            // Idles at the end of the stream, marking the epoch that reached it.
            decoder->setKeepAliveAtEof(true);
            decoder->start(QThread::InheritPriority);
            haveLast = false;
            lock.lock();
            s.decoder = decoder;
            s.decoderPath = r.path;
            lock.unlock();
        }
        uint64_t epoch = decoder->currentEpoch();
        // Decoding on is chosen for a target a short way ahead of the last frame. At 25 frames per
        // second, with frame 100 delivered last, 140 is reached by decoding and 160 by a seek.
        if (!(haveLast && target > lastDelivered && target - lastDelivered <= maxGap)) {
            // The time lies half a frame before the target, clear of rounding on either side:
            // frame 100 at 25 per second gives 3.98 s, between frame 99 at 3.96 s and frame 100 at
            // 4.00 s. For frame 0 it is held at 0.
            epoch = decoder->requestSeek(
                VideoDecoder::SeekKind::Exact, -1, false, std::max((target - 0.5) / r.framesPerSecond, 0.0));
            lock.lock();
            ++s.seekCount;
            lock.unlock();
        }
        bool completed = false;
        // Each round begins with the mutex released, and each break leaves with it held, as the
        // code after the loop and the top of the outer loop require.
        for (;;) {
            DecodedFrame frame;
            if (!waitForFrame(s, *decoder, epoch, frame)) {
                // The decoder's position is no longer known, so the next batch must seek.
                haveLast = false;
                completed = true;
                lock.lock();
                break;
            }
            // Rounding absorbs small errors in the time stamp: 3.337 s at 29.97 frames per second
            // gives 100.01, hence frame 100.
            const int index = roundAway(frame.pts * r.framesPerSecond);
            lastDelivered = index;
            haveLast = true;
            lock.lock();
            if (s.stop || s.paused)
                break;
            // Delivery has passed the target without yielding it, for example 101 when 100 was
            // sought. The mark keeps chooseBatch from picking it again.
            if (index > target && !s.images.count(target) && s.cachePath == r.path)
                s.unavailable.insert(target);
            bool changed = false;
            if (s.generation != generation) {
                // Another file or frame rate makes the indices and maxGap of this batch useless.
                // Otherwise the job takes over the new lists here without losing its place in the
                // file.
                if (s.request.path != r.path || s.request.framesPerSecond != r.framesPerSecond)
                    break;
                r = s.request;
                wanted = s.wanted;
                generation = s.generation;
                changed = true;
            }
            // Tests all three lists, not only the one the batch came from, so that a frame decoded
            // in passing is kept if it is wanted anywhere.
            if (wanted.count(index) && !s.images.count(index)) {
                const QSize tile = r.tileSize;
                lock.unlock();
                const QImage image = VideoThumbnailSource::scaleToTile(frame.frame, tile, &s.scaler);
                frame.reset();
                lock.lock();
                // The request may have changed during scaling. Without these tests a picture of
                // the former file or size would be stored in the new cache.
                if (!image.isNull() && s.cachePath == r.path && s.cacheTileSize == tile && !s.images.count(index)) {
                    s.insert(index, image);
                    if (s.onThumbnailReady)
                        s.onThumbnailReady();
                }
            }
            // The job goes on decoding only if the new request's first needed frame lies ahead
            // within maxGap; otherwise the outer loop chooses again and seeks if it must.
            if (changed) {
                int newTarget = 0;
                int newEnd = 0;
                if (!chooseBatch(s, r, maxGap, newTarget, newEnd) || newTarget <= index || newTarget - index > maxGap)
                    break;
                target = newTarget;
                batchEnd = newEnd;
            }
            if (index >= batchEnd) {
                completed = true;
                break;
            }
            lock.unlock();
        }
        // A target still without an image when its batch ends, for instance because scaling
        // failed, is marked too; otherwise it would be chosen over and over.
        if (completed && !s.stop && !s.paused && s.generation == generation && !s.images.count(target)
            && s.cachePath == r.path)
            s.unavailable.insert(target);
    }
}

// Keeps its own reference to the state, so a job can finish after the source is gone. The pool
// deletes it after run, as QRunnable does by default.
class ThumbnailJob : public QRunnable {
public:
    explicit ThumbnailJob(std::shared_ptr<Shared> shared)
        : m_shared(std::move(shared))
    {
        m_published.store(true, std::memory_order_release);
    }
    void run() override
    {
        // Orders the hand-over to the pool thread where race detectors see it
        // (the pool's own locking is inside Qt).
        if (m_published.load(std::memory_order_acquire))
            runWorker(m_shared);
    }

private:
    std::shared_ptr<Shared> m_shared;
    std::atomic<bool> m_published { false };
};

void startWorker(const std::shared_ptr<Shared>& shared)
{
    thumbnailPool().start(new ThumbnailJob(shared), 0);
}

} // namespace

VideoThumbnailSource::VideoThumbnailSource(std::function<void()> onThumbnailReady)
    : m_shared(std::make_shared<Shared>())
{
    m_shared->onThumbnailReady = std::move(onThumbnailReady);
}

VideoThumbnailSource::~VideoThumbnailSource()
{
    {
        std::lock_guard lock(m_shared->mutex);
        m_shared->stop = true;
        // The job calls the callback under this same mutex, so a call in progress ends before the
        // clearing and none follows it. The destructor does not wait for the job itself.
        m_shared->onThumbnailReady = nullptr;
    }
    m_shared->wake.notify_all();
}

void VideoThumbnailSource::request(const QString& path, QSize tileSize, const std::vector<int>& visible,
    const std::vector<int>& ahead, const std::vector<int>& behind, double framesPerSecond)
{
    if (!(framesPerSecond > 0.0) || path.isEmpty() || tileSize.width() < 1 || tileSize.height() < 1)
        return;
    // An empty request changes nothing: the former one stays in force.
    if (visible.empty() && ahead.empty() && behind.empty())
        return;
    Shared& s = *m_shared;
    std::unique_lock lock(s.mutex);
    const Shared::Request next { path, framesPerSecond, tileSize, visible, ahead, behind };
    // Repeating the same request costs only this comparison; it neither wakes the job nor clears
    // the evicted marks.
    if (next == s.request)
        return;
    s.request = next;
    s.wanted = unionOf(next);
    // Dropped frames may be decoded again for the new request, whereas unavailable marks last
    // until the cache is cleared.
    s.evicted.clear();
    ++s.generation;
    if (s.cachePath != path || s.cacheTileSize != tileSize) {
        s.clearCache();
        s.cachePath = path;
        s.cacheTileSize = tileSize;
    }
    if (!s.failedPath.isEmpty() && s.failedPath != path)
        s.failedPath.clear();
    const bool start = s.mayStartJob();
    if (start)
        s.workerRunning = true;
    lock.unlock();
    s.wake.notify_all();
    if (start)
        startWorker(m_shared);
}

bool VideoThumbnailSource::lookup(const QString& path, QSize tileSize, int frame, QImage& out) const
{
    const Shared& s = *m_shared;
    std::lock_guard lock(s.mutex);
    if (s.cachePath != path || s.cacheTileSize != tileSize || s.images.empty())
        return false;
    const auto found = s.images.find(frame);
    if (found == s.images.end())
        return false;
    // QImage shares its pixels, so this copy is cheap under the lock and outlives the removal of
    // the cache entry.
    out = found->second;
    return true;
}

void VideoThumbnailSource::setPaused(bool paused)
{
    Shared& s = *m_shared;
    std::unique_lock lock(s.mutex);
    if (s.paused == paused)
        return;
    s.paused = paused;
    // Resuming takes up the stored request again. If the old job has not left yet, workerRunning
    // is still set and no second one starts.
    const bool start = !paused && s.mayStartJob();
    if (start)
        s.workerRunning = true;
    lock.unlock();
    s.wake.notify_all();
    if (start)
        startWorker(m_shared);
}

uint32_t VideoThumbnailSource::seekCount() const
{
    std::lock_guard lock(m_shared->mutex);
    return m_shared->seekCount;
}

uint64_t VideoThumbnailSource::generation() const
{
    std::lock_guard lock(m_shared->mutex);
    return m_shared->generation;
}

bool VideoThumbnailSource::isWorking() const
{
    std::lock_guard lock(m_shared->mutex);
    return m_shared->workerRunning;
}

int VideoThumbnailSource::cachedCount() const
{
    std::lock_guard lock(m_shared->mutex);
    return int(m_shared->images.size());
}

bool VideoThumbnailSource::isUnavailable(int frame) const
{
    std::lock_guard lock(m_shared->mutex);
    return m_shared->unavailable.count(frame) != 0;
}

QImage VideoThumbnailSource::scaleToTile(const AVFrame* frame, QSize tile, SwsContext** scaler)
{
    const int W = tile.width();
    const int H = tile.height();
    if (!frame || W < 1 || H < 1 || frame->width < 1 || frame->height < 1
        || !av_pix_fmt_desc_get(AVPixelFormat(frame->format)))
        return {};
    const double s = std::min(double(W) / frame->width, double(H) / frame->height);
    // The lower bound keeps very flat pictures visible: 4000 x 10 in a tile of 160 x 90 would
    // otherwise get a height of 0.
    int w = std::clamp(roundAway(s * frame->width), 1, W);
    int h = std::clamp(roundAway(s * frame->height), 1, H);
    // A picture of 1920 x 1080 becomes 160 x 90. In a tile of 160 x 91 it is stretched to fill it
    // instead of leaving a black line; in one of 160 x 120 it gets bars of 15 rows above and
    // below.
    if (w >= W - 1 && h >= H - 1) {
        w = W;
        h = H;
    }
    *scaler = sws_getCachedContext(*scaler, frame->width, frame->height, AVPixelFormat(frame->format), w, h,
        AV_PIX_FMT_BGRA, SWS_AREA, nullptr, nullptr, nullptr);
    if (!*scaler)
        return {};
    // Rows are rounded up to a multiple of 16 pixels, 100 to 112, for the aligned strides
    // libswscale works best with. Format_RGB32 has the byte order of BGRA on little-endian
    // machines.
    QImage converted((w + 15) / 16 * 16, h, QImage::Format_RGB32);
    uint8_t* destination[4] = { converted.bits(), nullptr, nullptr, nullptr };
    const int strides[4] = { int(converted.bytesPerLine()), 0, 0, 0 };
    if (sws_scale(*scaler, frame->data, frame->linesize, 0, frame->height, destination, strides) <= 0)
        return {};
    if (w == W && h == H)
        return converted.width() == w ? converted : converted.copy(0, 0, w, h);
    QImage tileImage(W, H, QImage::Format_RGB32);
    tileImage.fill(Qt::black);
    const int x0 = (W - w) / 2;
    const int y0 = (H - h) / 2;
    // Copied row by row, since the padded picture and the tile can differ in row length.
    for (int y = 0; y < h; ++y)
        std::memcpy(tileImage.scanLine(y0 + y) + x0 * 4, converted.constScanLine(y), size_t(w) * 4);
    return tileImage;
}
