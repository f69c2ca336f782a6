/*
 * Supplies a video writer with frames through a callback, taking lead-in images first and rendered
 * frames after them. With a pool, a queue of futures in frame order runs ahead of the encoder and
 * is topped up as frames are taken; without one, a frame is rendered when the writer asks for it.
 * Cancellation is noted in a flag that the final result combines with the writer's own.
 */
#include "Video/ClockFace/ClockFacePipeline.h"

#include "Engine/Documents/WaveViewLoadListener.h"
#include "Video/ClockFace/ClockFaceProgress.h"
#include "Video/ClockFace/ClockFaceRenderer.h"
#include "Video/Writer/QVideoWriter.h"

#include <QElapsedTimer>
#include <QFuture>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <deque>
#include <memory>

int clockFaceQueueDepth(int renderThreads, int width, int height)
{
    // Widened before multiplying to avoid int overflow, and at least 1 so the division is valid. A
    // 1920x1080 frame takes 8294400 bytes, so 64 fit: 8 threads get 16, 40 threads get 64. Very
    // large frames still get a depth of 2.
    const long long frameBytes = std::max(1LL, (long long)width * height * 4);
    return int(std::min<long long>(2LL * renderThreads, std::max(2LL, 536870912LL / frameBytes)));
}

bool encodeClockFaceFrames(QVideoWriter& writer, const ClockFaceRenderer& renderer, int leadInFrames,
    int renderFrames, int renderThreads, WaveViewLoadListener* listener)
{
    const int total = leadInFrames + renderFrames;
    int produced = 0;
    bool cancelled = false;

    const bool pooled = renderThreads >= 1;
    std::unique_ptr<QThreadPool> pool;
    std::deque<QFuture<QImage>> queue;
    int nextToSubmit = 0;
    int depth = 0;
    auto refill = [&] {
        while (nextToSubmit < renderFrames && int(queue.size()) < depth) {
            const int n = nextToSubmit++;
            // The frame number is captured by value because nextToSubmit moves on; the renderer is
            // shared by reference.
            queue.push_back(QtConcurrent::run(pool.get(), [&renderer, n] { return renderer.renderFrame(n); }));
        }
    };
    if (pooled) {
        pool = std::make_unique<QThreadPool>();
        pool->setMaxThreadCount(renderThreads);
        depth = clockFaceQueueDepth(renderThreads, renderer.width(), renderer.height());
        refill();
    }

    ClockFaceProgress progress(listener, total);
    QElapsedTimer timer;
    auto producer = [&](QImage& frame, qint64& timestamp) -> bool {
        if (listener && listener->isCancelled()) {
            cancelled = true;
            return false;
        }
        const int i = produced;
        if (i < leadInFrames) {
            frame = renderer.leadInImage();
        } else if (!pooled) {
            frame = renderer.renderFrame(i - leadInFrames);
        } else {
            if (queue.empty()) {
                cancelled = true;
                return false;
            }
            // Blocks until the oldest render is ready, which keeps frame order whichever render
            // finishes first.
            frame = queue.front().result();
            queue.pop_front();
            refill();
        }
        timestamp = -1;
        ++produced;
        progress.frameDone(produced, timer.elapsed());
        // False here accompanies the last valid frame, while the earlier false returns deliver
        // none; the cancelled flag tells the two apart.
        return produced < total;
    };

    timer.start();
    const bool written = writer.addFrames(producer);
    if (pooled) {
        // Drops waiting renders and waits for running ones, because they refer to the caller's
        // renderer, which may be destroyed right after this call.
        queue.clear();
        pool->clear();
        pool->waitForDone();
    }
    return written && !cancelled;
}
