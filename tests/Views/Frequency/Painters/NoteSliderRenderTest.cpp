// The note sliders of the spectrogram painter through a real window on OpenGL and Vulkan: the
// bodies come from the view's slider bitmap, and a highlighted slider gets its knobs from the
// handle atlas only while the view's highlight is on. Grabs are saved under
// /tmp/rhi-<backend>-note-sliders-*.png.
#include "View/FrequencySessionDouble.h"

#include "Analysis/Display/LinLogConverter.h"
#include "Rhi/Base/RhiRenderContext.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Colors/ColorTable.h"
#include "Support/RhiTestWindow.h"
#include "Views/Frequency/Atlas/HandleAtlas.h"
#include "Views/Frequency/Painters/SpectrumGLPainter.h"
#include "Views/Frequency/Painters/SpectrumPainterSource.h"
#include "Views/Frequency/View/FreqViewGLPainter.h"
#include "Views/Frequency/View/GLPainterParent.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <string>

using namespace RhiTest;

namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 160;
constexpr int kCell = 15;

// A view that paints one filled strip per slider into its bitmap, in the slider's colour.
class SliderParent : public GLPainterParent {
public:
    struct Strip {
        QRect rect;
        QColor color;
        QPointF knob; // top-left of all three knobs' cells, one cell apart along x
    };

    bool paintSliderBitmap() override
    {
        ++paints;
        handles.clear();
        if (strips.empty())
            return false;
        bitmap.fill(Qt::transparent);
        QPainter painter(&bitmap);
        for (const Strip& strip : strips) {
            painter.fillRect(strip.rect, strip.color);
            HandleOverlayPainter::Slider slider;
            slider.pieces.push_back({ strip.rect.topLeft(), strip.rect });
            for (int k = 0; k < 3; ++k)
                slider.knobs[size_t(k)] = strip.knob + QPointF(k * kCell, 0);
            handles.push_back(slider);
        }
        return true;
    }
    void addCursorLines(LineSinkPen&, bool, double, double) override { }
    void layoutHighlightedSliders() override { }
    bool slidersHighlighted() override { return highlightOn; }
    const std::vector<int>& highlightedSliders() override { return highlighted; }
    void setFrameRangeShown(const FrameRange&) override { }
    void paintHandleAtlas() override
    {
        if (HandleAtlas::instance().cellSize() != kCell || HandleAtlas::instance().isNull())
            HandleAtlas::instance().paint(kCell, 1.0);
    }
    QRect viewRect() override { return QRect(0, 0, kWidth, kHeight); }
    bool filtersDrawn() override { return handlesDrawn; }
    const QImage& sliderBitmap() override { return bitmap; }
    const std::vector<HandleOverlayPainter::Slider>& sliderHandles() override { return handles; }

    QImage bitmap { kWidth, kHeight, QImage::Format_ARGB32_Premultiplied };
    std::vector<Strip> strips;
    std::vector<HandleOverlayPainter::Slider> handles;
    std::vector<int> highlighted;
    bool highlightOn = false;
    bool handlesDrawn = true;
    int paints = 0;
};

// A spectrum view's window without a spectrum.
class EmptySpectrumSource : public SpectrumPainterSource {
public:
    EmptySpectrumSource() { m_axis.setPixelSize(kWidth); }
    const SpectrumRecord* currentSpectrum() override { return nullptr; }
    const LinLogConverter& frequencyAxis() override { return m_axis; }
    double binsPerHz() override { return 0.1; }
    int analyzerBinCount() override { return 256; }
    double levelTop() override { return 0.0; }
    double levelRange() override { return 100.0; }

private:
    LinLogConverter m_axis { 1.0 };
};

class NoteSliderRender : public ::testing::Test {
protected:
    void SetUp() override
    {
        // No spectrogram: no background lines over the sliders.
        saved = displayType();
        displayType().displaySpectrogram = false;
        session.setAxisPixels(kHeight);
        painter = std::make_unique<FreqViewGLPainter>(parent, session, true);
        painter->resize(kWidth, kHeight, 1.0);
        window = showWindow(kWidth, kHeight);
    }
    void TearDown() override
    {
        window.reset();
        painter.reset();
        displayType() = saved;
    }
    static Options::AnalyzerDisplayType& displayType()
    {
        return Options::KalventGraphOptions::global().analyzerDisplayType();
    }
    QImage frame(const char* name) { return frame(*painter, name); }
    QImage frame(FreqViewGLPainterBase& drawn, const char* name)
    {
        window->onSync = [&drawn](RhiRenderContext& ctx) {
            drawn.initialize(ctx);
            drawn.renderOverlays(ctx);
        };
        const QImage image = window->grab();
        saveGrab(image, (std::string("note-sliders-") + name).c_str());
        return image;
    }
    // The centre of the third knob (the round one), whose fill is the sizer handle's colour.
    static QPoint roundKnobCentre(const SliderParent::Strip& strip)
    {
        return (strip.knob + QPointF(2 * kCell + kCell / 2, kCell / 2)).toPoint();
    }
    static bool knobAt(const QImage& image, const SliderParent::Strip& strip)
    {
        return near(
            image.pixelColor(roundKnobCentre(strip)), ColorTable::getQColor(ColorTable::SizerHandleFill), 12);
    }

