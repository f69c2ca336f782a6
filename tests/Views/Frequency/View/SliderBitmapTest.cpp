// The frequency views' slider bitmap: the window's note-slider source paints into the view's
// backing image through the view's drawing context, cleared to transparent each time, and the
// spectrogram hands it the time range it shows.
#include "View/FrequencySessionDouble.h"

#include "Audio/Devices/DeviceContext.h"
#include "Settings/Colors/ColorTable.h"
#include "Views/Frequency/Painters/NoteSliderSource.h"
#include "Views/Frequency/View/FrequencyViewSpectrogram.h"
#include "Views/Frequency/View/FrequencyViewSpectrum.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 100;

// The window's drawing context as far as the views use it: the painter they hand it.
class ContextDouble : public DeviceContext {
public:
    using DeviceContext::DeviceContext;
    // Keeps the latest painter, null included, so a test can tell whether the view took it back
    // after painting.
    void setPainter(QPainter* newPainter) override { painter = newPainter; }
    QPainter* painter = nullptr;
};

// Stands in for the window's slider source: it notes who asked and what it was handed, and paints
// one red strip, so the tests can follow a paint from the view to the bitmap.
class SourceDouble : public NoteSliderSource {
public:
    bool showsSliders(const FrequencyViewRenderer& view) override
    {
        asked = &view;
        return shown;
    }
    void setDisplayRange(double from, double to, const FrameRange& frames) override
    {
        range = { from, to };
        rangeFrames = frames;
    }
    void paintSliders(const FrequencyViewRenderer&, DeviceContext& dc,
        std::vector<HandleOverlayPainter::Slider>& out) override
    {
        context = &dc;
        // Copied during the call, because the view keeps using the same context and its values can
        // differ by the time a test looks.
        geometry = { dc.width, dc.height, dc.vertical, dc.reversed };
        // The cast is to a reference, so a context that the session double did not make throws
        // instead of giving null.
        QPainter* painter = dynamic_cast<ContextDouble&>(dc).painter;
        ASSERT_NE(painter, nullptr);
        penColor = painter->pen().color();
        painter->fillRect(strip, Qt::red);
        // Two sliders, the first without pieces and the second with one, so a test can see that
        // the list reaches the view with its order and its empty entry intact.
        out.assign(2, {});
        out[1].pieces.push_back({ strip.topLeft(), strip });
    }

    struct Geometry {
        int width = 0;
        int height = 0;
        bool vertical = false;
        bool reversed = false;
        bool operator==(const Geometry&) const = default;
    };

    bool shown = true;
    // Covers columns 20 to 49 over the full height: pixel (30, 50) is inside, (100, 50) outside.
    QRect strip { 20, 0, 30, kHeight };
    const FrequencyViewRenderer* asked = nullptr;
    // Empty until a view hands over its time range, which tells "not called" from a range that
    // starts at 0.
    std::optional<std::pair<double, double>> range;
    FrameRange rangeFrames;
    QColor penColor;
    DeviceContext* context = nullptr;
    Geometry geometry;
};

class SliderSession : public FrequencySessionDouble {
public:
    NoteSliderSource* noteSliders() override { return withSource ? &source : nullptr; }
    std::unique_ptr<DeviceContext> makeDrawingContext(const LinLogConverter& axis) const override
    {
        ++contextsMade;
        return std::make_unique<ContextDouble>(axis);
    }
    SourceDouble source;
    bool withSource = true;
    // Mutable because the override that counts is const.
    mutable int contextsMade = 0;
};

class SliderBitmapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        session.setAxisPixels(kHeight);
        view.setGeometry(QRect(0, 0, kWidth, kHeight));
        spectrum.setGeometry(QRect(0, 0, kWidth, kHeight));
    }

    SliderSession session;
    FrequencyViewSpectrogram view { &session, nullptr, 1 };
    FrequencyViewSpectrum spectrum { &session, true, nullptr, 3 };
};

