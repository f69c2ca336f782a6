// Thumbnails per second of the filmstrip's thumbnail source: from a fresh source's request until
// every wanted frame is in its cache (or given up as unavailable), opening the file included.
// Two strips: every frame of the clip (a strip zoomed in to one cell per frame, decoded forward)
// and one frame per second (zoomed out, one seek per thumbnail once the gaps pass two seconds).
// Counters: thumbs_per_s, the source's seeks and the frames it could not make.
//
// The clip is TSV_VIDEO_BENCH_CLIP (frame rate TSV_VIDEO_BENCH_FPS, length
// TSV_VIDEO_BENCH_SECONDS) when set, else a 1080p60 clip of 10 s made here.
// Threads: the source's job runs on its pool; the ready callback only signals the waiting thread.
#include "BenchClip.h"
#include "Video/Filmstrip/VideoThumbnailSource.h"

#include <benchmark/benchmark.h>


#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace {

// Wakes the waiting thread on every thumbnail the source makes.
struct ReadySignal {
    std::mutex mutex;
    std::condition_variable changed;
    int count = 0;
    void notify()
    {
        {
            std::lock_guard lock(mutex);
            ++count;
        }
        changed.notify_all();
    }
};

void makeThumbnails(benchmark::State& state, int everyNthFrame)
{
    const BenchClip& clip = benchClip();
    const QSize tile(160, 90);
    const int frames = int(clip.fps * clip.seconds);
    std::vector<int> wanted;
    for (int f = 0; f < frames && wanted.size() < size_t(VideoThumbnailSource::kCacheCapacity); f += everyNthFrame)
        wanted.push_back(f);

    int64_t made = 0;
    int64_t seeks = 0;
    int64_t unavailable = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        ReadySignal ready;
        VideoThumbnailSource source([&ready] { ready.notify(); });
        const auto start = std::chrono::steady_clock::now();
        source.request(clip.path, tile, wanted, {}, {}, clip.fps);
        auto settled = [&] {
            int missing = 0;
            for (int f : wanted)
                if (source.isUnavailable(f))
                    ++missing;
            return source.cachedCount() + missing >= int(wanted.size()) || !source.isWorking();
        };
        // The callback signals under the source's mutex: never ask the source while holding ours.
        int seen = 0;
        while (!settled()) {
            std::unique_lock lock(ready.mutex);
            ready.changed.wait_for(lock, std::chrono::milliseconds(20), [&] { return ready.count != seen; });
            seen = ready.count;
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        made += source.cachedCount();
        seeks += source.seekCount();
        for (int f : wanted)
            if (source.isUnavailable(f))
                ++unavailable;
    }
    const double iterations = double(state.iterations());
    state.counters["thumbs_per_s"] = seconds > 0.0 ? double(made) / seconds : 0.0;
    state.counters["thumbnails"] = double(made) / iterations;
    state.counters["wanted"] = double(wanted.size());
    state.counters["seeks"] = double(seeks) / iterations;
    state.counters["unavailable"] = double(unavailable) / iterations;
}

void BM_ThumbnailsEveryFrame(benchmark::State& state) { makeThumbnails(state, 1); }
void BM_ThumbnailsOnePerSecond(benchmark::State& state)
{
    makeThumbnails(state, std::max(1, int(std::lround(benchClip().fps))));
}
}

BENCHMARK(BM_ThumbnailsEveryFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ThumbnailsOnePerSecond)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
