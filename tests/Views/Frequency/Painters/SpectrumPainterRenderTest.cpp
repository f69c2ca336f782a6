// The spectrum painter through a real window on OpenGL and Vulkan; grabs are
// saved under /tmp/rhi-<backend>-spectrum-*.png.
#include "Views/Frequency/Painters/SpectrumGLPainter.h"

#include "Analysis/Display/LinLogConverter.h"
#include "Rhi/Base/RhiRenderContext.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Colors/ColorTable.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Support/RhiTestWindow.h"
#include "Views/Frequency/Painters/SpectrumPainterSource.h"
#include "Views/Frequency/Spectrum/SpectrumRecord.h"
#include "Views/Frequency/View/GLPainterParent.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace RhiTest;

namespace {
// The scene's numbers depend on each other: 1600 Hz times 0.08 bins per Hz gives the 128 bins, and
// 1600 Hz over 200 pixels gives 8 Hz per column. Changing one moves the peaks and labels expected
// below.
constexpr int kWidth = 200;
constexpr int kHeight = 120;
constexpr int kBins = 128;
constexpr double kBinsPerHz = 0.08; // 12.5 Hz per bin

// The options are process-wide, so a write through this reference outlives the test that makes it
// unless SpectrumHarness puts its saved copy back.
Options::AnalyzerDisplayType& displayType()
{
    return Options::KalventGraphOptions::global().analyzerDisplayType();
}

// Gives the painter a fixed view rectangle without sliders and keeps what it hands back: the
// harmonic labels and the last cursor frequency. The empty list and bitmap are members because
// their getters return references.
class ParentDouble : public GLPainterParent {
public:
    bool paintSliderBitmap() override { return false; }
    void addCursorLines(LineSinkPen&, bool, double frequency, double) override { cursorFrequency = frequency; }
    void layoutHighlightedSliders() override { }
    bool slidersHighlighted() override { return false; }
    const std::vector<int>& highlightedSliders() override { return m_none; }
    void setFrameRangeShown(const FrameRange&) override { }
    void paintHandleAtlas() override { }
    QRect viewRect() override { return QRect(0, 0, kWidth, kHeight); }
    const QImage& sliderBitmap() override { return m_bitmap; }
    void placeHarmonicLabel(int index, QPoint position, bool) override { labels.emplace_back(index, position); }
    double cursorFrequency = -1.0;
    std::vector<std::pair<int, QPoint>> labels;

private:
    std::vector<int> m_none;
    QImage m_bitmap;
};

// Serves one hand-made spectrum. currentSpectrum hands out the address of the public record, so a
// test can rewrite the values between two frames.
class SourceDouble : public SpectrumPainterSource {
public:
    SourceDouble()
        : m_axis(1.0)
    {
        m_axis.setScaleMode(LinLogConverter::kLinear, false);
        m_axis.setPixelSize(kWidth);
        m_axis.setRange(false, 0.0, 1600.0);
        // The floor of -110 dB lies just above the bottom of the -120 dB axis, so the curve stays
        // inside the grab between the peaks.
        record.buffer.values.assign(kBins, -110.0f);
        record.buffer.values[32] = -10.0f; // 400 Hz
        // Bin 64 over 0.08 is 800 Hz, the second harmonic, put below even the floor so that it
        // must go unlabelled. Bin 96 is 1200 Hz, the third.
        record.buffer.values[64] = -120.0f;
        record.buffer.values[96] = -50.0f;
        record.fundamental = 400.0;
    }
    const SpectrumRecord* currentSpectrum() override { return &record; }
    const LinLogConverter& frequencyAxis() override { return m_axis; }
    double binsPerHz() override { return kBinsPerHz; }
    int analyzerBinCount() override { return kBins; }
    double levelTop() override { return 0.0; }
    double levelRange() override { return 100.0; }
    bool filtersActive() override { return filtering; }

    SpectrumRecord record;
    bool filtering = false;

private:
    LinLogConverter m_axis;
};

// Member order matters: the painter takes references to parent and source, so they come first.
// Destruction runs in reverse and takes down the window before the painter that its callback uses.
struct SpectrumHarness {
    SpectrumHarness()
    {
        // A copy of the whole struct, so a test may change any of its fields and the destructor
        // undoes it.
        saved = displayType();
        Options::KalventGraphOptions::global().drawTempered = false;
    }
    ~SpectrumHarness()
    {
        displayType() = saved;
        Options::KalventGraphOptions::global().drawTempered = true;
    }
    // Installs the drawing callback before the grab, since the painter needs the render context
    // that the callback receives. Repeated calls reuse the same painter and window and draw the
    // source's current record.
    QImage frame(int spectrumType)
    {
        displayType().spectrumType2 = spectrumType;
        painter.updateColors();
        window->onSync = [this](RhiRenderContext& ctx) {
            painter.resize(kWidth, kHeight, 1.0);
            // Without this a further sync would append the same labels again and break the count
            // that the first test checks.
            parent.labels.clear();
            painter.renderOverlays(ctx);
        };
        return window->grab();
    }
    Options::AnalyzerDisplayType saved;
    ParentDouble parent;
    SourceDouble source;
    SpectrumGLPainter painter { parent, source, false, 0 };
    std::unique_ptr<RhiTestWindow> window = showWindow(kWidth, kHeight);
};

// Follows the linear axis of SourceDouble: 400 / 1600 * 200 = column 50.
int columnOf(double frequency)
{
    return int(std::lround(frequency / 1600.0 * kWidth));
}
}

