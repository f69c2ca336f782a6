#include "Guides/Sliders/Geometry/SliderMetrics.h"
#include "SliderTestSupport.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using SliderTests::Axis;
using SliderTests::RecordingContext;

namespace {

// One pinned slider across the whole 400 x 300 view, with overtones close together.
struct Fixture {
    Fixture()
        : axis(true, 300)
        , dc(axis.converter, 400, 300)
    {
        SliderMetrics::instance().recomputeScaledSizes(1.0);
        data.setNumSliders(1, false);
    }
    Axis axis;
    RecordingContext dc;
    SliderData data;
};

} // namespace

TEST(SliderDrawing, NothingWhenSlidersAreHidden)
{
    Fixture f;
    f.data.options.showSliders = false;
    f.data.draw(f.dc, false);
    f.data.drawBoundaries(f.dc);
    EXPECT_TRUE(f.dc.labels.empty());
    EXPECT_TRUE(f.dc.segments.empty());
    EXPECT_EQ(f.dc.sizerCount, 0);
    EXPECT_TRUE(f.data.sliders[0].topHandleRect[0].isNull());
}

TEST(SliderDrawing, OverlappingLabelsStackSideBySideAndFallBack)
{
    Fixture f;
    // Overtones of 1000 Hz lie a few pixels apart near the top of the log axis.
    f.data.sliders[0].frequency = 1000.0f;
    f.data.sliders[0].setNumOvertones(3);
    f.dc.labelSize = QSize(100, 60);
    f.data.draw(f.dc, false);
    ASSERT_EQ(f.dc.labels.size(), 4u);
    const int bandStart = SliderMetrics::labelInset;
    EXPECT_EQ(f.dc.labels[0].rect.left(), bandStart);
    EXPECT_EQ(f.dc.labels[1].rect.left(), f.dc.labels[0].rect.right() + 2);
    EXPECT_EQ(f.dc.labels[2].rect.left(), f.dc.labels[1].rect.right() + 2);
    // A fourth would pass the band's end (400 - inset): it starts at the band start again.
    EXPECT_EQ(f.dc.labels[3].rect.left(), bandStart);
    // Each line is drawn around its label.
    EXPECT_EQ(f.dc.segments.size(), 8u);
    const Line& fundamental = f.data.sliders[0].overtoneLines[0];
    EXPECT_EQ(fundamental.labelRect[0], f.dc.labels[0].rect);
}

TEST(SliderDrawing, BoundariesOnlyBetweenSlidersAndInsideTheView)
{
    Fixture whole;
    whole.data.draw(whole.dc, false);
    whole.data.drawBoundaries(whole.dc);
    EXPECT_TRUE(whole.dc.boundaries.empty());
    EXPECT_EQ(whole.dc.sizerCount, 1);

    Fixture two;
    two.data.setNumSliders(2, false);
    two.data.drawBoundaries(two.dc);
    ASSERT_EQ(two.dc.boundaries.size(), 1u);
    EXPECT_DOUBLE_EQ(two.dc.boundaries[0], 0.5);
}

TEST(SliderDrawing, TopHandleFollowsADraggedOvertoneLimit)
{
    Fixture f;
    f.data.sliders[0].setNumOvertones(1);
    f.data.draw(f.dc, false);
    f.data.setHovered(&f.data.sliders[0], 0);
    f.data.limitDragFrequency = 1500.0f;
    f.data.drawBoundaries(f.dc);
    ASSERT_EQ(f.dc.handleValues.size(), 2u);
    EXPECT_DOUBLE_EQ(f.dc.handleValues[0], 1500.0);
    EXPECT_DOUBLE_EQ(f.dc.handleValues[1], 220.0);
}

TEST(SliderDrawing, LinesWithoutLabelTextAreNotDrawn)
{
    Fixture f;
    f.data.options.labelsOn = false;
    f.data.sliders[0].setNumOvertones(2);
    f.data.draw(f.dc, false);
    EXPECT_TRUE(f.dc.labels.empty());
    EXPECT_TRUE(f.dc.segments.empty());
}

TEST(SliderDrawing, FocusedLabelIsDrawnLastWithEmphasis)
{
    Fixture f;
    f.data.sliders[0].setNumOvertones(2);
    f.data.draw(f.dc, false);
    f.data.setFocus(SliderHarmonicRef(0, &f.data.sliders[0], 1));
    f.dc.labels.clear();
    f.data.drawLabelsAgain(f.dc, false);
    ASSERT_EQ(f.dc.labels.size(), 3u);
    EXPECT_TRUE(f.dc.labels.back().emphasis);
    EXPECT_EQ(f.data.sliders[0].focusedLabelHarmonic, 1);
}

TEST(SliderDrawing, TimelineBarsAtTheFundamentalAndTopOvertone)
{
    SliderData data;
    SliderTests::placeNotes(data, { { 1.0f, 3.0f, 100.0f }, { 5.0f, 5.0f, 300.0f } });
    data.sliders[0].setNumOvertones(1);
    QImage image(100, 100, QImage::Format_ARGB32);
    image.fill(Qt::black);
    SliderData::NoteBoxMapping mapping;
    mapping.timeToPixel = [](double seconds) { return seconds * 10.0; };
    mapping.frequencyToPixel = [](double hz) { return 100.0 - hz / 5.0; };
    {
        QPainter painter(&image);
        data.drawNoteBoxes(painter, mapping, true);
    }
    auto lit = [&](int x, int y) { return qRed(image.pixel(x, y)) > 200; };
    EXPECT_TRUE(lit(20, 80)); // fundamental: 100 Hz, 1..3 s
    EXPECT_TRUE(lit(20, 60)); // top overtone: 200 Hz
    EXPECT_FALSE(lit(20, 70));
    EXPECT_FALSE(lit(40, 80));
    EXPECT_FALSE(lit(5, 80));

    image.fill(Qt::black);
    data.setNoteSliderMode(false);
    {
        QPainter painter(&image);
        data.drawNoteBoxes(painter, mapping, true);
    }
    EXPECT_FALSE(lit(20, 80));
}
