// The spectrogram painter drawn through a real window on OpenGL and, as
// "ViewsFrequency.Vulkan.*", on Vulkan; grabs are saved under
// /tmp/rhi-<backend>-spectrogram-*.png.
#include "Views/Frequency/Painters/SpectrogramPainter.h"

#include "Analysis/Spectrum/FrequencyAnalyzer.h"
#include "Analysis/Spectrum/SpectrogramResultSlot.h"
#include "Core/Frames/WaveViewModelDataSource.h"
#include "Rhi/Base/RhiRenderContext.h"
#include "Rhi/Base/RhiRenderLock.h"
#include "Rhi/Base/RhiRetiredResources.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Colors/ColorGradientModel.h"
#include "Settings/Colors/ColorGradientTable.h"
#include "Settings/Colors/ColorTable.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Support/RhiTestWindow.h"
#include "TestSupport/SignalGenerators.h"
#include "Views/Frequency/Model/SpectrogramColumnModel.h"
#include "Views/Frequency/Request/FreqViewRequestRecord.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace RhiTest;

namespace {
constexpr int kWidth = 200;
constexpr int kBins = 128;

Options::AnalyzerDisplayType& displayType()
{
    return Options::KalventGraphOptions::global().analyzerDisplayType();
}

// A published record of the columns [first, first + count) of a view showing
// [windowFirst, windowFirst + ring) with the ring start given; level(c, bin) fills them.
void fill(SpectrogramResultSlot& slot, int windowFirst, int ring, int ringStart, int first, int count, bool reset,
    const std::function<float(int, int)>& level)
{
    slot.clearCounts();
    slot.rowsOverride = kBins;
    slot.blockCapacity = ring;
    slot.columnCount = ring;
    slot.framesPerColumn = 100;
    slot.columnWindow = { windowFirst, windowFirst + ring };
    slot.ringPosition = { ring, ringStart };
    slot.invalidate = reset;
    slot.updated = true;
    if (count > 0)
        slot.reserveColumns(FrameRange(first, first + count), true);
    for (int c = first; c < first + count; ++c) {
        float* data = slot.column(c);
        ASSERT_NE(data, nullptr);
        for (int b = 0; b < kBins; ++b)
            data[b] = level(c, b);
    }
}

QColor colorMapEntry(double level, bool selected = false)
{
    ColorGradientModel gradient(Options::KalventGraphOptions::global().colorGradient());
    ColorGradientTable table(4096, 96);
    gradient.fillTable(table,
        ColorTable::getColorRgb(selected ? ColorTable::SelectedBackground : ColorTable::Background), 0.42f);
    const auto index = size_t(std::lround(std::clamp(level, 0.0, 1.0) * double(table.entries.size() - 1)));
    return ColorTable::toQColor(table.entries[index] | 0xFF000000u);
}

// Runs prepare for every synchronisation with the record the test set up.
struct Harness {
    explicit Harness(bool shade)
    {
        displayType().useSpectrogramShadeEffect = shade;
        painter.setFullRecomputeRequest([this] { ++fullRecomputes; });
    }
    ~Harness() { displayType().useSpectrogramShadeEffect = true; }

    QImage frame(RhiTestWindow& window, const std::function<void()>& change = {})
    {
        window.onSync = [this, change](RhiRenderContext& ctx) {
            if (!sized) {
                // The view in logical pixels at the window's ratio.
                const QSize size = ctx.renderTarget->pixelSize();
                painter.onResize(int(std::lround(size.width() / ratio)), int(std::lround(size.height() / ratio)), ratio);
                sized = true;
            }
            if (change)
                change();
            prepared = painter.prepare(slot, ctx);
            slot.clearCounts();
        };
        return window.grab();
    }

