// The video view playing a clip in real time through the player's master clock, in a shown
// window paced like a 60 Hz display: render-thread time per frame (the view's synchronisation
// step, counter sync_ms, and the whole render-thread frame from synchronisation to the end of
// the frame, frame_ms with its 99th percentile) and the video frames that never reached the
// screen (dropped) or came a display frame late (late).
//
// The clip is TSV_VIDEO_BENCH_CLIP with frame rate TSV_VIDEO_BENCH_FPS when set (the comparison
// script hands the clip it also plays in its peer), else a 1080p60 clip of 10 s made here.
// Threads: the window's render thread runs the view's synchronisation and stamps the frame
// times; everything else runs on the main thread, which waits in frame().
#include "BenchClip.h"
#include "Support/RhiBenchWindow.h"
#include "Video/Decode/VideoDecoderManager.h"
#include "Video/Player/VideoPlayerDocument.h"
#include "Video/Player/VideoPlayerRhi.h"
#include "Video/Store/VideoFileManager.h"
#include "Video/View/VideoViewDocument.h"
#include "Video/View/VideoViewRhi.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <set>
#include <vector>

namespace {
using BenchSupport::app;

constexpr double kSampleRate = 48000.0;
constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 720;
constexpr double kDisplayHz = 60.0;

// One document window with one video block over the whole clip, always the active session.
class BenchDocument : public VideoViewDocument, public VideoPlayerDocument {
public:
    int windowId() const override { return 1; }
    double secondsPerFrame() const override { return 1.0 / kSampleRate; }
    int32_t playbackCursor() const override { return 0; }
    bool isEmpty() const override { return false; }
    bool isActiveSession() const override { return true; }
    VideoFileManager* videoFiles() override { return &files; }
    double videoRotation() const override { return 0.0; }
    bool isVideoMirrored() const override { return false; }
    VideoViewState videoViewState() const override { return {}; }
    void setVideoViewState(const VideoViewState&) override { }
    void seekPlaybackCursor(double) override { }
    void showContextMenu(QPoint, VideoViewRhi*) override { }
    void restoreCursor() override { }
    VideoDecoderManager* engineDecoderManager() override { return manager; }

    bool isCursorScrubbing() const override { return false; }
    bool hasActiveSession() const override { return true; }
    VideoViewBase* videoView() override { return view; }
    VideoDecoderManager* decoderManager() override { return manager; }
    DeviceOptionsManagerBase* deviceOptions() override { return nullptr; }
    void setVideoRotationIfUnset(double) override { }
    void addPlaybackCursorListener(PlaybackCursorListener*) override { }
    void removePlaybackCursorListener(PlaybackCursorListener*) override { }

    void useWholeFile(int number, double seconds)
    {
        DataManager& list = files.editList();
        list.table().blocks = { Block { 0, number, 0 } };
        list.table().endFrame = int32_t(seconds * kSampleRate);
    }

    VideoFileManager files { kSampleRate };
    VideoDecoderManager* manager = nullptr;
    VideoViewBase* view = nullptr;
};

double nowMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

void BM_VideoViewPlayback(benchmark::State& state)
{
    app();
    const BenchClip& clip = benchClip();
    const double fps = clip.fps;
    // The last second stays out: the decoder reaches the end of the stream there.
    const double playSeconds = std::max(1.0, clip.seconds - 1.0);

    VideoDecoderManager manager;
    BenchDocument doc;
    doc.manager = &manager;
    if (doc.files.addFile(clip.path) != 0) {
        state.SkipWithError("the clip cannot be added");
        return;
    }
    doc.useWholeFile(0, clip.seconds);
    BenchSupport::RhiBenchWindow window(kWindowWidth, kWindowHeight);
    VideoViewRhi view(doc, nullptr, 1);
    view.setGeometry(QRect(0, 0, kWindowWidth, kWindowHeight));
    doc.view = &view;

    // Render-thread stamps: the view's step and the frame from synchronisation to its end.
    std::vector<double> syncMs;
    std::vector<double> frameMs;
    syncMs.reserve(4096);
    frameMs.reserve(4096);
    double frameStart = 0.0;
    QObject::connect(
        &window, &QQuickWindow::beforeSynchronizing, &window, [&] { frameStart = nowMs(); }, Qt::DirectConnection);
    QObject::connect(
        &window, &QQuickWindow::afterFrameEnd, &window, [&] { frameMs.push_back(nowMs() - frameStart); },
        Qt::DirectConnection);
    window.fill = [&](RhiRenderContext& ctx) {
        const double start = nowMs();
        view.synchronizeRenderThread(ctx);
        syncMs.push_back(nowMs() - start);
    };

    VideoPlayerRhi player(doc);
    player.openFile(clip.path.toStdString(), 0);
    window.frame();

    int64_t dropped = 0;
    int64_t late = 0;
    int64_t shownFrames = 0;
    int64_t displayFrames = 0;
    int64_t missedTicks = 0;
    for (auto _ : state) {
        syncMs.clear();
        frameMs.clear();
        player.start(true);
        view.setPlaying(true);
        // Half a video frame ahead, so that the display ticks fall between two video frames.
        const double offset = 0.5 / fps;
        const double tickMs = 1000.0 / kDisplayHz;
        const double origin = nowMs();
        std::set<int> shown;
        int firstDue = -1;
        for (int tick = 0;; ++tick) {
            const double due = origin + tick * tickMs;
            if (nowMs() > due + tickMs)
                ++missedTicks; // the frames before ran more than a display period behind
            while (nowMs() < due) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
                if (due - nowMs() > 2.0)
                    QThread::usleep(500);
            }
            const double t = (nowMs() - origin) * 1e-3;
            if (t >= playSeconds)
                break;
            player.setClock(t + offset, 1.0);
            window.frame();
            ++displayFrames;
            if (view.shownTime() >= 0.0) {
                const int index = int(std::lround(view.shownTime() * fps));
                if (firstDue < 0)
                    firstDue = index; // the start's seek lands here
                shown.insert(index);
                const int dueIndex = int(std::floor((t + offset) * fps + 1e-6));
                if (index < dueIndex)
                    ++late;
            }
        }
        player.stop(true);
        view.setPlaying(false);
        if (shown.empty()) {
            state.SkipWithError("no frame was shown");
            break;
        }
        const int last = *shown.rbegin();
        for (int f = firstDue; f <= last; ++f)
            if (!shown.count(f))
                ++dropped;
        shownFrames += int64_t(shown.size());
    }
    window.fill = nullptr;
    if (syncMs.empty() || frameMs.empty())
        return;
    auto mean = [](const std::vector<double>& v) {
        double sum = 0.0;
        for (double x : v)
            sum += x;
        return sum / double(v.size());
    };
    std::vector<double> sorted = frameMs;
    std::sort(sorted.begin(), sorted.end());
    const double iterations = double(state.iterations());
    state.counters["sync_ms"] = mean(syncMs);
    state.counters["frame_ms"] = mean(frameMs);
    state.counters["frame_p99_ms"] = sorted[size_t(double(sorted.size() - 1) * 0.99)];
    state.counters["frame_max_ms"] = sorted.back();
    state.counters["shown"] = double(shownFrames) / iterations;
    state.counters["dropped"] = double(dropped) / iterations;
    state.counters["late"] = double(late) / iterations;
    state.counters["display_frames"] = double(displayFrames) / iterations;
    state.counters["missed_ticks"] = double(missedTicks) / iterations;
    state.counters["scaler_conversions"] = double(view.drawable().scalerConversions());
}
}

BENCHMARK(BM_VideoViewPlayback)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
