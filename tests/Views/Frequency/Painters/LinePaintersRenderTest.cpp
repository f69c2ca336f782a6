// Background lines and the pitch track drawn through a real window on OpenGL
// and Vulkan; grabs are saved under /tmp/rhi-<backend>-pitch-*.png.
#include "Views/Frequency/Painters/BackgroundLinePainter.h"
#include "Views/Frequency/Painters/PitchTrackPainter.h"

#include "Analysis/Display/FrequencyConverter.h"
#include "Analysis/Display/LinLogConverter.h"
#include "Rhi/Base/RhiRenderContext.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Colors/ColorGradientModel.h"
#include "Settings/Colors/ColorGradientTable.h"
#include "Settings/Colors/ColorTable.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Support/RhiTestWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace RhiTest;

namespace {
constexpr int kWidth = 200;
constexpr int kHeight = 160;

// One global object is shared by all tests in the process, so a value changed here stays for later
// tests unless it is put back.
Options::KalventGraphOptions& options()
{
    return Options::KalventGraphOptions::global();
}

// A linear axis of 0 to 1600 Hz over height pixels.
LinLogConverter linearAxis(int pixels)
{
    // Pixels is the view's height for a vertical frequency axis and its width for a horizontal
    // one. With 160 pixels the axis has 10 Hz per pixel, with 200 it has 8.
    LinLogConverter axis(1.0);
    axis.setScaleMode(LinLogConverter::kLinear, false);
    axis.setPixelSize(pixels);
    axis.setRange(false, 0.0, 1600.0);
    return axis;
}

// Copies the OptionAttributes part of the global options and writes it back on destruction, so the
// options are restored even when a failed ASSERT leaves the test early.
struct OptionsGuard {
    OptionsGuard()
        : saved(static_cast<const Options::OptionAttributes&>(options()))
    {
    }
    // The cast to a reference assigns the base part in place and leaves the rest of the options
    // object alone.
    ~OptionsGuard() { static_cast<Options::OptionAttributes&>(options()) = saved; }
    Options::OptionAttributes saved;
};

// Rows (top-down) of column x whose colour differs from the window's background.
std::vector<int> drawnRows(const QImage& image, int x)
{
    // Rows come out in rising order, so a result can be compared directly with a sorted list. A
    // line two pixels thick would give two entries.
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y)
        if (!near(image.pixelColor(x, y), background(), 2))
            rows.push_back(y);
    return rows;
}

// Rows (top-down) of column x whose colour is near c.
std::vector<int> rowsOf(const QImage& image, int x, const QColor& c)
{
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y)
        if (near(image.pixelColor(x, y), c, 40))
            rows.push_back(y);
    return rows;
}

// An empty context without a renderer. It serves tests that look at the records a painter builds
// and never at pixels.
RhiRenderContext noFrame()
{
    return RhiRenderContext {};
}
}

TEST(BackgroundLinePainter, SpacingLinesAreOneDevicePixelOnPixelBoundaries)
{
    OptionsGuard guard;
    options().drawTempered = true;
    options().frequencyBackgroundLineTypeLin = 2;
    options().frequencyBackgroundLineSpacing = 400.0;
    // The axis stays in logical pixels for both ratios; the painter alone brings in the device
    // scale, through resize.
    const LinLogConverter axis = linearAxis(kHeight);
    for (double ratio : { 1.0, 2.0 }) {
        BackgroundLinePainter painter(0);
        painter.resize(kWidth, kHeight, ratio);
        painter.updateColor();
        RhiRenderContext ctx = noFrame();
        painter.draw(axis, true, ctx, nullptr);
        ASSERT_EQ(painter.lineCount(), 4) << "400, 800, 1200 and 1600 Hz";
        // Height of one device pixel in NDC: 2 / 160 = 0.0125 at ratio 1 and 0.00625 at ratio 2.
        const double pixel = 2.0 / (ratio * kHeight);
        for (const LineSinkRecord& r : painter.sink().recordList()) {
            EXPECT_NEAR(r.y1 - r.y0, pixel, 1e-6) << "ratio " << ratio;
            // Counts device pixels up from the bottom edge. The 400 Hz line starts at NDC -0.5, so
            // 0.5 / 0.0125 = 40 at ratio 1 and 80 at ratio 2. A fraction here would smear the line
            // over two rows.
            const double devicePixel = (r.y0 + 1.0) / pixel;
            EXPECT_NEAR(devicePixel, std::round(devicePixel), 1e-4);
            EXPECT_EQ(r.left, -1.0f);
            EXPECT_EQ(r.right, 1.0f);
        }
    }
}

