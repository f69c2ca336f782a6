// The clock-drift clip's frames: rendering alone, and rendering with encoding through the
// serial producer and private pools of 1, 4 and 8 threads. And the timeline export against
// ffmpeg doing the same scale-and-encode.
#include "AudioFiles/Store/DataManager.h"
#include "Video/ClockFace/ClockFacePipeline.h"
#include "Video/ClockFace/ClockFaceRenderer.h"
#include "Video/Store/VideoFileManager.h"
#include "Video/Timeline/VideoExporter.h"
#include "Video/Writer/QVideoWriter.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Text painting needs a GUI application; a plain one made by another benchmark cannot paint.
bool guiApplication()
{
    static int argc = 1;
    static char name[] = "bench_Video";
    static char* argv[] = { name, nullptr };
    if (!QCoreApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

void clockFaceRender(benchmark::State& state)
{
    if (!guiApplication()) {
        state.SkipWithError("no GUI application");
        return;
    }
    const ClockFaceRenderer renderer(1920, 1080, 30, 3600, 0);
    int n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(renderer.renderFrame(n++ % 108000));
    state.SetItemsProcessed(state.iterations());
}

// Frames per second of render plus encode at 1080p30; range(0) render threads (0 serial).
void clockFaceEncode(benchmark::State& state)
{
    if (!guiApplication()) {
        state.SkipWithError("no GUI application");
        return;
    }
    constexpr int kFrames = 120;
    const ClockFaceRenderer renderer(1920, 1080, 30, kFrames / 30.0, 0);
    QTemporaryDir dir;
    for (auto _ : state) {
        QVideoWriter writer;
        if (!writer.openFile(dir.filePath(QStringLiteral("clock.mp4")), 1920, 1080, QMediaRecorder::HighQuality,
                QMediaFormat::VideoCodec::H264, false, 30)) {
            state.SkipWithError("the writer did not open");
            return;
        }
        if (!encodeClockFaceFrames(writer, renderer, 0, kFrames, int(state.range(0)), nullptr)) {
            state.SkipWithError("the encode failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kFrames);
}

constexpr double kClipSeconds = 10.0;

// A 10 s 1280 x 720 clip at 30 fps, made once.
QString sourceClip()
{
    static QTemporaryDir dir;
    static QString path;
    if (path.isEmpty()) {
        const QString file = dir.filePath(QStringLiteral("source.mp4"));
        if (QProcess::execute(QStringLiteral("ffmpeg"),
                { "-v", "error", "-y", "-f", "lavfi", "-i", "testsrc2=size=1280x720:rate=30:duration=10", "-c:v",
                    "libx264", "-pix_fmt", "yuv420p", file })
            == 0)
            path = file;
    }
    return path;
}

// The edited timeline (one block over the whole clip) exported at 1920 x 1080; the counter
// "xRealtime" is clip seconds per second of export.
void timelineExport(benchmark::State& state)
{
    if (!guiApplication() || sourceClip().isEmpty()) {
        state.SkipWithError("no application or no source clip");
        return;
    }
    QTemporaryDir dir;
    double seconds = 0;
    for (auto _ : state) {
        VideoFileManager store(48000);
        store.addFile(sourceClip());
        DataManager::BlockIndexTable table(int32_t(kClipSeconds * 48000));
        table.blocks.push_back({ 0, 0, 0 });
        VideoExporter::Options options;
        options.width = 1920;
        options.height = 1080;
        QElapsedTimer timer;
        timer.start();
        if (!VideoExporter().exportTimeline(store, table, dir.filePath(QStringLiteral("out.mp4")), options, nullptr)) {
            state.SkipWithError("the export failed");
            return;
        }
        seconds += timer.nsecsElapsed() / 1e9;
    }
    state.counters["xRealtime"] = kClipSeconds * double(state.iterations()) / seconds;
}

// The peer: ffmpeg scaling and padding the same clip to 1920 x 1080 with libx264.
void ffmpegScaleEncode(benchmark::State& state)
{
    if (sourceClip().isEmpty()) {
        state.SkipWithError("no source clip");
        return;
    }
    QTemporaryDir dir;
    const QString list = dir.filePath(QStringLiteral("list.txt"));
    {
        QFile file(list);
        file.open(QIODevice::WriteOnly);
        file.write(QStringLiteral("file '%1'\n").arg(sourceClip()).toUtf8());
    }
    double seconds = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const int status = QProcess::execute(QStringLiteral("ffmpeg"),
            { "-v", "error", "-y", "-f", "concat", "-safe", "0", "-i", list, "-vf",
                "scale=1920:1080:force_original_aspect_ratio=decrease,pad=1920:1080:(ow-iw)/2:(oh-ih)/2", "-c:v",
                "libx264", "-pix_fmt", "yuv420p", dir.filePath(QStringLiteral("peer.mp4")) });
        seconds += timer.nsecsElapsed() / 1e9;
        if (status != 0) {
            state.SkipWithError("ffmpeg failed");
            return;
        }
    }
    state.counters["xRealtime"] = kClipSeconds * double(state.iterations()) / seconds;
}

} // namespace

BENCHMARK(clockFaceRender)->Unit(benchmark::kMillisecond);
BENCHMARK(clockFaceEncode)->Arg(0)->Arg(1)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(timelineExport)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ffmpegScaleEncode)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();
