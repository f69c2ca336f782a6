/*
 * Measures how many frames per second QVideoWriter takes from a callback into an H.264 file. Each
 * pass opens a new writer, feeds it 90 frames made from two ready pictures, and destroys it inside
 * the timed loop. Wall time is used because the encoding runs on another thread.
 */
#include "Video/Writer/QVideoWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Static because QCoreApplication keeps references to argc and argv, which must live as long as it
// does.
QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "bench_Video";
    static char* argv[] = { name, nullptr };
    static QCoreApplication app(argc, argv);
    return app;
}

// Rendered frames through the direct path: frames per second of the whole
// pipeline (conversion on this thread, encoding on the encoder thread).
void directEncode(benchmark::State& state)
{
    application();
    const int height = static_cast<int>(state.range(0));
    const int width = height * 16 / 9;
    const int fps = static_cast<int>(state.range(1));
    constexpr int kFrames = 90;
    QImage frames[2] = { QImage(width, height, QImage::Format_RGB32), QImage(width, height, QImage::Format_RGB32) };
    frames[0].fill(Qt::darkCyan);
    frames[1].fill(Qt::yellow);
    QTemporaryDir dir;
    for (auto _ : state) {
        QVideoWriter writer;
        if (!writer.openFile(dir.filePath(QStringLiteral("bench.mp4")), width, height, QMediaRecorder::HighQuality,
                QMediaFormat::VideoCodec::H264, false, fps)) {
            state.SkipWithError("the writer did not open");
            return;
        }
        int n = 0;
        writer.addFrames([&](QImage& image, qint64& stamp) {
            // The assignment shares the pixels instead of copying them. Calls 1 to 8 give the
            // first picture, 9 to 16 the second, and so on.
            image = frames[(n / 8) % 2];
            stamp = -1;
            // False on the 90th call, which has still filled in its picture.
            return ++n < kFrames;
        });
    }
    state.SetItemsProcessed(state.iterations() * kFrames);
}

} // namespace

BENCHMARK(directEncode)->Args({ 1080, 30 })->Args({ 1080, 60 })->Args({ 2160, 30 })->Unit(benchmark::kMillisecond)->UseRealTime();