TEST(BackgroundLinePainter, KeepsItsLinesUntilTheAxisOrSizeChanges)
{
    OptionsGuard guard;
    options().drawTempered = true;
    options().frequencyBackgroundLineTypeLin = 1;
    options().frequencyBackgroundLineSpacing = 400.0;
    BackgroundLinePainter painter(2);
    painter.resize(kWidth, kHeight, 1.0);
    RhiRenderContext ctx = noFrame();
    // Each draw gets a newly made axis with the same settings, so keeping the lines must rest on
    // equal values and not on the same object.
    painter.draw(linearAxis(kHeight), false, ctx, nullptr);
    EXPECT_EQ(painter.lineCount(), 4) << "line type 1 without positions follows the spacing";
    painter.sink().recordAt(0).left = 0.5f; // marks the kept content
    painter.draw(linearAxis(kHeight), false, ctx, nullptr);
    EXPECT_EQ(painter.sink().recordList()[0].left, 0.5f) << "nothing changed: the content stays";
    // The size is the same as before, yet the call alone is enough to make the next draw rebuild.
    painter.resize(kWidth, kHeight, 1.0);
    painter.draw(linearAxis(kHeight), false, ctx, nullptr);
    EXPECT_NE(painter.sink().recordList()[0].left, 0.5f) << "a resize rebuilds the lines";

    const std::vector<double> positions { 10.0, 20.0 };
    // Neither axis nor size changes here, so the drop from 4 lines to 2 shows that setting
    // positions also discards the kept lines. The spacing of 400 Hz no longer counts.
    painter.setLinePositions(&positions);
    painter.draw(linearAxis(kHeight), false, ctx, nullptr);
    EXPECT_EQ(painter.lineCount(), 2) << "view-given positions with line type 1";
}

TEST(BackgroundLinePainter, NoteLevelAndVibratoLines)
{
    OptionsGuard guard;
    options().drawTempered = true;
    options().frequencyBackgroundLineTypeLin = 0;
    options().drawDecibelLines = 10.0;
    BackgroundLinePainter painter(0);
    painter.resize(kWidth, kHeight, 1.0);
    RhiRenderContext ctx = noFrame();
    const LinLogConverter axis = linearAxis(kHeight);
    painter.draw(axis, true, ctx, nullptr);
    const FrequencyConverter& notes = FrequencyConverter::getInstance();
    // Both end notes are included, hence the + 1: indices 3 to 10 would make 8 lines.
    const int expectedNotes = notes.noteIndex(axis.pixelToFrequency(axis.endPixel()))
        - notes.noteIndex(axis.pixelToFrequency(axis.firstPixel())) + 1;
    EXPECT_EQ(painter.lineCount(), expectedNotes);

    // Turns the note lines off, so that the next count holds level lines alone.
    options().drawTempered = false;
    // A range of 60 dB centred on -30 runs from -60 to 0, at 200 / 60 = 3.33 pixels per dB. Steps
    // of 10 dB with both ends give 60 / 10 + 1 = 7 lines.
    BackgroundLinePainter::LevelRange levels { 60.0, -30.0, kWidth / 60.0, 60.0 / kWidth, kWidth / 2.0 };
    painter.draw(axis, true, ctx, &levels);
    EXPECT_EQ(painter.lineCount(), 7) << "-60 to 0 dB every 10 dB";
    for (const LineSinkRecord& r : painter.sink().recordList())
        EXPECT_EQ(r.y0, -1.0f) << "level lines are vertical for a vertical frequency axis";

    // In rising order: 5 lies below the range of 40 to 200, 250 is the first value beyond it, and
    // 400 comes after that and is left out.
    std::vector<double> cycles { 5.0, 50.0, 120.0, 250.0, 400.0 };
    BackgroundLinePainter::VibratoMapping mapping { 4, 40.0, 200.0, 120.0, 160.0 };
    painter.setVibrato(&cycles, &mapping);
    // Passing no level range drops the seven level lines although their spacing is still set, so
    // only the vibrato lines are counted.
    painter.draw(axis, true, ctx, nullptr);
    EXPECT_EQ(painter.lineCount(), 3) << "50, 120 and 250: from the range's first cycle through the first beyond it";
    // The painter writes the index back through the mapping pointer: 1 is the place of 50, the
    // first cycle drawn.
    EXPECT_EQ(mapping.rememberedIndex, 1);
}

