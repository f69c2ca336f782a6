// The frequency views' slider bitmap: the window's note-slider source paints into the view's
// backing image, cleared to transparent each time, and the spectrogram hands it the time range
// it shows.
#include "View/FrequencySessionDouble.h"

#include "Settings/Colors/ColorTable.h"
#include "Views/Frequency/Painters/NoteSliderSource.h"
#include "Views/Frequency/View/FrequencyViewSpectrogram.h"
#include "Views/Frequency/View/FrequencyViewSpectrum.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 100;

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
    void paintSliders(const FrequencyViewRenderer&, QPainter& painter,
        std::vector<HandleOverlayPainter::Slider>& out) override
    {
        penColor = painter.pen().color();
        painter.fillRect(strip, Qt::red);
        out.assign(2, {});
        out[1].pieces.push_back({ strip.topLeft(), strip });
    }

    bool shown = true;
    QRect strip { 20, 0, 30, kHeight };
    const FrequencyViewRenderer* asked = nullptr;
    std::optional<std::pair<double, double>> range;
    FrameRange rangeFrames;
    QColor penColor;
};

class SliderSession : public FrequencySessionDouble {
public:
    NoteSliderSource* noteSliders() override { return withSource ? &source : nullptr; }
    SourceDouble source;
    bool withSource = true;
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
    ASSERT_TRUE(view.paintSliderBitmap());
    EXPECT_EQ(session.source.asked, &view);
    const QImage& bitmap = view.sliderBitmap();
    ASSERT_EQ(bitmap.size(), QSize(kWidth, kHeight));
    EXPECT_EQ(bitmap.pixelColor(30, 50), QColor(Qt::red));
    EXPECT_EQ(bitmap.pixelColor(100, 50).alpha(), 0) << "transparent where no slider is";
    EXPECT_EQ(session.source.penColor, ColorTable::getQColor(ColorTable::LabelText));
    ASSERT_EQ(view.sliderHandles().size(), 2u);
    EXPECT_EQ(view.sliderHandles()[1].pieces.size(), 1u);
}

TEST_F(SliderBitmapTest, WithoutSlidersNothingIsPaintedAndTheLastLayoutGoes)
{
    ASSERT_TRUE(view.paintSliderBitmap());
    session.source.shown = false;
    EXPECT_FALSE(view.paintSliderBitmap());
    EXPECT_TRUE(view.sliderHandles().empty());
    session.withSource = false;
    EXPECT_FALSE(view.paintSliderBitmap());
}

TEST_F(SliderBitmapTest, TheSpectrogramHandsOnTheTimeRangeItShows)
{
    view.frameRangeShown(FrameRange(8000, 24000));
    ASSERT_TRUE(view.paintSliderBitmap());
    ASSERT_TRUE(session.source.range.has_value());
    EXPECT_DOUBLE_EQ(session.source.range->first, 0.5);
    EXPECT_DOUBLE_EQ(session.source.range->second, 1.5);
    EXPECT_EQ(session.source.rangeFrames, FrameRange(8000, 24000));

    // A spectrum shows no time range.
    session.source.range.reset();
    ASSERT_TRUE(spectrum.paintSliderBitmap());
    EXPECT_EQ(session.source.asked, &spectrum);
    EXPECT_FALSE(session.source.range.has_value());
}

}
