/*
 * Checks three size calculations of the graph view against a real layout: the rectangle that
 * chosen views cover, the width of the side panel, and the window size that gives chosen views a
 * wanted size. Views are chosen by bit masks. Expected values come mostly from the item rectangles
 * of the opened container, so they follow the layout. The solver test feeds its result back
 * through resize() and measures it with selectedViewsRect(), which ties the two queries together.
 */
#include "Support/GraphFixture.h"

#include "Core/Ui/CDPI.h"

namespace {

using Item = TrevalonGraphView::Item;

QRect itemRect(TrevalonGraphView& view, int item)
{
    return WindowLayoutManager::toQRect(view.layoutManager().itemAtConst(item).rect);
}

// The mask with one bit set, for example bit(3) is 8; n has to stay below 32.
constexpr uint32_t bit(int n)
{
    return 1u << n;
}

class SizeQueriesTest : public GraphTest {
protected:
    SizeQueriesTest()
    {
        // Set in the constructor, so that these views are already switched on when a test calls
        // openContainer().
        options().windowLayout.windowVisibility = bit(0) | bit(1) | bit(3) | bit(6) | bit(7);
    }
};

TEST_F(SizeQueriesTest, SelectedViewsRectCoversTheChosenViews)
{
    TrevalonGraphView* view = openContainer(QSize(800, 600));
    const QRect spectrogram = itemRect(*view, Item::PrimaryFrequencyItem);
    const QRect scale = itemRect(*view, Item::FrequencyScaleItem);
    const QRect wave = itemRect(*view, Item::WaveViewItem);
    // Bit 26 adds the scales of the views chosen with it: the frequency scale beside bit 24, but
    // both wave scales, united here, beside bit 7.
    const QRect waveScale
        = itemRect(*view, Item::WaveAmplitudeScaleItem).united(itemRect(*view, Item::WaveTimeScaleItem));
    const QRect keyboard = itemRect(*view, Item::KeyboardItem);
    const QRect ambitus = itemRect(*view, Item::AmbitusItem);
    struct Case {
        uint32_t visibility;
        QSize size;
        bool result;
    };
    // The call returns true in the cases with bit 29. That part stands beside the views: its 120
    // pixels add to the width, while the height is the larger of the two.
    const Case cases[] = {
        { bit(24), spectrogram.size(), false },
        { bit(24) | bit(26), spectrogram.united(scale).size(), false },
        { bit(7), wave.size(), false },
        { bit(7) | bit(26), wave.united(waveScale).size(), false },
        { bit(0) | bit(1), keyboard.united(ambitus).size(), false },
        { bit(24) | bit(7), spectrogram.united(wave).size(), false },
        // The spectrum, the video and the colour legend do not exist here.
        { bit(25) | bit(11) | bit(28), QSize(0, 0), false },
        { bit(25) | bit(29), QSize(120, 500), true },
        { bit(7) | bit(29), QSize(wave.width() + 120, std::max(wave.height(), 500)), true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.visibility);
        // Starts with values that no case expects, so the checks show that the call overwrites the
        // rectangle and moves it to the origin, also when no chosen view exists.
        QRect out(1, 2, 3, 4);
        EXPECT_EQ(view->selectedViewsRect(c.visibility, out, false), c.result);
        EXPECT_EQ(out.topLeft(), QPoint(0, 0));
        EXPECT_EQ(out.size(), c.size);
    }
    QRect out;
    view->selectedViewsRect(bit(25), out, false);
    // QRect counts its corners inclusively, so a right edge of -1 gives a width of -1 - 0 + 1 = 0:
    // the null rectangle.
    EXPECT_EQ(out, QRect(QPoint(0, 0), QPoint(-1, -1)));
}

TEST_F(SizeQueriesTest, SidePanelWidthAddsAmbitusAndKeyboard)
{
    TrevalonGraphView* view = openContainer();
    struct Case {
        unsigned mode;
        uint32_t visibility;
        bool spectrogramVertical;
        bool flag;
        int width;
    };
    // The cast cuts off the fraction: a factor of 1.25 gives 87.5 and so 87. The ambitus widths of
    // 40 and 44 in the table are not scaled.
    const int keyboard = int(70 * CDPI::uiScaleFactor);
    // Mode 2 goes by bits 0 and 1, mode 1 by bits 21 and 22, which is why the last case gives 0.
    // In mode 2 a spectrogram that is not vertical gives 0 when the flag is set, and the full sum
    // when it is not.
    const Case cases[] = {
        { 2, bit(0) | bit(1), true, false, 40 + keyboard },
        { 2, bit(1), true, true, 40 },
        { 2, bit(0), true, true, keyboard },
        { 2, bit(0) | bit(1), false, true, 0 },
        { 2, bit(0) | bit(1), false, false, 40 + keyboard },
        { 1, bit(21) | bit(22), true, true, 44 + keyboard },
        { 1, bit(0) | bit(1), true, false, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << std::hex << c.visibility);
        options().analyzerDisplayMode = c.mode;
        options().windowLayout.windowVisibility = c.visibility;
        options().windowLayout.spectrogramFrequencyVertical = c.spectrogramVertical;
        EXPECT_EQ(view->sidePanelWidth(c.flag), c.width);
    }
}

TEST_F(SizeQueriesTest, SolvesTheWindowSizeForAWantedViewSize)
{
    TrevalonGraphView* view = openContainer(QSize(800, 600));
    // Kept to show at the end that solving leaves the visibility and the ruler height in the
    // options as they were.
    const Options::WindowLayout before = options().windowLayout;
    struct Case {
        uint32_t visibility;
        QSize wanted;
    };
    const Case cases[] = {
        { bit(24), QSize(500, 300) },
        { bit(7), QSize(600, 100) },
        { bit(24) | bit(26), QSize(400, 250) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.visibility);
        int width = 0;
        int height = 0;
        // The solver is told of a 1000 x 700 window around the 800 x 600 container. The difference
        // of 200 x 100 is taken as fixed, so a solved width of 1040 means a container 840 wide.
        ASSERT_TRUE(view->solveWindowSizeForSelectedViews(
            c.visibility, c.wanted.width(), c.wanted.height(), 1000, 700, width, height));
        // At the solved size the chosen views have the wanted size, within a few pixels.
        resize(QSize(800 + width - 1000, 600 + height - 700));
        QRect out;
        view->selectedViewsRect(c.visibility, out, false);
        EXPECT_NEAR(out.width(), c.wanted.width(), 3);
        EXPECT_NEAR(out.height(), c.wanted.height(), 3);
        // Back to the starting size, because each case solves from 800 x 600.
        resize(QSize(800, 600));
    }
    EXPECT_EQ(options().windowLayout.timeRulerHeight2, before.timeRulerHeight2);
    EXPECT_EQ(options().windowLayout.windowVisibility, before.windowVisibility);
}

TEST_F(SizeQueriesTest, SolverFailures)
{
    TrevalonGraphView* view = openContainer(QSize(800, 600));
    // No solution can be negative, so -5 still standing at the end proves that the failed calls
    // left the outputs alone.
    int width = -5;
    int height = -5;
    // The whole window, views that do not exist, a size nothing reaches.
    EXPECT_FALSE(view->solveWindowSizeForSelectedViews(bit(8) | bit(24), 500, 300, 1000, 700, width, height));
    EXPECT_FALSE(view->solveWindowSizeForSelectedViews(bit(25), 500, 300, 1000, 700, width, height));
    // Bit 29 adds 120 pixels that the layout does not scale; 500 pixels are more than the 160 allowed.
    host.side = QRect(0, 0, 500, 10);
    EXPECT_FALSE(
        view->solveWindowSizeForSelectedViews(bit(24) | bit(29), 500, 300, 1000, 700, width, height));
    EXPECT_EQ(width, -5);
    EXPECT_EQ(height, -5);
}

} // namespace