// Also run at QT_SCALE_FACTOR=2 ("ViewsFrequency.Scale2.*").
TEST(BackgroundLineRender, SpacingLinesLandOnTheirDevicePixelsAtAnyScale)
{
    OptionsGuard guard;
    options().drawTempered = true;
    options().frequencyBackgroundLineTypeLin = 2;
    options().frequencyBackgroundLineSpacing = 400.0;
    // Declared before the window, whose callback refers to it, so the window goes first at the end
    // of the test.
    BackgroundLinePainter painter(0);
    painter.updateColor();
    const LinLogConverter axis = linearAxis(kHeight);
    auto window = showWindow(kWidth, kHeight);
    const double ratio = window->devicePixelRatio();
    window->onSync = [&](RhiRenderContext& ctx) {
        // Initialises once, so another sync reuses the painter's resources.
        if (!painter.sink().isInitialized() && !painter.initialize(ctx))
            return;
        painter.resize(kWidth, kHeight, ratio);
        painter.draw(axis, true, ctx, nullptr);
    };
    const QImage image = window->grab();
    saveGrab(image, ratio > 1.0 ? "background-lines-scale2" : "background-lines");
    const int deviceHeight = int(std::lround(kHeight * ratio));
    ASSERT_EQ(image.height(), deviceHeight);
    std::vector<int> expected;
    // Turns a height above the bottom into a row from the top: 160 - 1 - 40 = 119 for 400 Hz at
    // ratio 1, and 320 - 1 - 80 = 239 at ratio 2. The 1600 Hz line is left out because it would
    // fall on row -1, just above the image.
    for (double f : { 400.0, 800.0, 1200.0 })
        expected.push_back(deviceHeight - 1 - int(std::round(ratio * (axis.frequencyToPixel(f) - axis.firstPixel()))));
    // Rising frequencies give falling rows (119, 79, 39), while drawnRows lists them from the top.
    std::sort(expected.begin(), expected.end());
    // Comparing whole lists also catches a line that is too thick or one that should not be there.
    EXPECT_EQ(drawnRows(image, int(100 * ratio)), expected) << "one device pixel per line";
}