    SpectrogramPainter painter { true };
    SpectrogramResultSlot slot;
    int fullRecomputes = 0;
    bool prepared = false;
    bool sized = false;
    double ratio = 1.0;
};

int brightestRow(const QImage& image, int x, const QColor& background)
{
    int best = -1;
    int bestDistance = -1;
    for (int y = 0; y < image.height(); ++y) {
        const QColor c = image.pixelColor(x, y);
        const int d = std::abs(c.red() - background.red()) + std::abs(c.green() - background.green())
            + std::abs(c.blue() - background.blue());
        if (d > bestDistance) {
            bestDistance = d;
            best = y;
        }
    }
    return best;
}

// The row of column x whose colour is nearest to c.
int nearestRow(const QImage& image, int x, const QColor& c)
{
    int best = -1;
    int bestDistance = 1 << 30;
    for (int y = 0; y < image.height(); ++y) {
        const QColor p = image.pixelColor(x, y);
        const int d = std::abs(p.red() - c.red()) + std::abs(p.green() - c.green()) + std::abs(p.blue() - c.blue());
        if (d < bestDistance) {
            bestDistance = d;
            best = y;
        }
    }
    return best;
}

class ToneSource : public WaveViewModelDataSource {
public:
    explicit ToneSource(std::vector<float> samples)
        : m_samples(std::move(samples))
    {
    }
    int32_t getLength() const override { return int32_t(m_samples.size()); }
    void read(float* destination, int32_t start, int32_t count, bool, bool) const override
    {
        for (int32_t i = 0; i < count; ++i) {
            const int64_t f = int64_t(start) + i;
            destination[i] = f >= 0 && f < getLength() ? m_samples[size_t(f)] : 0.0f;
        }
    }
    int getSampleRate() const override { return 16000; }

private:
    std::vector<float> m_samples;
};
}

// Also run at QT_SCALE_FACTOR=2 ("ViewsFrequency.Scale2.*").
TEST(SpectrogramPainterRender, BrightBinIsARowAtItsHeightAtAnyScale)
{
    Harness h(false);
    auto window = showWindow(kWidth, kBins);
    const double ratio = window->devicePixelRatio();
    h.ratio = ratio;
    fill(h.slot, 0, kWidth, 0, 0, kWidth, true, [](int, int b) { return b == 40 ? 1.0f : 0.0f; });
    const QImage image = h.frame(*window);
    saveGrab(image, ratio > 1.0 ? "spectrogram-row-scale2" : "spectrogram-row");
    ASSERT_TRUE(h.prepared);
    EXPECT_TRUE(h.painter.isReady());
    EXPECT_EQ(h.painter.textureSize(), QSize(kBins, kWidth));
    EXPECT_EQ(h.painter.bindingCount(), 3);
    EXPECT_EQ(h.fullRecomputes, 0) << "a reset record brings every column";
    ASSERT_EQ(image.height(), int(std::lround(kBins * ratio)));

    // Bin 40 counted from the bottom: its texel centre lies 40.5 logical rows above the bottom edge.
    const double centre = (kBins - 40.5) * ratio - 0.5;
    const int row = int(std::lround(centre));
    const QColor quiet = colorMapEntry(0.0);
    // Linear filtering blends the bright texel with its neighbours by the distance to its centre.
    const QColor loud = colorMapEntry(1.0 - std::abs(row - centre) / ratio);
    for (int x : { 5, 100, 195 }) {
        const int dx = int(x * ratio);
        EXPECT_NEAR(nearestRow(image, dx, loud), centre, 1.0) << "x " << x;
        EXPECT_TRUE(near(image.pixelColor(dx, int(20 * ratio)), quiet, 10)) << "x " << x;
    }
    EXPECT_TRUE(near(image.pixelColor(int(100 * ratio), row), loud, 40))
        << image.pixelColor(int(100 * ratio), row).name().toStdString() << " vs " << loud.name().toStdString();
}

