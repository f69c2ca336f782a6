/*
 * Drives MdiPaneTilingManager through a fake registry and fake windows, and checks which documents
 * each pane holds, which is current, where the windows are placed and what survives saving and
 * restoring. The manager keeps window ids per pane and looks the windows up in the registry, so a
 * test opens a window there before adding it to a pane. Geometry reaches the windows when setArea
 * runs, and each fake window records the last placement it got. Mode 0 is a single pane, 1 stacks
 * pane 1 above pane 0, and 2 puts pane 0 to the left of pane 1.
 */
#include "Views/Time/Layout/MdiPaneTilingManager.h"

#include "Settings/Layout/WindowLayout.h"
#include "Views/Time/Layout/TiledWindow.h"

#include <QGuiApplication>
#include <QPalette>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// The last geometry a window was given. The stack position starts at -1, which differs from the 1
// and 2 expected after a stacked layout, so a window that was not placed shows up.
struct Placement {
    QRect rect;
    bool visible = false;
    bool drawsScale = false;
    int stackPosition = -1;
};

// Stands in for a document window without creating one: it records its placement and reports a
// frequency scale thickness that the test sets, whichever flag is passed.
class FakeWindow : public TiledWindow {
public:
    explicit FakeWindow(uint32_t id)
        : id(id)
    {
    }
    uint32_t windowId() const override { return id; }
    QString filePath() const override { return QStringLiteral("/takes/%1.wav").arg(id); }
    void setVideoGeometry(const QRect& rect, bool visible, bool drawsScale, int stackPosition) override
    {
        placement = { rect, visible, drawsScale, stackPosition };
    }
    bool hasViewListener() const override { return true; }
    int frequencyScaleThickness(bool) const override { return thickness; }
    MultiRhiWindow* paneWindow() override { return nullptr; }
    FileSession* fileSession() override { return nullptr; }

    uint32_t id;
    int thickness = 0;
    Placement placement;
};

// Owns the fake windows in the order they were opened and logs requests to activate one. The log
// and the active id are independent: a test that needs an active window sets the id itself.
class FakeRegistry : public TiledWindowRegistry {
public:
    void open(uint32_t id) { windows.push_back(std::make_unique<FakeWindow>(id)); }
    void close(uint32_t id)
    {
        // Destroys the window, so pointers from windowById must not be used afterwards. The
        // manager is not told; its panes keep the id until removeClosedWindows is called.
        std::erase_if(windows, [id](const auto& w) { return w->id == id; });
    }
    bool activateWindowById(uint32_t id) override
    {
        // Logged before the lookup, so a request for an unknown id is recorded too, although it
        // returns false.
        activations.push_back(id);
        return windowById(id) != nullptr;
    }
    int windowCount() const override { return int(windows.size()); }
    FakeWindow* windowById(uint32_t id) const override
    {
        for (const auto& w : windows) {
            if (w->id == id)
                return w.get();
        }
        return nullptr;
    }
    TiledWindow* windowAt(int index) const override
    {
        return index >= 0 && index < windowCount() ? windows[size_t(index)].get() : nullptr;
    }
    bool hasActiveWindow() const override { return active >= 0; }
    TiledWindow* activeWindow() const override
    {
        return active >= 0 ? windowById(uint32_t(active)) : nullptr;
    }

    std::vector<std::unique_ptr<FakeWindow>> windows;
    std::vector<uint32_t> activations;
    // Wider than the 32-bit ids, so that -1 for "none" cannot be mistaken for one of them.
    int64_t active = -1;
};

class PaneTiling : public ::testing::Test {
protected:
    // Registers each window before the manager hears of its id. The last one added ends up
    // current, so a split that follows moves that one to pane 1.
    void openAll(std::initializer_list<uint32_t> ids)
    {
        for (uint32_t id : ids) {
            registry.open(id);
            manager.addWindowToActivePane(id);
        }
    }
    std::vector<uint32_t> ids(int pane) const { return manager.pane(pane).windowIds; }
    // The pane must hold at least one window, since its current index is used without a check.
    uint32_t current(int pane) const
    {
        return manager.pane(pane).windowIds[size_t(manager.pane(pane).current)];
    }

    // Declared before the manager, which gets a pointer to it: the registry is built first and
    // destroyed last.
    FakeRegistry registry;
    MdiPaneTilingManager manager { &registry };
};

TEST_F(PaneTiling, SplittingASingleDocumentStaysSingle)
{
    openAll({ 1 });
    EXPECT_TRUE(manager.setTilingMode(1));
    // The call above returns true, yet one document cannot fill two panes and the mode stays 0.
    EXPECT_EQ(manager.mode(), 0);
    EXPECT_EQ(ids(0), std::vector<uint32_t>({ 1 }));
    EXPECT_TRUE(ids(1).empty());
    EXPECT_FALSE(manager.setTilingMode(0));
}