TEST(SpectrumPainterRender, CurvePeaksAtItsLevelAndHarmonicsAreLabelled)
{
    SpectrumHarness h;
    const QImage image = h.frame(0);
    saveGrab(image, "spectrum-curve");
    EXPECT_TRUE(h.painter.drawsCurve());
    EXPECT_FALSE(h.painter.drawsFill());
    EXPECT_EQ(h.painter.levelTopDb(), 0.0);
    EXPECT_EQ(h.painter.levelBottomDb(), -120.0) << "top minus the range minus the extra range";
    // -10 dB on a 0 to -120 dB axis: 1/12 of the height below the top.
    const int peakRow = int(std::lround(kHeight / 12.0));
    const QColor curve = ColorTable::getQColor(ColorTable::SpectrumLine);
    // The scan runs downwards, so the first match is the upper edge of the peak. With no match
    // best stays -1, which is 11 rows from the expected row 10 and fails the check below.
    int best = -1;
    for (int y = 0; y < kHeight; ++y)
        if (near(image.pixelColor(columnOf(400.0), y), curve, 40)) {
            best = y;
            break;
        }
    EXPECT_NEAR(best, peakRow, 3);
    // 200 Hz is bin 16 on the -110 dB floor, drawn at row 110. Row 115 is just beneath the curve,
    // where a fill would show.
    EXPECT_TRUE(near(image.pixelColor(columnOf(200.0), kHeight - 5), background(), 8)) << "no fill";

    // 400 Hz is labelled, 800 Hz (below -100 dB) is not, 1200 Hz is; 1600 Hz is the last bin.
    ASSERT_EQ(h.parent.labels.size(), 2u);
    // Index i stands for harmonic i + 1, so 1200 Hz keeps index 2 although 800 Hz was skipped.
    EXPECT_EQ(h.parent.labels[0].first, 0);
    EXPECT_EQ(h.parent.labels[1].first, 2);
    EXPECT_NEAR(h.parent.labels[0].second.x(), columnOf(400.0), 1);
    EXPECT_NEAR(h.parent.labels[0].second.y(), peakRow, 2);
}

TEST(SpectrumPainterRender, DisplayTypesChooseFillAndCurve)
{
    SpectrumHarness h;
    // A flat spectrum at -40 dB: the curve lies 40 rows below the top, the fill beneath it.
    h.source.record.buffer.values.assign(kBins, -40.0f);
    // 120 / 3 is row 40, and six rows more keep the sample clear of the line itself.
    const int below = int(std::lround(kHeight / 3.0)) + 6;
    const QImage curveOnly = h.frame(0);
    EXPECT_TRUE(near(curveOnly.pixelColor(columnOf(200.0), below), background(), 4)) << "no fill for type 0";
    struct Case {
        int type;
        bool fill, curve;
    };
    // One harness runs through the types, so the painter also has to switch fill and curve between
    // frames.
    for (const Case& c : { Case { 1, true, false }, Case { 2, true, true }, Case { 3, true, false },
             Case { 4, true, true } }) {
        const QImage image = h.frame(c.type);
        EXPECT_EQ(h.painter.drawsFill(), c.fill) << "type " << c.type;
        EXPECT_EQ(h.painter.drawsCurve(), c.curve) << "type " << c.type;
        EXPECT_FALSE(near(image.pixelColor(columnOf(200.0), below), background(), 4))
            << "filled beneath the curve, type " << c.type;
        if (c.type == 2)
            saveGrab(image, "spectrum-fill");
    }
}

TEST(SpectrumPainterRender, NormalizedSpectrumHasZeroAtTheTop)
{
    SpectrumHarness h;
    // The harness has already saved the display type, so this flag is reverted when the test ends.
    displayType().normalizeSpectrum = true;
    h.frame(0);
    EXPECT_EQ(h.painter.levelTopDb(), 0.0);
    // The plain scale adds an extra range below its 100 dB; here the bottom is exactly the
    // option's range below zero.
    EXPECT_EQ(h.painter.levelBottomDb(), -Options::KalventGraphOptions::global().analyzerData.normalizedSpectrumRange);
}

TEST(SpectrumPainterRender, UnfilteredSpectrumOnlyWhileFiltersAreActive)
{
    SpectrumHarness h;
    // Filled before both frames, so the filter flag is the one thing that differs between them.
    h.source.record.secondSpectrum.assign(kBins, -30.0f);
    h.frame(0);
    EXPECT_FALSE(h.painter.secondCurveSink().hasContent());
    h.source.filtering = true;
    h.frame(0);
    EXPECT_TRUE(h.painter.secondCurveSink().hasContent());
}