TEST(SpectrogramPainterRender, AxisLayoutChangeRebuildsTheMeshWithLargerBuffers)
{
    Harness h(false);
    auto window = showWindow(kWidth, kBins);
    fill(h.slot, 0, kWidth, 0, 0, kWidth, true, [](int, int b) { return b == 40 ? 1.0f : 0.0f; });
    const QImage linear = h.frame(*window);
    EXPECT_EQ(h.painter.indexCount(), 6);

    // Every bin listed at its own row centre: the same picture from a mesh of 128 points.
    std::vector<float> positions;
    for (int b = 0; b < kBins; ++b)
        positions.push_back(float(b) + 0.5f);
    h.painter.setAxisLayout(positions, -1, { 0, 0 });
    fill(h.slot, 0, kWidth, 0, 0, 0, false, [](int, int) { return 0.0f; });
    const QImage listed = h.frame(*window);
    ASSERT_TRUE(h.prepared);
    EXPECT_EQ(h.painter.indexCount(), 6 * (kBins - 1));
    for (int y = 80; y < 95; ++y)
        EXPECT_TRUE(near(linear.pixelColor(100, y), listed.pixelColor(100, y), 12)) << "row " << y;
}

TEST(SpectrogramPainterRender, SelectionUsesTheSecondColourMapRow)
{
    Harness h(false);
    auto window = showWindow(kWidth, kBins);
    fill(h.slot, 0, kWidth, 0, 0, kWidth, true, [](int, int) { return 0.0f; });
    h.painter.setSelectionFrames(FrameRange(50 * 100, 100 * 100));
    const QImage image = h.frame(*window);
    saveGrab(image, "spectrogram-selection");
    EXPECT_EQ(h.painter.instanceCount(), 3);
    const QColor normal = colorMapEntry(0.0, false);
    const QColor selected = colorMapEntry(0.0, true);
    EXPECT_TRUE(near(image.pixelColor(20, 64), normal, 10));
    EXPECT_TRUE(near(image.pixelColor(75, 64), selected, 10));
    EXPECT_TRUE(near(image.pixelColor(150, 64), normal, 10));
}

TEST(SpectrogramPainterRender, ScrolledRingShowsTheSamePictureAsAFreshUpload)
{
    // A level that changes along time and frequency, so that a seam or a shifted strip shows.
    const auto level = [](int c, int b) { return float((c * 7 + b * 3) % 97) / 96.0f; };
    QImage scrolled;
    QImage fresh;
    {
        Harness h(false);
        auto window = showWindow(kWidth, kBins);
        fill(h.slot, 0, kWidth, 0, 0, kWidth, true, level);
        h.frame(*window);
        // Scroll by 30 columns twice: the ring start moves to 30 and 60 and only entering columns come.
        for (int step = 1; step <= 2; ++step) {
            fill(h.slot, 30 * step, kWidth, 30 * step, kWidth + 30 * (step - 1), 30, false, level);
            scrolled = h.frame(*window);
            ASSERT_TRUE(h.prepared);
            EXPECT_EQ(h.painter.lastUploadBytes(), quint64(30 * kBins * 4)) << "only the entering columns";
        }
        ASSERT_EQ(h.painter.lastUploadBlocks().size(), 1u);
        EXPECT_EQ(h.painter.lastUploadBlocks()[0], std::make_pair(30, 30)) << "ring rows of columns 230-259";
        EXPECT_EQ(h.painter.strips().stripCount(), 2) << "the view crosses the ring's end";
        EXPECT_EQ(h.fullRecomputes, 0);
    }
    {
        Harness h(false);
        auto window = showWindow(kWidth, kBins);
        fill(h.slot, 60, kWidth, 0, 60, kWidth, true, level);
        fresh = h.frame(*window);
    }
    saveGrab(scrolled, "spectrogram-scrolled");
    saveGrab(fresh, "spectrogram-fresh");
    ASSERT_EQ(scrolled.size(), fresh.size());
    int differing = 0;
    for (int y = 0; y < fresh.height(); ++y)
        for (int x = 0; x < fresh.width(); ++x)
            differing += near(scrolled.pixelColor(x, y), fresh.pixelColor(x, y), 3) ? 0 : 1;
    EXPECT_EQ(differing, 0);
}