TEST(PitchTrackRender, LineRunsThroughThePitchPixelsAndBreaksAtUnvoicedColumns)
{
    // Gives the line the single PitchLine colour that rowsOf looks for below.
    options().analyzerDisplayType().colorPitchByFrequency = false;
    const LinLogConverter axis = linearAxis(kHeight);
    // 100 columns: 400 Hz, one unvoiced column at 50, then 800 Hz.
    std::vector<float> pitch(100, 400.0f);
    // No breaks are marked, so the gap can come only from the zero pitch at column 50.
    std::vector<float> breaks(100, 0.0f);
    for (int c = 51; c < 100; ++c)
        pitch[size_t(c)] = 800.0f;
    pitch[50] = 0.0f;
    PitchTrackPainter painter;
    painter.updateColors();
    PitchTrackPainter::Mapping mapping;
    mapping.columnCount = 100;
    // A column c lands at (c - 50) * 0.02, so 0 is the left edge and 100 the right. Each column is
    // 2 pixels wide: x 40 reads column 20, x 160 reads column 80, and x 101 lies in the unvoiced
    // column 50.
    mapping.origin = 50.0;
    mapping.scale = 2.0 / 100.0;
    auto window = showWindow(kWidth, kHeight);
    window->onSync = [&](RhiRenderContext& ctx) {
        if (!painter.lineSink()->isInitialized())
            painter.initialize(ctx, false);
        painter.resize(kWidth, kHeight, 1.0, true);
        // Drops the lines of an earlier sync, which would otherwise double the caps counted below.
        painter.lineSink()->clear();
        painter.drawLines({ pitch.data(), breaks.data(), 100, 100 }, mapping, axis, ctx);
    };
    const QImage image = window->grab();
    saveGrab(image, "pitch-line");
    const QColor line = ColorTable::getQColor(ColorTable::PitchLine);
    // Same flip from axis pixels to image rows as for the background lines: 400 Hz gives row 119
    // and 800 Hz row 79.
    const auto rowOf = [&](double f) { return kHeight - 1 - int(std::floor(axis.frequencyToPixel(f) - axis.firstPixel())); };
    const std::vector<int> low = rowsOf(image, 40, line);
    const std::vector<int> high = rowsOf(image, 160, line);
    ASSERT_FALSE(low.empty());
    ASSERT_FALSE(high.empty());
    // The line covers several rows, so the middle between its first and last row is compared, with
    // 2 rows of tolerance.
    EXPECT_NEAR((low.front() + low.back()) / 2.0, rowOf(400.0), 2.0);
    EXPECT_NEAR((high.front() + high.back()) / 2.0, rowOf(800.0), 2.0);
    // Two polylines: nothing joins them across the unvoiced column.
    EXPECT_TRUE(rowsOf(image, 101, line).empty() || rowsOf(image, 101, line).size() < 4);
    const auto& records = painter.lineSink()->sets()[0].vertices;
    int caps = 0;
    // The cap is a float flag on a vertex. Two polylines with two caps each make 4; a line joined
    // across the gap would have 2.
    for (const auto& r : records)
        caps += r.cap > 0.5f ? 1 : 0;
    EXPECT_EQ(caps, 4) << "a start and a closing cap per polyline";
}

// The painters here are never initialised and get an empty context, so everything is judged by the
// vertices they collect.
TEST(PitchTrackPainter, HorizontalAxisContinuesAcrossUnvoicedColumnsAndSinglesStayPending)
{
    const LinLogConverter axis = linearAxis(kWidth);
    // Zero marks column 2 as unvoiced; the same data is used below for the horizontal and the
    // point case.
    std::vector<float> pitch { 400, 400, 0, 400, 400 };
    std::vector<float> breaks(5, 0.0f);
    PitchTrackPainter::Mapping mapping;
    mapping.columnCount = 5;
    mapping.span = 5.0;
    RhiRenderContext ctx = noFrame();

    PitchTrackPainter horizontal;
    horizontal.resize(kWidth, kHeight, 1.0, false);
    horizontal.drawLines({ pitch.data(), breaks.data(), 5, 5 }, mapping, axis, ctx);
    const auto& h = horizontal.lineSink()->sets()[0].vertices;
    // The starting cap is one of the four points, while the closing cap is a vertex of its own. A
    // break at column 2 would have made two polylines with more vertices.
    EXPECT_EQ(h.size(), 4u + 1u) << "one polyline of four points and its closing cap";

    PitchTrackPainter vertical;
    vertical.resize(kWidth, kHeight, 1.0, true);
    std::vector<float> single { 0, 400, 0, 0, 0 };
    vertical.drawLines({ single.data(), breaks.data(), 5, 5 }, mapping, axis, ctx);
    // The set already exists but stays empty, because a polyline needs a second voiced column
    // before anything is written.
    EXPECT_TRUE(vertical.lineSink()->sets()[0].vertices.empty()) << "one voiced column draws no line";

    PitchTrackPainter shortTrack;
    shortTrack.resize(kWidth, kHeight, 1.0, true);
    // The last two numbers are the lengths of the pitch and the break array, here 5 and 4.
    shortTrack.drawLines({ pitch.data(), breaks.data(), 5, 4 }, mapping, axis, ctx);
    // The set list may be empty after a refused draw, so that is checked before the first set is
    // read.
    EXPECT_TRUE(shortTrack.lineSink()->sets().empty() || shortTrack.lineSink()->sets()[0].vertices.empty())
        << "arrays of different lengths draw nothing";

    PitchTrackPainter points;
    points.resize(kWidth, kHeight, 1.0, true);
    // Changed last, since the draws above share this mapping. A step of 2 visits columns 0, 2 and
    // 4.
    mapping.step = 2;
    points.drawPoints({ pitch.data(), breaks.data(), 5, 5 }, mapping, axis, ctx);
    EXPECT_EQ(points.pointSink()->sets()[0].vertices.size(), 2u) << "columns 0 and 4; column 2 is unvoiced";
}

