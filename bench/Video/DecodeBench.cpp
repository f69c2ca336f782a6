/*
 * Times software decoding through VideoDecoder in two ways: streaming a whole clip through the
 * frame queue, and waiting for the frame of a single seek. Both benchmarks get a configured
 * decoder from opened(), start it, take frames from it and hand it to stopped(). The clip is made
 * by ffmpeg on first use and shared by every run.
 */
#include "Video/Decode/VideoDecoder.h"

#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// 4 s at 30 fps. It must match the ffmpeg arguments below, because seekLatency waits until this
// many frames are cached; a larger number would keep it waiting forever.
constexpr int kClipFrames = 120;

// A 1080p30 H.264 clip of 4 s with a keyframe every 30 frames, made once.
const QString& clip1080()
{
    // Static, so the folder and the clip in it last until the program exits rather than until this
    // call returns.
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("bench1080.mp4"));
        QProcess::execute(QStringLiteral("ffmpeg"),
            { "-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                "testsrc2=size=1920x1080:rate=30:duration=4", "-c:v", "libx264", "-g", "30", "-pix_fmt",
                "yuv420p", file });
        return file;
    }();
    return path;
}

// Returns null when the clip does not open, so callers check before start(). Both settings are
// made while the decoder has not been started.
std::unique_ptr<VideoDecoder> opened(bool keepAlive, VideoDecoder::CacheMode mode)
{
    auto decoder = std::make_unique<VideoDecoder>();
    if (!decoder->open(clip1080(), VideoDecoder::SoftwareOnly))
        return nullptr;
    decoder->setKeepAliveAtEof(keepAlive);
    decoder->setCacheMode(mode);
    return decoder;
}

void stopped(std::unique_ptr<VideoDecoder>& decoder)
{
    // stop() can null this local pointer. The unique_ptr then lets go of the decoder instead of
    // deleting it; otherwise the caller's unique_ptr deletes it as usual.
    VideoDecoder* holder = decoder.get();
    VideoDecoder::stop(holder, 5000);
    if (!holder)
        (void)decoder.release(); // abandoned
}

// Whole-file streaming: decoded frames per second through the queue.
void streamDecode(benchmark::State& state)
{
    clip1080(); // made outside the timing
    int64_t frames = 0;
    for (auto _ : state) {
        // A new decoder for each pass, so opening and stopping count towards the measured time.
        auto decoder = opened(false, VideoDecoder::CacheMode::Streaming);
        if (!decoder) {
            state.SkipWithError("no clip");
            return;
        }
        decoder->start();
        VideoDecoder::QueuedFrame frame;
        while (decoder->popFrame(frame))
            ++frames;
        stopped(decoder);
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(streamDecode)->Unit(benchmark::kMillisecond)->UseRealTime();

// Seek-to-frame latency of one request: exact (from a keyframe) or browse
// stepping one frame on, and browse answered from a filled cache.
void seekLatency(benchmark::State& state)
{
    const auto kind = static_cast<VideoDecoder::SeekKind>(state.range(0));
    const bool cached = state.range(1) != 0;
    auto decoder = opened(true, cached ? VideoDecoder::CacheMode::Browse : VideoDecoder::CacheMode::OnDemand);
    if (!decoder) {
        state.SkipWithError("no clip");
        return;
    }
    decoder->start();
    VideoDecoder::QueuedFrame frame;
    // Waits for the frame that belongs to this request's epoch. The last argument of the request
    // is the time in seconds: frame 60 is at 2.0.
    auto seek = [&](int index) {
        const uint64_t epoch = decoder->requestSeek(kind, index, true, index / 30.0);
        return decoder->waitForSeekFrame(epoch, frame, 10000, -1, 0);
    };
    if (cached) {
        // One seek sets the decoder going; the timing starts only once all 120 frames are cached.
        seek(60);
        while (decoder->cachedFrameIndexes().size() < static_cast<size_t>(kClipFrames))
            QThread::msleep(10);
    }
    int index = 40;
    for (auto _ : state) {
        if (!seek(index)) {
            state.SkipWithError("no frame");
            break;
        }
        // Exact seeks visit 40, 57, 74, 91, 108 and start again, landing 10, 27, 14, 1 and 18
        // frames after a keyframe. Browse seeks step from 40 to 100, then jump back.
        index = index >= 100 ? 40 : index + (kind == VideoDecoder::SeekKind::Exact ? 17 : 1);
    }
    stopped(decoder);
}
BENCHMARK(seekLatency)
    ->Args({ static_cast<int>(VideoDecoder::SeekKind::Exact), 0 })
    ->Args({ static_cast<int>(VideoDecoder::SeekKind::Browse), 0 })
    ->Args({ static_cast<int>(VideoDecoder::SeekKind::Browse), 1 })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