// The frames after a record was drawn take the same record again, its counts cleared by the
// exchange (and with them its ring start): they draw the scrolled picture as the first one did.
TEST(SpectrogramPainterRender, FramesAfterAScrolledRecordWasDrawnShowTheSamePicture)
{
    const auto level = [](int c, int b) { return float((c * 7 + b * 3) % 97) / 96.0f; };
    Harness h(false);
    auto window = showWindow(kWidth, kBins);
    fill(h.slot, 0, kWidth, 0, 0, kWidth, true, level);
    h.frame(*window);
    fill(h.slot, 30, kWidth, 30, kWidth, 30, false, level);
    const QImage scrolled = h.frame(*window);
    ASSERT_EQ(h.slot.ringPosition.second, 0) << "the drawn record's ring start is cleared";
    for (int frame = 0; frame < 2; ++frame) {
        const QImage again = h.frame(*window);
        ASSERT_TRUE(h.prepared);
        ASSERT_EQ(again.size(), scrolled.size());
        int differing = 0;
        for (int y = 0; y < scrolled.height(); ++y)
            for (int x = 0; x < scrolled.width(); ++x)
                differing += near(scrolled.pixelColor(x, y), again.pixelColor(x, y), 3) ? 0 : 1;
        EXPECT_EQ(differing, 0) << "frame " << frame << " after the scrolled one";
    }
}

// A new ring texture holds only the columns that records brought: the others, as at the end of a
// take that still records, are drawn as silence, never as whatever the texture's memory held.
TEST(SpectrogramPainterRender, ColumnsNoRecordBroughtAreDrawnAsSilence)
{
    Harness h(false);
    auto window = showWindow(kWidth, kBins);
    fill(h.slot, 0, kWidth, 0, 0, kWidth / 2, true, [](int, int b) { return b == 40 ? 1.0f : 0.0f; });
    const QImage image = h.frame(*window);
    ASSERT_TRUE(h.prepared);
    saveGrab(image, "spectrogram-half-brought");
    const QColor silence = colorMapEntry(0.0);
    int lit = 0;
    for (int x = kWidth / 2 + 2; x < kWidth; ++x)
        for (int y = 0; y < image.height(); ++y)
            lit += near(image.pixelColor(x, y), silence, 3) ? 0 : 1;
    EXPECT_EQ(lit, 0) << "pixels drawn where no column came";
    EXPECT_NEAR(nearestRow(image, kWidth / 4, colorMapEntry(1.0)), kBins - 40.5, 1.5) << "the columns that came";
}

TEST(SpectrogramPainterRender, ChangedRangeAcrossTheRingEndIsUploadedAsTwoBlocks)
{
    Harness h(false);
    auto window = showWindow(kWidth, kBins);
    fill(h.slot, 0, kWidth, 150, 0, kWidth, true, [](int, int) { return 0.5f; });
    h.frame(*window);
    ASSERT_EQ(h.painter.lastUploadBlocks().size(), 2u);
    EXPECT_EQ(h.painter.lastUploadBlocks()[0], std::make_pair(150, 50));
    EXPECT_EQ(h.painter.lastUploadBlocks()[1], std::make_pair(0, 150));

    // Columns whose first ring row lies past the ring's end wrap as a whole.
    fill(h.slot, 0, kWidth, 150, 60, 20, false, [](int, int) { return 0.5f; });
    h.frame(*window);
    ASSERT_EQ(h.painter.lastUploadBlocks().size(), 1u);
    EXPECT_EQ(h.painter.lastUploadBlocks()[0], std::make_pair(10, 20));
}