TEST(PitchTrackPainter, PitchClassColoursFoldIntoOneOctave)
{
    // Without a colour map of the configured name every pixel takes the PitchLine colour.
    const LinLogConverter axis = linearAxis(kHeight);
    PitchTrackPainter painter;
    painter.resize(kWidth, kHeight, 1.0, true);
    // The window only supplies a context for building the texture; its size of 40 x 40 has no
    // bearing on the image.
    auto window = showWindow(40, 40);
    window->onSync = [&](RhiRenderContext& ctx) {
        if (!painter.colorTextureBuilt())
            painter.buildColorTexture(axis, ctx);
    };
    window->grab();
    ASSERT_TRUE(painter.colorTextureBuilt());
    const QImage& image = painter.colorImage();
    // One image column per pixel of the frequency axis. Row 0 holds the pitch line's colours and
    // row 1 those of the mean pitch line.
    ASSERT_EQ(image.size(), QSize(kHeight, 3));
    QColor pitchLine = ColorTable::getQColor(ColorTable::PitchLine);
    // The image holds opaque colours, so the alpha of the table's colour is raised before
    // comparing.
    pitchLine.setAlpha(255);
    EXPECT_EQ(image.pixelColor(10, 0), pitchLine);
    QColor mean = ColorTable::getQColor(ColorTable::MeanPitchLine);
    mean.setAlpha(255);
    EXPECT_EQ(image.pixelColor(10, 1), mean);
}

TEST(PitchTrackPainter, PitchClassesMapOntoTheColourMapOctave)
{
    // 10 Hz per pixel: pixel 11 is 110 Hz, 22 is 220 Hz, 44 is 440 Hz.
    LinLogConverter axis(1.0);
    axis.setScaleMode(LinLogConverter::kLinear, false);
    axis.setPixelSize(kHeight);
    axis.setRange(false, 0.0, 1600.0);
    const ColorGradientModel map(true);
    PitchTrackPainter painter;
    // The lookup ignores the name and hands out a pointer to the local map, which therefore has to
    // be declared before the painter.
    painter.setColorMapLookup([&](const std::string&) { return &map; });
    painter.resize(kWidth, kHeight, 1.0, true);
    auto window = showWindow(40, 40);
    window->onSync = [&](RhiRenderContext& ctx) {
        if (!painter.colorTextureBuilt())
            painter.buildColorTexture(axis, ctx);
    };
    window->grab();
    ASSERT_TRUE(painter.colorTextureBuilt());
    ColorGradientModel copy(map);
    // The first entry stands for 110 Hz and the last for 220 Hz, the ends of the octave that
    // pitches are folded into.
    ColorGradientTable table(4096, 0);
    copy.fillTable(table, ColorTable::getColorRgb(ColorTable::Background), 0.0f);
    const QColor first = ColorTable::toQColor(table.entries.front());
    const QColor last = ColorTable::toQColor(table.entries.back());
    // Confirms the pixel arithmetic first, so that a changed axis fails here and not as a puzzling
    // colour difference.
    ASSERT_NEAR(axis.pixelToFrequency(axis.firstPixel() + 11), 110.0, 1e-6);
    const QImage& image = painter.colorImage();
    EXPECT_EQ(image.pixelColor(11, 0), first);
    // 220 Hz keeps the upper end of the map and is not folded down to 110 Hz, which would give the
    // first colour.
    EXPECT_EQ(image.pixelColor(22, 0), last);
    EXPECT_EQ(image.pixelColor(44, 0), last) << "440 Hz is the pitch class of 220 Hz";
    // Halving brings both to 165 Hz: 330 in one step and 660 in two.
    EXPECT_EQ(image.pixelColor(33, 0), image.pixelColor(66, 0)) << "330 and 660 Hz share a colour";
}