TEST_F(SliderBitmapTest, TheSourcePaintsIntoAClearedBitmapWithTheLabelColours)
{
    // Whatever an earlier frame left is cleared.
    const_cast<QImage&>(view.sliderBitmap()).fill(Qt::blue);
    // The blue fill must be gone afterwards: the clearing is what makes pixels outside the strip
    // transparent again.
    ASSERT_TRUE(view.paintSliderBitmap());
    EXPECT_EQ(session.source.asked, &view);
    const QImage& bitmap = view.sliderBitmap();
    ASSERT_EQ(bitmap.size(), QSize(kWidth, kHeight));
    EXPECT_EQ(bitmap.pixelColor(30, 50), QColor(Qt::red));
    EXPECT_EQ(bitmap.pixelColor(100, 50).alpha(), 0) << "transparent where no slider is";
    // The view sets the pen before it calls the source, which can therefore draw its labels
    // without choosing a colour.
    EXPECT_EQ(session.source.penColor, ColorTable::getQColor(ColorTable::LabelText));
    ASSERT_EQ(view.sliderHandles().size(), 2u);
    EXPECT_EQ(view.sliderHandles()[1].pieces.size(), 1u);
}

TEST_F(SliderBitmapTest, TheSlidersPaintThroughTheViewsDrawingContextWithItsGeometry)
{
    using Geometry = SourceDouble::Geometry;
    ASSERT_TRUE(view.paintSliderBitmap());
    // The addresses are compared, not the contents: the source has to get the view's own context,
    // and that context has to refer to the session's axis itself.
    EXPECT_EQ(session.source.context, &view.drawingContext());
    EXPECT_EQ(&view.drawingContext().axis(), &session.frequencyAxis(0));
    EXPECT_EQ(session.source.geometry, (Geometry { kWidth, kHeight, true, false }));
    EXPECT_EQ(dynamic_cast<ContextDouble&>(view.drawingContext()).painter, nullptr)
        << "the painter is the context's only while the bitmap is painted";

    // A spectrum whose frequency runs across counts the slider axis from the bottom.
    session.axes[1].setInverted(false);
    spectrum.setGeometry(QRect(0, 0, kWidth, kHeight / 2));
    ASSERT_TRUE(spectrum.paintSliderBitmap());
    // Now 200 by 50, with the vertical flag off and the reversed flag on.
    EXPECT_EQ(session.source.geometry, (Geometry { kWidth, kHeight / 2, false, true }));

    // One context per view and axis: the spectrogram keeps its own until it shows the other axis.
    const int made = session.contextsMade;
    // Painting again must not make another context, so the count stays where it was.
    ASSERT_TRUE(view.paintSliderBitmap());
    EXPECT_EQ(session.contextsMade, made);
    view.setAxisIndex(1);
    EXPECT_EQ(&view.drawingContext().axis(), &session.frequencyAxis(1));
    // Counted after drawingContext() has been used, so the check holds whether the context is made
    // at the switch or at first use.
    EXPECT_EQ(session.contextsMade, made + 1);
}

TEST_F(SliderBitmapTest, WithoutSlidersNothingIsPaintedAndTheLastLayoutGoes)
{
    // Fills the slider handles first; otherwise the empty list below would prove nothing.
    ASSERT_TRUE(view.paintSliderBitmap());
    session.source.shown = false;
    EXPECT_FALSE(view.paintSliderBitmap());
    EXPECT_TRUE(view.sliderHandles().empty());
    // A session without any source has to be handled too, not just a source that shows nothing.
    session.withSource = false;
    EXPECT_FALSE(view.paintSliderBitmap());
}

TEST_F(SliderBitmapTest, TheSpectrogramHandsOnTheTimeRangeItShows)
{
    // At 16000 frames a second, frames 8000 to 24000 are 0.5 s to 1.5 s; the source gets the range
    // in both units.
    view.frameRangeShown(FrameRange(8000, 24000));
    ASSERT_TRUE(view.paintSliderBitmap());
    ASSERT_TRUE(session.source.range.has_value());
    EXPECT_DOUBLE_EQ(session.source.range->first, 0.5);
    EXPECT_DOUBLE_EQ(session.source.range->second, 1.5);
    EXPECT_EQ(session.source.rangeFrames, FrameRange(8000, 24000));

    // A spectrum shows no time range.
    session.source.range.reset();
    ASSERT_TRUE(spectrum.paintSliderBitmap());
    // Shows that the spectrum did reach the source, so the missing range is not due to a paint
    // that never happened.
    EXPECT_EQ(session.source.asked, &spectrum);
    EXPECT_FALSE(session.source.range.has_value());
}

}