TEST(SpectrogramPainterRender, ColumnsOutsideTheVisibleWindowAreNotUploaded)
{
    Harness h(false);
    auto window = showWindow(kWidth, kBins);
    fill(h.slot, 100, kWidth, 0, 100, kWidth, true, [](int, int) { return 0.5f; });
    h.frame(*window);
    // A record whose block reaches before the window and past the ring: only the visible part lands.
    fill(h.slot, 100, kWidth, 0, 50, 300, false, [](int, int) { return 0.5f; });
    h.frame(*window);
    ASSERT_EQ(h.painter.lastUploadBlocks().size(), 1u);
    EXPECT_EQ(h.painter.lastUploadBlocks()[0], std::make_pair(0, kWidth));
}

TEST(SpectrogramPainterRender, LostTexturesAskForEveryColumnAgain)
{
    Harness h(false);
    auto window = showWindow(kWidth, kBins);
    fill(h.slot, 0, kWidth, 0, 0, kWidth, true, [](int, int b) { return b == 40 ? 1.0f : 0.0f; });
    h.frame(*window);
    EXPECT_EQ(h.fullRecomputes, 0);

    // The device goes away: resources are released; the next record brings only one new column.
    bool released = false;
    fill(h.slot, 1, kWidth, 1, kWidth, 1, false, [](int, int b) { return b == 40 ? 1.0f : 0.0f; });
    h.frame(*window, [&] {
        if (!released) {
            h.painter.releaseGraphicsResources();
            released = true;
        }
    });
    EXPECT_GE(h.fullRecomputes, 1) << "the new ring texture is empty apart from that column";

    // A resize keeps the device but starts the ring texture empty as well.
    const int before = h.fullRecomputes;
    fill(h.slot, 2, kWidth, 2, kWidth + 1, 1, false, [](int, int) { return 0.0f; });
    h.frame(*window, [&] { h.painter.onResize(kWidth, kBins, 1.0); });
    EXPECT_GT(h.fullRecomputes, before);
    EXPECT_TRUE(h.painter.isReady());
}

// The view resized on the main thread while its window draws on the render thread, as tiling and
// moving tabs do: the textures and bindings it lets go may be bound by the frame that thread is
// ending, so they wait for it instead of being deleted at once; it draws on at the new size.
TEST(SpectrogramPainterRender, AResizeOnTheMainThreadLeavesTheReleasedTexturesToTheRenderThread)
{
    qputenv("QSG_RENDER_LOOP", "threaded");
    Harness h(false);
    auto window = showWindow(kWidth, kBins);
    fill(h.slot, 0, kWidth, 0, 0, kWidth, true, [](int, int b) { return b == 40 ? 1.0f : 0.0f; });
    h.frame(*window);
    ASSERT_TRUE(h.painter.isReady());
    QRhi* rhi = h.painter.graphicsRhi();
    ASSERT_NE(rhi, nullptr);
    ASSERT_NE(rhi->thread(), QThread::currentThread()) << "the window renders on a thread of its own";

    for (int round = 0; round <= 200; ++round) {
        {
            // As the frequency view resizes its painter; the last size is the window's.
            QMutexLocker lock(&RhiRenderLock::instance().updateMutex());
            h.painter.onResize(kWidth - round % 4, kBins, 1.0);
        }
        if (round == 0)
            EXPECT_GT(RhiRetiredResources::waitingCount(rhi), 0) << "deleted on the main thread";
        // The next frame starts at once and runs on while the main thread resizes again.
        window->update();
        QCoreApplication::processEvents();
    }
    fill(h.slot, 0, kWidth, 0, 0, kWidth, true, [](int, int b) { return b == 40 ? 1.0f : 0.0f; });
    const QImage image = h.frame(*window);
    ASSERT_TRUE(h.prepared);
    EXPECT_TRUE(h.painter.isReady());
    EXPECT_EQ(RhiRetiredResources::waitingCount(rhi), 0) << "the render thread has deleted them";
    EXPECT_NEAR(nearestRow(image, 100, colorMapEntry(1.0)), kBins - 40.5, 1.5);
}