TEST_F(PaneTiling, SplitMovesTheCurrentDocumentAndMergeKeepsTheActiveOne)
{
    openAll({ 1, 2, 3 });
    manager.activateWindow(2);
    EXPECT_TRUE(manager.setTilingMode(2));
    // Window 2 was current and moves to pane 1, which becomes active; pane 0 falls back to window
    // 1.
    EXPECT_EQ(ids(0), std::vector<uint32_t>({ 1, 3 }));
    EXPECT_EQ(current(0), 1u);
    EXPECT_EQ(ids(1), std::vector<uint32_t>({ 2 }));
    EXPECT_EQ(manager.activePaneIndex(), 1);

    EXPECT_TRUE(manager.setTilingMode(0));
    // Merging appends pane 1's windows to pane 0's, so 2 now comes last instead of returning to
    // its old place, and it stays current.
    EXPECT_EQ(ids(0), std::vector<uint32_t>({ 1, 3, 2 }));
    EXPECT_EQ(current(0), 2u);
    EXPECT_EQ(manager.activePaneIndex(), 0);
}

TEST_F(PaneTiling, StackedPanesShowPaneOneOnTopAndShareTheFrequencyScale)
{
    openAll({ 1, 2 });
    // This is window 1, which stays in pane 0, the lower one, when the split moves window 2 away.
    registry.windows[0]->thickness = 30;
    manager.setTilingMode(1);
    EXPECT_EQ(MdiPaneTilingManager::orderedIndex(1, 0, 2), 1);
    const QRect area(0, 0, 800, 601);
    ASSERT_TRUE(manager.setArea(area, 1.0));
    // The same area and scale again change nothing, which the return value reports.
    EXPECT_FALSE(manager.setArea(area, 1.0));
    const FakeWindow* top = registry.windowById(ids(1)[0]);
    const FakeWindow* bottom = registry.windowById(ids(0)[0]);
    const int s = MdiPaneTilingManager::splitterThickness();
    // The scale's 30 pixels and the splitter are taken off before halving, so both panes keep m
    // rows for their content. QRect's bottom is inclusive, 600 here, hence the + 1: m = (601 - 30
    // - s) / 2.
    const int m = (area.bottom() - (30 + area.top()) - s + 1) / 2;
    EXPECT_EQ(top->placement.rect, QRect(0, 0, 800, m));
    EXPECT_EQ(top->placement.stackPosition, 1);
    EXPECT_EQ(top->placement.drawsScale, false);
    // The lower window is 30 taller because it alone draws the scale, for both panes.
    EXPECT_EQ(bottom->placement.rect, QRect(0, m + s, 800, m + 30));
    EXPECT_EQ(bottom->placement.stackPosition, 2);
    EXPECT_TRUE(bottom->placement.drawsScale);
    // The first and last rows of the splitter are strips of their own, one pixel high, with
    // indexes 0 and 2.
    EXPECT_EQ(manager.splitterRects()[0], QRect(0, m, 800, 1));
    EXPECT_EQ(manager.splitterRects()[2], QRect(0, m + s - 1, 800, 1));
    EXPECT_EQ(manager.windowAt(QPoint(10, 5), nullptr), int64_t(ids(1)[0]));
}

TEST_F(PaneTiling, SideBySideOnADoubleDensityDisplayKeepsTheLeftPaneEven)
{
    openAll({ 1, 2 });
    manager.setTilingMode(2);
    for (int width : { 801, 802, 803, 1000, 1001 }) {
        manager.markChanged();
        manager.setArea(QRect(0, 0, width, 400), 2.0);
        const QRect left = manager.pane(0).rect;
        // At scale 2 an even number of device pixels is a whole number of logical ones; an odd
        // width would end in half a pixel.
        EXPECT_EQ(left.width() % 2, 0) << width;
        EXPECT_EQ(manager.pane(1).rect.left(), left.width() + MdiPaneTilingManager::splitterThickness())
            << width;
    }
    double first = 0;
    double secondX = 0;
    double second = 0;
    EXPECT_TRUE(manager.sideBySideGeometry(500, 2.0, &first, &secondX, &second));
    // The splitter's thickness is divided by the scale to match the unit of the 500; rounding may
    // cost up to one.
    EXPECT_NEAR(first + second + MdiPaneTilingManager::splitterThickness() / 2.0, 500.0, 1.0);
}

