// Saving a 3840 x 2160 capture as the image export does (through a temporary file and a rename)
// in PNG, JPEG and WebP at the default quality: time per image and the file's size as a counter.
// With TSV_CAPTURE_PICTURE_OUT set the picture is also written there as a PPM, the input of the
// comparison with cjpeg and cwebp (capture-compare.sh beside this file).
#include "Dialogs/Export/Capture/WindowCapture.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

// A spectrogram-like picture: smooth gradients with fine stripes and scale ticks.
const QImage& picture()
{
    static const QImage image = [] {
        QImage made(3840, 2160, QImage::Format_RGB32);
        QPainter painter(&made);
        QLinearGradient gradient(0, 0, 0, made.height());
        gradient.setColorAt(0, QColor(10, 10, 60));
        gradient.setColorAt(0.5, QColor(200, 60, 20));
        gradient.setColorAt(1, QColor(250, 240, 120));
        painter.fillRect(made.rect(), gradient);
        for (int x = 0; x < made.width(); x += 7)
            painter.fillRect(x, (x * 37) % made.height(), 3, 200, QColor(255, 255, 255, 90));
        // Scale ticks along the left edge (text would need a GUI application).
        for (int y = 0; y < made.height(); y += 24)
            painter.fillRect(0, y, y % 120 == 0 ? 40 : 16, 2, Qt::white);
        painter.end();
        if (const char* out = std::getenv("TSV_CAPTURE_PICTURE_OUT"))
            made.save(QString::fromLocal8Bit(out), "PPM");
        return made;
    }();
    return image;
}

void BM_SaveCapture(benchmark::State& state, const char* suffix, int quality)
{
    if (!QImageWriter::supportedImageFormats().contains(suffix)) {
        state.SkipWithError("no writer for the format");
        return;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("capture.") + QLatin1String(suffix));
    const QImage& image = picture();
    for (auto _ : state) {
        QString reason;
        if (!WindowCapture::saveImage(image, path, quality, reason)) {
            state.SkipWithError(("save failed: " + reason.toStdString()).c_str());
            return;
        }
    }
    state.counters["bytes"] = double(QFileInfo(path).size());
}

BENCHMARK_CAPTURE(BM_SaveCapture, png, "png", -1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_SaveCapture, jpeg80, "jpg", 80)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_SaveCapture, webp80, "webp", 80)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
