/*
 * Draws slider data into a recording context, then compares the lists it kept (labels, segments,
 * boundaries, handle values) and the rectangles left in the sliders with expected values. The draw
 * call handles lines and labels, and drawBoundaries handles the separators, sizers and handles.
 * The timeline test paints into a real image instead and probes single pixels. The last two tests
 * load extreme positions from text and watch which sliders are measured again after a change.
 * Pixel results depend on the shared metrics, so tests that rely on them fix the scale first.
 */
#include "Guides/Sliders/Geometry/SliderMetrics.h"
#include "SliderTestSupport.h"

#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

using SliderTests::Axis;
using SliderTests::RecordingContext;

namespace {

// One pinned slider across the whole 400 x 300 view, with overtones close together.
struct Fixture {
    // The context takes the axis's converter, so axis must stay declared before dc: members are
    // initialised in declaration order, whatever the order of this list.
    Fixture()
        : axis(true, 300)
        , dc(axis.converter, 400, 300)
    {
        // The metrics are static and outlive a test. Computing them at scale 1 keeps a scale left
        // by another test out of the expected pixels.
        SliderMetrics::compute(1.0);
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
    // A null rectangle means that no handle was placed.
    EXPECT_TRUE(f.data.sliders[0].topHandleRect[0].isNull());
}

TEST(SliderDrawing, OverlappingLabelsStackSideBySideAndFallBack)
{
    Fixture f;
    // Overtones of 1000 Hz lie a few pixels apart near the top of the log axis.
    f.data.sliders[0].frequency = 1000.0f;
    f.data.sliders[0].setNumOvertones(3);
    // Labels this large must overlap on neighbouring lines, which forces the side-by-side placing.
    // With rectangles 100 wide, three fit in the 400 pixel view, starting 101 pixels apart.
    f.dc.labelSize = QSize(100, 60);
    f.data.draw(f.dc, false);
    ASSERT_EQ(f.dc.labels.size(), 4u);
    const int bandStart = SliderMetrics::labelInset;
    EXPECT_EQ(f.dc.labels[0].rect.left(), bandStart);
    // QRect::right() is left + width - 1, so adding 2 leaves one free pixel column between two
    // labels.
    EXPECT_EQ(f.dc.labels[1].rect.left(), f.dc.labels[0].rect.right() + 2);
    EXPECT_EQ(f.dc.labels[2].rect.left(), f.dc.labels[1].rect.right() + 2);
    // A fourth would pass the band's end (400 - inset): it starts at the band start again.
    EXPECT_EQ(f.dc.labels[3].rect.left(), bandStart);
    // Each line is drawn around its label.
    EXPECT_EQ(f.dc.segments.size(), 8u);
    // The line keeps its label's rectangle too, with one slot per orientation; slot 0 belongs to
    // the axis used here. The eight segments above are two for each of the four lines, one on
    // either side of the label.
    const Line& fundamental = f.data.sliders[0].overtoneLines[0];
    EXPECT_EQ(fundamental.labelRect[0], f.dc.labels[0].rect);
}

TEST(SliderDrawing, BoundariesOnlyBetweenSlidersAndInsideTheView)
{
    Fixture whole;
    whole.data.draw(whole.dc, false);
    // A single slider has edges only at 0 and 1, the ends of the view, so there is no boundary to
    // draw, yet it still gets its sizer.
    whole.data.drawBoundaries(whole.dc);
    EXPECT_TRUE(whole.dc.boundaries.empty());
    EXPECT_EQ(whole.dc.sizerCount, 1);

    Fixture two;
    two.data.setNumSliders(2, false);
    // No draw call comes first here, so a boundary does not depend on lines having been placed.
    // Its position is a fraction of the view: two equal columns meet at 0.5.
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
    // The default fundamental is 220 Hz, so the one overtone lies at 440 Hz. During a limit drag
    // the top handle shows the dragged 1500 Hz instead, while the bottom handle stays at the
    // fundamental.
    f.data.limitDragFrequency = 1500.0f;
    f.data.drawBoundaries(f.dc);
    ASSERT_EQ(f.dc.handleValues.size(), 2u);
    EXPECT_DOUBLE_EQ(f.dc.handleValues[0], 1500.0);
    EXPECT_DOUBLE_EQ(f.dc.handleValues[1], 220.0);
}

TEST(SliderDrawing, LinesWithoutLabelTextAreNotDrawn)
{
    Fixture f;
    // The slider still has three lines, the fundamental and two overtones, but without label text
    // neither their labels nor their segments reach the context.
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
    // Drops the labels of the first pass, so that the count of three and back() describe the
    // repeated pass alone. Being last puts the focused label on top where labels overlap.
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
    // Ten pixels per second, and one pixel per 5 Hz counted up from the bottom: 1..3 s becomes x
    // 10..30, 100 Hz becomes y 80, and the overtone at 200 Hz becomes y 60.
    mapping.timeToPixel = [](double seconds) { return seconds * 10.0; };
    mapping.frequencyToPixel = [](double hz) { return 100.0 - hz / 5.0; };
    {
        // The block ends the painter before the image is read or filled again.
        QPainter painter(&image);
        data.drawNoteBoxes(painter, mapping, true);
    }
    // Captures the image by reference, so the same lambda also reads the second drawing further
    // down.
    auto lit = [&](int x, int y) { return qRed(image.pixel(x, y)) > 200; };
    EXPECT_TRUE(lit(20, 80)); // fundamental: 100 Hz, 1..3 s
    EXPECT_TRUE(lit(20, 60)); // top overtone: 200 Hz
    // Halfway between the two bars: the area between fundamental and top overtone stays unpainted.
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

// Begins and ends far outside the view, from a file or from a deep zoom, are drawn at the edge of
// the pixel range: no coordinate runs past it, and nothing overflows on the way.
TEST(SliderDrawing, FarOutBeginsAndEndsDrawWithinThePixelRange)
{
    SliderMetrics::compute(1.0);
    // kept is the number of sliders left after loading. The range of 1e-9 is the deep zoom: an end
    // at 7 lies 7e9 view widths away, about 2.8e12 pixels in a 400 pixel view, far past a 32-bit
    // int. At -1e15 a double still resolves steps of 0.125, but a float would lose the width of 1.
    const struct {
        const char* notes;
        double from;
        double to;
        size_t kept;
    } cases[] = {
        { R"(<Note f="220" o="3" b="0" e="3e38"/>)", 0.0, 10.0, 1 },
        { R"(<Note f="220" b="1e30" e="3e38"/>)", 0.0, 10.0, 0 }, // both at the farthest: empty
        { R"(<Note f="220" u="2" b="9999999" e="1e12"/><Note f="330" b="-5" e="2"/>)", 0.0, 10.0, 2 },
        { R"(<Note f="220" o="2" b="0.5" e="7"/><Note f="440" b="8" e="9"/>)", 0.0, 1e-9, 2 },
        { R"(<Note f="220" b="0.5" e="7"/>)", -1e15, -1e15 + 1.0, 1 },
        { R"(<Note f="3e38" o="999" u="999" b="1" e="2"/>)", 0.0, 10.0, 1 },
    };
    // Positions are held to kPixelLimit, but rectangles are laid out around a position and may
    // reach somewhat further, hence the margin.
    constexpr int far = DeviceContext::kPixelLimit + 1000;
    const auto inRange = [](const QRect& rect) {
        return rect.isNull()
            || (std::abs(rect.left()) <= far && std::abs(rect.right()) <= far && std::abs(rect.top()) <= far
                && std::abs(rect.bottom()) <= far);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notes);
        // Release version 7 makes the reader use the short attribute names of the notes above.
        const std::string text = std::string(R"(<TonalrixSurveyor releaseVersion="7"><SliderData temporal="true">)")
            + "<Notes>" + c.notes + "</Notes></SliderData></TonalrixSurveyor>";
        SliderData data;
        ASSERT_TRUE(data.loadFromText(text.c_str()));
        ASSERT_EQ(data.sliders.size(), c.kept);
        for (const SliderLine& slider : data.sliders) {
            EXPECT_LE(slider.end, SliderLine::kMaxPosition);
            EXPECT_LT(slider.begin, slider.end);
        }
        data.setDisplayRange(c.from, c.to, nullptr, true);
        for (const bool vertical : { true, false }) {
            Axis axis(vertical, 300);
            RecordingContext dc(axis.converter, 400, 300);
            // The horizontal pass also reverses the slider axis, so mirrored positions go through
            // the same range checks.
            dc.reversed = !vertical;
            data.draw(dc, false);
            data.drawBoundaries(dc);
            // The hits are not compared with anything; the calls only run the hit arithmetic on
            // extreme positions.
            for (const QPoint point : { QPoint(0, 0), QPoint(200, 150), QPoint(399, 299) })
                data.hitTest(point, dc);
            for (const auto& label : dc.labels)
                EXPECT_TRUE(inRange(label.rect)) << label.rect.left() << "," << label.rect.top();
            for (const SliderLine& slider : data.sliders) {
                const size_t ai = size_t(dc.axisIndex());
                EXPECT_TRUE(inRange(slider.sizerRect[ai]));
                EXPECT_TRUE(inRange(slider.topHandleRect[ai]));
                EXPECT_TRUE(inRange(slider.bottomHandleRect[ai]));
                EXPECT_LE(std::abs(slider.pixelStart), DeviceContext::kPixelLimit);
                EXPECT_LE(std::abs(slider.pixelEnd), DeviceContext::kPixelLimit);
            }
        }
    }
}

// Drawing elsewhere rebuilds and measures the sliders whose lines changed, and all of them when the
// view's frequency axis has changed since; the axis's report is consumed.
TEST(SliderDrawing, RebuildingDirtyLinesMeasuresAllOfThemAfterAnAxisChange)
{
    Fixture f;
    f.data.setNumSliders(2, false);
    // New sliders start dirty, so this call measures both and takes the axis's change report.
    f.data.rebuildDirtyLines(f.dc);
    for (const SliderLine& slider : f.data.sliders)
        EXPECT_EQ(slider.fullLabelSize, QSize(40, 10));
    EXPECT_FALSE(f.axis.converter.isChanged());

    // A different label size acts as a marker: a slider that shows it has been measured again.
    f.dc.labelSize = QSize(60, 12);
    f.data.sliders[1].setNumOvertones(2);
    f.data.rebuildDirtyLines(f.dc);
    EXPECT_EQ(f.data.sliders[0].fullLabelSize, QSize(40, 10)) << "unchanged, on an unchanged axis";
    EXPECT_EQ(f.data.sliders[1].fullLabelSize, QSize(60, 12));
    EXPECT_EQ(f.data.sliders[1].overtoneLines.size(), 3u);

    f.dc.labelSize = QSize(80, 14);
    // Neither slider is dirty now, so the new size can reach both only through the changed axis.
    f.axis.converter.setRange(false, 100.0, 1000.0);
    f.data.rebuildDirtyLines(f.dc);
    for (const SliderLine& slider : f.data.sliders)
        EXPECT_EQ(slider.fullLabelSize, QSize(80, 14));
    EXPECT_FALSE(f.axis.converter.isChanged());
}