TEST_F(PaneTiling, ClosingTheLastDocumentOfPaneZeroSwapsThePanes)
{
    openAll({ 1, 2, 3 });
    manager.setTilingMode(1);
    // Window 3 was added last, so the split moved it and left 1 and 2 in pane 0, both of which are
    // closed next.
    ASSERT_EQ(ids(1), std::vector<uint32_t>({ 3 }));
    registry.close(1);
    registry.close(2);
    manager.removeClosedWindows();
    EXPECT_EQ(manager.mode(), 0);
    EXPECT_EQ(ids(0), std::vector<uint32_t>({ 3 }));
    EXPECT_TRUE(ids(1).empty());
}

TEST_F(PaneTiling, NextAndPreviousWalkAcrossPanes)
{
    openAll({ 1, 2, 3 });
    manager.setTilingMode(2);
    // Pane 1 holds 3; after it comes pane 0's first window.
    manager.activateNextWindow();
    manager.activatePreviousWindow();
    // The registry only logs the first request, so the manager still stands on 3 when it steps
    // back and asks for 2, the last window of pane 0.
    EXPECT_EQ(registry.activations, std::vector<uint32_t>({ 1, 2 }));
}

TEST_F(PaneTiling, APressActivatesTheOtherPaneOnlyWhenItLiesInIt)
{
    struct Case {
        const char* where;
        int mode;
        QPoint point;
        bool activates;
    };
    // Side by side, pane 1 (the right one, with windows 2 and 3) active; stacked, pane 1 is on
    // top and active.
    ASSERT_GT(MdiPaneTilingManager::splitterThickness(), 0);
    // The x values -1 and -2 are markers, replaced in the loop once the layout is known, because
    // the split column depends on the splitter's thickness.
    const std::vector<Case> cases {
        { "the other pane", 2, QPoint(10, 200), true },
        { "the other pane's last pixel", 2, QPoint(-1, 399), true },
        { "the active pane", 2, QPoint(790, 200), false },
        { "the splitter", 2, QPoint(-2, 200), false },
        { "outside the area", 2, QPoint(10, 420), false },
        { "the other pane, stacked", 1, QPoint(400, 390), true },
        { "the active pane, stacked", 1, QPoint(400, 10), false },
        { "a single pane", 0, QPoint(10, 200), false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        FakeRegistry windows;
        MdiPaneTilingManager tiling { &windows };
        for (uint32_t id : { 1u, 2u, 3u }) {
            windows.open(id);
            tiling.addWindowToActivePane(id);
        }
        tiling.activateWindow(2);
        tiling.setTilingMode(c.mode);
        tiling.setArea(QRect(0, 0, 800, 400), 1.0);
        const int active = tiling.activePaneIndex();
        // Taken before the press, to show that only the active pane changes and not the window
        // current in either pane.
        const std::vector<int> current { tiling.pane(0).current, tiling.pane(1).current };
        QPoint point = c.point;
        // The columns given as -1 and -2 are the left pane's last one and the splitter's first.
        if (point.x() < 0)
            point.setX(tiling.pane(0).rect.right() + (point.x() == -1 ? 0 : 1));

        EXPECT_EQ(tiling.activatePaneAt(point), c.activates);
        EXPECT_EQ(tiling.activePaneIndex(), c.activates ? 1 - active : active);
        // The setArea call above left the layout clean, so a dirty flag here can only come from
        // the press.
        EXPECT_EQ(tiling.isLayoutDirty(), c.activates);
        // The pane's tabs stay as they were: its current window becomes the active one.
        EXPECT_EQ(tiling.pane(0).current, current[0]);
        EXPECT_EQ(tiling.pane(1).current, current[1]);
        // The press changes the manager's own state and does not ask the registry to activate a
        // window.
        EXPECT_TRUE(windows.activations.empty());
    }
}

TEST_F(PaneTiling, OneAndTwoPanesAreStoredAndReadBack)
{
    struct Case {
        int mode;
        std::vector<uint32_t> first;
        std::vector<uint32_t> second;
    };
    for (const Case& c :
        { Case { 0, { 1, 2, 3 }, {} }, Case { 1, { 1, 2 }, { 3 } }, Case { 2, { 1, 3 }, { 2 } } }) {
        FakeRegistry reg;
        MdiPaneTilingManager saved(&reg);
        for (uint32_t id : { 1u, 2u, 3u }) {
            reg.open(id);
            saved.addWindowToActivePane(id);
        }
        if (c.mode != 0) {
            // Makes the expected window current, as the split moves that one: in mode 2 window 2
            // goes, leaving 1 and 3.
            saved.activateWindow(c.second.front());
            saved.setTilingMode(c.mode);
            // Activates pane 0 with its second window, so that neither the active pane nor its
            // current index is what the split left behind.
            saved.activatePane(0, 1);
        }
        Options::WindowLayout layout;
        saved.saveToWindowLayout(layout);
        std::string text;
        // Goes through the text form and a fresh layout object, so a field missing from the text
        // would fail the comparisons below.
        layout.saveToText(text);
        Options::WindowLayout stored;
        ASSERT_TRUE(stored.loadFromText(text.c_str()));
        EXPECT_EQ(stored.tilingMode, c.mode);

        // The next session reopens the documents in the saved order.
        FakeRegistry next;
        for (uint32_t id : { 1u, 2u, 3u })
            next.open(id);
        const MdiPaneTilingManager::Pane& activePane = saved.pane(saved.activePaneIndex());
        // Must be set before restoring, since the manager can learn the active document only from
        // the registry here.
        next.active = activePane.windowIds[size_t(activePane.current)];
        // Pane 0's windows come first, then pane 1's: 1, 3, 2 for the last case.
        std::vector<uint32_t> order = c.first;
        order.insert(order.end(), c.second.begin(), c.second.end());
        MdiPaneTilingManager restored(&next);
        restored.restoreFromLayout(stored, true, order);
        EXPECT_EQ(restored.mode(), c.mode);
        EXPECT_EQ(restored.pane(0).windowIds, c.first) << c.mode;
        EXPECT_EQ(restored.pane(1).windowIds, c.second) << c.mode;
        EXPECT_EQ(restored.activePaneIndex(), saved.activePaneIndex()) << c.mode;
        EXPECT_EQ(restored.pane(0).current, saved.pane(0).current) << c.mode;
    }
}

TEST_F(PaneTiling, RestoringASplitBeyondTheReopenedDocumentsKeepsOnePane)
{
    openAll({ 1, 2 });
    Options::WindowLayout layout;
    layout.tilingMode = 2;
    // With only two documents a split at 2 leaves none for the second pane, so the mode falls back
    // to 0 while the given order is kept.
    layout.splitPaneIndex = 2;
    manager.restoreFromLayout(layout, true, { 2, 1 });
    EXPECT_EQ(manager.mode(), 0);
    EXPECT_EQ(ids(0), std::vector<uint32_t>({ 2, 1 }));
}

TEST_F(PaneTiling, SplitterColoursFollowALightOrDarkPalette)
{
    // The palette belongs to the whole application, so it is kept here and put back at the end for
    // the tests that follow.
    const QPalette original = QGuiApplication::palette();
    QPalette dark = original;
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    QGuiApplication::setPalette(dark);
    EXPECT_TRUE(manager.updatePaletteColours());
    // In a dark palette the borders are darker than the window colour of 40: 0x0A is 10 and 0x1E
    // is 30.
    EXPECT_EQ(manager.borderColors()[0], 0xFF0A0A0Au);
    EXPECT_EQ(manager.borderColors()[1], 0xFF1E1E1Eu);
    EXPECT_FALSE(manager.updatePaletteColours());

    QPalette light = original;
    light.setColor(QPalette::Window, QColor(230, 230, 230));
    light.setColor(QPalette::Dark, QColor(100, 100, 100));
    QGuiApplication::setPalette(light);
    EXPECT_TRUE(manager.refreshBorderColors());
    // In a light palette the colours come straight from the palette: 0x64 is the 100 of Dark and
    // 0xE6 the 230 of Window.
    EXPECT_EQ(manager.borderColors()[0], 0xFF646464u);
    EXPECT_EQ(manager.borderColors()[1], 0xFFE6E6E6u);
    EXPECT_EQ(manager.borderColors()[2], manager.borderColors()[0]);
    QGuiApplication::setPalette(original);
}

TEST_F(PaneTiling, ApplyingATilingPutsTheOrderIntoThePanes)
{
    openAll({ 1, 2, 3, 4 });
    // The order names only two of the four windows; 2 and 4 are still kept, behind 3 and in their
    // old sequence.
    manager.applyTiling(1, { 3, 1 }, 1);
    EXPECT_EQ(manager.mode(), 1);
    // Stacked: the first entry goes to the top pane (1) with the rest.
    EXPECT_EQ(ids(1), std::vector<uint32_t>({ 3, 2, 4 }));
    EXPECT_EQ(ids(0), std::vector<uint32_t>({ 1 }));
    EXPECT_EQ(manager.activePaneIndex(), 0);
    EXPECT_EQ(current(1), 3u);
}

} // namespace