    Options::AnalyzerDisplayType saved;
    FrequencySessionDouble session;
    SliderParent parent;
    std::unique_ptr<FreqViewGLPainter> painter;
    std::unique_ptr<RhiTestWindow> window;
};

const SliderParent::Strip kLeft { QRect(10, 0, 60, kHeight), QColor(220, 30, 30), QPointF(12, 40) };
const SliderParent::Strip kRight { QRect(120, 0, 60, kHeight), QColor(30, 30, 220), QPointF(122, 100) };

TEST_F(NoteSliderRender, KnobsOfTheHighlightedSlidersOnlyWhileTheHighlightIsOn)
{
    parent.strips = { kLeft, kRight };
    struct Case {
        const char* name;
        bool on;
        std::vector<int> highlighted;
        bool left;
        bool right;
    };
    const Case cases[] = {
        { "left", true, { 0 }, true, false },
        { "both", true, { 0, 1 }, true, true },
        { "timed-out", false, { 0, 1 }, false, false },
        { "none", true, {}, false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        parent.highlightOn = c.on;
        parent.highlighted = c.highlighted;
        const QImage image = frame(c.name);
        EXPECT_EQ(knobAt(image, kLeft), c.left);
        EXPECT_EQ(knobAt(image, kRight), c.right);
        // The bodies are drawn either way, from the bitmap.
        EXPECT_TRUE(near(image.pixelColor(40, 10), kLeft.color, 12))
            << image.pixelColor(40, 10).name().toStdString();
        EXPECT_TRUE(near(image.pixelColor(150, 150), kRight.color, 12));
        EXPECT_TRUE(near(image.pixelColor(95, 80), background(), 12)) << "transparent between the sliders";
    }
}

TEST_F(NoteSliderRender, ABitmapPaintedAgainReplacesTheBodiesAndNoSlidersLeaveNone)
{
    parent.strips = { kLeft };
    const QImage first = frame("before");
    ASSERT_TRUE(near(first.pixelColor(40, 80), kLeft.color, 12));

    // The next frame's bitmap holds the slider elsewhere: the texture takes it although its size
    // is the same.
    parent.strips = { kRight };
    const QImage moved = frame("moved");
    EXPECT_TRUE(near(moved.pixelColor(150, 80), kRight.color, 12));
    EXPECT_TRUE(near(moved.pixelColor(40, 80), background(), 12))
        << moved.pixelColor(40, 80).name().toStdString();

    // A view that paints no sliders draws no stale bodies, nor knobs.
    parent.strips.clear();
    parent.highlightOn = true;
    parent.highlighted = { 0 };
    const QImage gone = frame("gone");
    EXPECT_TRUE(near(gone.pixelColor(150, 80), background(), 12));
    EXPECT_FALSE(knobAt(gone, kRight));
}

TEST_F(NoteSliderRender, TheSpectrumDrawsTheBodiesAndTheKnobsOnlyWithItsHandles)
{
    const bool tempered = Options::KalventGraphOptions::global().drawTempered;
    Options::KalventGraphOptions::global().drawTempered = false;
    EmptySpectrumSource source;
    SpectrumGLPainter spectrum(parent, source, false, 0);
    spectrum.resize(kWidth, kHeight, 1.0);
    spectrum.updateColors();
    parent.strips = { kLeft };
    parent.highlightOn = true;
    parent.highlighted = { 0 };

    const QImage withHandles = frame(spectrum, "spectrum");
    EXPECT_TRUE(near(withHandles.pixelColor(40, 10), kLeft.color, 12));
    EXPECT_TRUE(knobAt(withHandles, kLeft));

    // The spectrum shows knobs only while it draws its filters' handles.
    parent.handlesDrawn = false;
    const QImage without = frame(spectrum, "spectrum-no-handles");
    EXPECT_TRUE(near(without.pixelColor(40, 10), kLeft.color, 12));
    EXPECT_FALSE(knobAt(without, kLeft));
    window->onSync = nullptr;
    Options::KalventGraphOptions::global().drawTempered = tempered;
}

}
