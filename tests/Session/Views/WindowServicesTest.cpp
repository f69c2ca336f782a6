/*
 * Checks two services of a window: the draw tables for its frequency view and the spreading of
 * cursor positions to listeners. WindowDrawTables keeps the table of its own sample rate apart and
 * caches tables for other rates until an axis changes, which the tests see from table addresses
 * and the cache count. The cursor test registers recording listeners with the view data of a real
 * window.
 */
#include "SessionFixture.h"

#include "Session/Document/FileSessionViewData.h"
#include "Session/Views/UICursorListener.h"
#include "Session/Views/WindowDrawTables.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Two set-ups differ in sample rate alone. The axis is as long as the display count, 200.
SpectrogramScreenParams setup(double sampleRate)
{
    SpectrogramScreenParams params;
    params.displayCount = 200;
    params.binCount = 512;
    params.sampleRate = sampleRate;
    params.axis.setPixelSize(200);
    params.axis.setRange(false, 50.0, 8000.0);
    return params;
}

struct CursorDouble : UICursorListener {
    void uiCursorChanged(int a, double x, int b, double y) override { heard.push_back({ a, x, b, y }); }
    struct Call {
        int a;
        double x;
        int b;
        double y;
    };
    std::vector<Call> heard;
};

} // namespace

TEST(WindowDrawTables, OtherRatesAreBuiltOnceUntilAnAxisChanges)
{
    WindowDrawTables tables;
    tables.setUp(setup(44100.0));
    const FreqViewDrawTables* own = &tables.drawTable(44100);
    EXPECT_EQ(tables.cachedTableCount(), 0u) << "the window's own rate never reaches the cache";
    EXPECT_EQ(own->displayCount(), 200);

    // Asking twice for 8000 must give the same address, which shows that the second call built
    // nothing.
    const FreqViewDrawTables* other = &tables.drawTable(8000);
    EXPECT_EQ(&tables.drawTable(8000), other);
    EXPECT_EQ(tables.cachedTableCount(), 1u);
    EXPECT_NE(other->endBin(), own->endBin()) << "the table follows its own sample rate";

    // The unary plus turns the lambdas into plain function pointers. They need one common type to
    // stand in the same list.
    const auto changes = {
        +[](WindowDrawTables& t) { t.setFrequencyAxisFlags(true, false); },
        +[](WindowDrawTables& t) { t.setFrequencyAxisPixels(300, false, 1); },
        +[](WindowDrawTables& t) { t.setFrequencyAxis(LinLogConverter(1.0)); },
    };
    for (auto change : changes) {
        // The round before emptied the cache, so it is filled again first. Without that, a count
        // of 0 after the change would prove nothing.
        tables.drawTable(8000);
        ASSERT_EQ(tables.cachedTableCount(), 1u);
        change(tables);
        EXPECT_EQ(tables.cachedTableCount(), 0u);
    }
    tables.drawTable(8000);
    EXPECT_EQ(tables.cachedTableCount(), 1u);
}

// The last argument of setFrequencyAxisPixels picks the axis: 0 changes the first alone, 2 changes
// both.
TEST(WindowDrawTables, AxisChangesReachTheAxesAsked)
{
    WindowDrawTables tables;
    tables.setFrequencyAxisPixels(300, true, 0);
    EXPECT_EQ(tables.axis(0).pixelLength(), 300.0);
    EXPECT_TRUE(tables.axis(0).isInverted());
    EXPECT_FALSE(tables.axis(1).isInverted());
    tables.setFrequencyAxisPixels(120, false, 2);
    EXPECT_EQ(tables.axis(0).pixelLength(), 120.0);
    EXPECT_EQ(tables.axis(1).pixelLength(), 120.0);
    tables.setFrequencyAxisFlags(false, true);
    EXPECT_FALSE(tables.axis(0).isInverted());
    EXPECT_TRUE(tables.axis(1).isInverted());

    // A new axis keeps each axis's pixel size and display flag.
    LinLogConverter axis(1.0);
    // This length must be ignored: the axes keep their 120 pixels and take over just the frequency
    // range.
    axis.setPixelSize(500);
    axis.setRange(false, 100.0, 4000.0);
    tables.setFrequencyAxis(axis);
    EXPECT_EQ(tables.axis(1).pixelLength(), 120.0);
    EXPECT_TRUE(tables.axis(1).isInverted());
    EXPECT_NEAR(tables.axis(0).requiredMinimum(), axis.requiredMinimum(), 1e-9);
}

TEST_F(SessionTest, CursorBroadcastReachesTheFirstListButTheSender)
{
    SessionHandle window(engine, environment, nullptr);
    FileSessionViewData& data = window.viewData();
    CursorDouble first, second, kept;
    data.addUICursorListener(&first);
    data.addUICursorListener(&first);
    data.addUICursorListener(&second);
    data.addUICursorListener2(&kept);
    // The second listener is named as the sender and is left out. The listener in the other list
    // hears nothing from this broadcast.
    data.broadcastUICursor(&second, 1, 2.5, -3, 4.25);
    ASSERT_EQ(first.heard.size(), 1u) << "a listener added twice hears once";
    EXPECT_EQ(first.heard[0].a, 1);
    EXPECT_EQ(first.heard[0].x, 2.5);
    EXPECT_EQ(first.heard[0].b, -3);
    EXPECT_EQ(first.heard[0].y, 4.25);
    EXPECT_TRUE(second.heard.empty());
    EXPECT_TRUE(kept.heard.empty());

    data.removeUICursorListener(&first);
    // A null sender leaves nobody out, so the second listener hears this one. A single removal is
    // enough for the first, although it was added twice.
    data.broadcastUICursor(nullptr, 0, 0.0, 0, 0.0);
    EXPECT_EQ(first.heard.size(), 1u);
    EXPECT_EQ(second.heard.size(), 1u);
}