TEST(SpectrogramPainterRender, ShadeEffectSwitchRebuildsWithFourBindings)
{
    Harness h(true);
    auto window = showWindow(kWidth, kBins);
    fill(h.slot, 0, kWidth, 0, 0, kWidth, true, [](int, int b) { return b == 40 ? 1.0f : 0.0f; });
    const QImage shaded = h.frame(*window);
    saveGrab(shaded, "spectrogram-shaded");
    ASSERT_TRUE(h.prepared);
    EXPECT_TRUE(h.painter.shadeEffect());
    EXPECT_EQ(h.painter.bindingCount(), 4);
    EXPECT_NEAR(brightestRow(shaded, 100, colorMapEntry(0.0)), kBins - 1 - 40, 2);

    displayType().useSpectrogramShadeEffect = false;
    h.painter.beginFrame();
    fill(h.slot, 0, kWidth, 0, 0, 0, false, [](int, int) { return 0.0f; });
    h.frame(*window);
    ASSERT_TRUE(h.prepared);
    EXPECT_FALSE(h.painter.shadeEffect());
    EXPECT_EQ(h.painter.bindingCount(), 3);
}

TEST(SpectrogramPainterRender, ToneFromTheColumnModelIsABrightRowAtItsFrequency)
{
    constexpr int kRate = 16000;
    constexpr int kWindow = 256; // 128 bins of 62.5 Hz
    FrequencyAnalyzer analyzer;
    ToneSource source(TestSupport::sine(1000.0, kRate, size_t(kRate * 2), 0.4));
    SpectrogramColumnModel model(analyzer);
    model.setSource(&source);
    model.configure(2, true);
    FreqViewRequestRecord request;
    request.columnCount = kWidth;
    request.windowLength = kWindow;
    request.framesPerColumn = 128;
    request.binCount = kWindow / 2;
    request.requestedColumns = FrameRange(0, kWidth);
    request.dataColumns = FrameRange(0, kWidth);
    request.colorMapTop = 0.0;
    request.colorMapRange = 100.0;
    request.updateLevel = FreqViewRequestRecord::kByRanges;
    model.step(request);

    displayType().useSpectrogramShadeEffect = false;
    SpectrogramPainter painter(true);
    int fullRecomputes = 0;
    painter.setFullRecomputeRequest([&] {
        ++fullRecomputes;
        model.requestFullRecompute();
    });
    auto window = showWindow(kWidth, kBins);
    std::vector<float> column;
    window->onSync = [&](RhiRenderContext& ctx) {
        SpectrogramResultSlot& slot = model.exchange().acquireForDisplay();
        if (const float* data = slot.column(100))
            column.assign(data, data + slot.rowsPerColumn());
        painter.onResize(kWidth, kBins, 1.0);
        painter.prepare(slot, ctx);
        model.exchange().consumeDisplay();
    };
    const QImage image = window->grab();
    displayType().useSpectrogramShadeEffect = true;
    saveGrab(image, "spectrogram-tone");
    EXPECT_EQ(fullRecomputes, 0);
    ASSERT_EQ(column.size(), size_t(kBins));
    // 1000 Hz is bin 16, whose texel centre lies 16.5 rows above the bottom.
    EXPECT_EQ(std::max_element(column.begin(), column.end()) - column.begin(), 16);
    const int row = kBins - 1 - 16;
    for (int x : { 20, 100, 180 }) {
        EXPECT_TRUE(near(image.pixelColor(x, row), colorMapEntry(column[16]), 24))
            << "x " << x << ": " << image.pixelColor(x, row).name().toStdString() << " vs "
            << colorMapEntry(column[16]).name().toStdString();
        EXPECT_TRUE(near(image.pixelColor(x, 40), colorMapEntry(column[size_t(kBins - 1 - 40)]), 24)) << "x " << x;
    }
}
