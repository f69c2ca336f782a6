/*
 * Tests how the document tab widget follows and changes the pane model, and when its content area
 * reports its size to the graph window. The fixture feeds three windows to a registry double and a
 * real tiling manager, then puts the tab widget on top of both. Adding a window changes the model
 * alone, so tests call rebuildTabs, or a tiling call, before they read the bars. Most checks
 * compare what the bars show with the window ids in the panes, while the host double logs the
 * cursor ids set during drags. Resize tests use a graph window double that stores the geometries
 * it is given.
 */
#include "Support/GraphDoubles.h"

#include "Rhi/Window/MdiParentWindow.h"
#include "Settings/Layout/WindowLayout.h"
#include "Views/Graph/Tabs/MdiParentWidget.h"
#include "Views/Time/Layout/MdiPaneTilingManager.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <array>
#include <map>
#include <memory>

namespace {

// A window that is no more than an id and a path; the remaining calls give neutral answers.
class WindowDouble : public TiledWindow {
public:
    WindowDouble(uint32_t id, QString path)
        : id(id)
        , path(std::move(path))
    {
    }
    uint32_t windowId() const override { return id; }
    QString filePath() const override { return path; }
    void setVideoGeometry(const QRect&, bool, bool, int) override { }
    bool hasViewListener() const override { return false; }
    int frequencyScaleThickness(bool) const override { return 0; }
    MultiRhiWindow* paneWindow() override { return nullptr; }
    FileSession* fileSession() override { return nullptr; }

    uint32_t id;
    QString path;
};

// Owns its windows in a map keyed by id, so an index counts in ascending id order, not in the
// order of adding. Adding an id that is already present leaves the first window in place.
class RegistryDouble : public TiledWindowRegistry {
public:
    void add(uint32_t id, const QString& path)
    {
        windows.emplace(id, std::make_unique<WindowDouble>(id, path));
    }
    bool activateWindowById(uint32_t) override { return true; }
    int windowCount() const override { return int(windows.size()); }
    TiledWindow* windowById(uint32_t id) const override
    {
        const auto it = windows.find(id);
        return it == windows.end() ? nullptr : it->second.get();
    }
    TiledWindow* windowAt(int index) const override
    {
        auto it = windows.begin();
        // The range is checked before the iterator moves, because advancing past the end is
        // undefined.
        if (index < 0 || index >= int(windows.size()))
            return nullptr;
        std::advance(it, index);
        return it->second.get();
    }
    bool hasActiveWindow() const override { return false; }
    TiledWindow* activeWindow() const override { return nullptr; }

    std::map<uint32_t, std::unique_ptr<WindowDouble>> windows;
};

// Logs what the content area tells its listener. The length of geometries is the number of
// reports, which the resize tests count.
class GraphWindowDouble : public MdiParentWindow {
public:
    void requestUpdate() override { ++updates; }
    void setGeometry(const QRect& rect) override { geometries.push_back(rect); }
    void setRenderingEnabled(bool on) override { rendering = on; }
    int updates = 0;
    std::vector<QRect> geometries;
    bool rendering = false;
};

// Starts with windows 1, 2 and 3 in one pane, the last added being current. The main window is
// exposed before a test body runs, which matters to the resize tests since reporting differs
// before that point.
class DocumentTabsTest : public ::testing::Test {
protected:
    DocumentTabsTest()
    {
        GraphViewHost::install(&host);
        for (uint32_t id : { 1u, 2u, 3u })
            addWindow(id, QString("/music/take%1.wav").arg(id));
        mainWindow.resize(800, 500);
        tabs.resize(800, 500);
        mainWindow.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&mainWindow));
    }
    ~DocumentTabsTest() override { GraphViewHost::install(nullptr); }

    void addWindow(uint32_t id, const QString& path)
    {
        registry.add(id, path);
        panes.addWindowToActivePane(id);
    }
    // Reads the ids from the bar from left to right, not from the model, so a test can compare the
    // two after a drag.
    std::vector<int> ids(int pane)
    {
        std::vector<int> result;
        for (int i = 0; i < tabs.tabCount(pane); ++i)
            result.push_back(int(tabs.tabWindowId(pane, i)));
        return result;
    }
    // The point is in the bar's own coordinates, as QTest expects for events sent to that bar.
    QPoint tabCenter(int pane, int index) { return tabs.tabBar(pane)->tabRect(index).center(); }

    HostDouble host;
    RegistryDouble registry;
    MdiPaneTilingManager panes { &registry };
    Options::WindowLayout record;
    QWidget mainWindow;
    // Declared after mainWindow so that it is destroyed first and leaves its parent's child list.
    // In the other order the parent would try to delete a member that was never allocated on the
    // heap.
    MdiParentWidget tabs { &panes, &registry, &record, &mainWindow };
};

// The window added last becomes current, so index 3 is selected. A pane without tabs, such as pane
// 2, has count 0 and yields -1 as a window id.
TEST_F(DocumentTabsTest, TabsMirrorThePaneModel)
{
    // The 120 letters push the title past maxTitleWidth so that it must be elided, and the
    // backslashes let the tooltip check see them turned into forward slashes.
    addWindow(4, QString("C:\\voice\\") + QString(120, QLatin1Char('a')) + ".wav");
    tabs.rebuildTabs(false);
    EXPECT_EQ(ids(0), (std::vector<int> { 1, 2, 3, 4 }));
    EXPECT_EQ(tabs.tabBar(0)->currentIndex(), 3);
    EXPECT_EQ(tabs.tabBar(0)->tabText(0), "take1.wav");
    EXPECT_EQ(tabs.tabBar(0)->tabToolTip(0), "/music/take1.wav");
    EXPECT_EQ(tabs.tabBar(0)->tabToolTip(3), "C:/voice/" + QString(120, QLatin1Char('a')) + ".wav");
    const QString elided = tabs.tabBar(0)->tabText(3);
    EXPECT_TRUE(elided.contains(QChar(0x2026)));
    EXPECT_LE(QFontMetrics(tabs.tabBar(0)->font()).horizontalAdvance(elided), MdiParentWidget::maxTitleWidth);
    EXPECT_EQ(tabs.tabCount(2), 0);
    EXPECT_EQ(tabs.tabWindowId(2, 0), -1);
    // Window 0 exists: a tab index past the end names no window.
    EXPECT_EQ(tabs.tabWindowId(0, 99), -1);
}

// The signal handler runs inside the click. Adding window 7 and rebuilding there must leave the
// bar at 3 tabs, because the bar is still handling the mouse event, whereas a forced rebuild goes
// to 4 at once. The model's current index is already 1 when the signal arrives.
TEST_F(DocumentTabsTest, ClickingATabActivatesItsDocumentAndGuardsTheBar)
{
    tabs.rebuildTabs(false);
    std::vector<int> activated;
    // A result of -1 would mean that the handler never ran.
    int countDuringClick = -1;
    int currentAtClick = -1;
    int forcedCount = -1;
    QObject::connect(&tabs, &MdiParentWidget::activateFileSession, [&](int id) {
        activated.push_back(id);
        currentAtClick = panes.pane(0).current;
        addWindow(7, "/music/new.wav");
        tabs.rebuildTabs(false);
        countDuringClick = tabs.tabCount(0);
        tabs.rebuildTabs(true);
        forcedCount = tabs.tabCount(0);
    });
    QTest::mouseClick(tabs.tabBar(0), Qt::LeftButton, Qt::NoModifier, tabCenter(0, 1));
    EXPECT_EQ(activated, std::vector<int> { 2 });
    EXPECT_EQ(countDuringClick, 3) << "the click's own activation does not rebuild the bar under it";
    EXPECT_EQ(currentAtClick, 1);
    EXPECT_EQ(forcedCount, 4) << "a forced rebuild happens anyway";
    tabs.rebuildTabs(false);
    EXPECT_EQ(tabs.tabCount(0), 4);
}

// The close signal is emitted directly with tab index 2, and the widget has to translate it into
// window id 3. The tab stays, since removal is left to whoever receives the request.
TEST_F(DocumentTabsTest, TheCloseButtonAsksTheMainWindowAndRemovesNothing)
{
    tabs.rebuildTabs(false);
    QSignalSpy closes(&tabs, &MdiParentWidget::requestFileSessionClose);
    emit tabs.tabBar(0)->tabCloseRequested(2);
    ASSERT_EQ(closes.count(), 1);
    EXPECT_EQ(closes.at(0).at(0).toInt(), 3);
    EXPECT_EQ(tabs.tabCount(0), 3);
}

// Dragging the first of 1, 2, 3 past the centre of the last gives 2, 3, 1 in both bar and model,
// with window 1 still current.
TEST_F(DocumentTabsTest, DraggingATabWithinItsBarReordersIt)
{
    tabs.rebuildTabs(false);
    QSignalSpy order(&tabs, &MdiParentWidget::tabOrderChanged);
    QTabBar* bar = tabs.tabBar(0);
    const QPoint from = tabCenter(0, 0);
    const QPoint to = tabCenter(0, 2) + QPoint(10, 0);
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, from);
    // Ten small moves imitate a real drag across the tabs in between; at step 10 the point equals
    // the release point.
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(bar, from + (to - from) * step / 10);
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, to);
    EXPECT_EQ(ids(0), (std::vector<int> { 2, 3, 1 }));
    EXPECT_EQ(panes.pane(0).windowIds, (std::vector<uint32_t> { 2, 3, 1 }));
    // One drag may pass several tabs, so the number of signals is left open.
    EXPECT_GE(order.count(), 1);
    EXPECT_EQ(panes.pane(0).windowIds[size_t(panes.pane(0).current)], 1u) << "the dragged tab stays active";
    EXPECT_EQ(host.cursors.back(), 0);
}

// Stacking leaves 1 and 2 in pane 0 and 3 in pane 1. Dropping 1 on the other bar appends it after
// 3 and makes pane 1 active. Cursor 13 is set over a valid target, and 0 once the drag is over.
TEST_F(DocumentTabsTest, DroppingATabOnTheOtherBarMovesItThere)
{
    tabs.tileStacked();
    ASSERT_EQ(panes.mode(), 1);
    ASSERT_EQ(record.tilingMode, 1);
    // Splitting moved the current window (3) into pane 1.
    EXPECT_EQ(ids(1), std::vector<int> { 3 });
    QTabBar* source = tabs.tabBar(0);
    QTabBar* target = tabs.tabBar(1);
    QSignalSpy order(&tabs, &MdiParentWidget::tabOrderChanged);
    QTest::mousePress(source, Qt::LeftButton, Qt::NoModifier, tabCenter(0, 0));
    // The pressed bar goes on receiving the mouse events of the drag, so the target's centre is
    // converted into the source bar's coordinates.
    const QPoint drop = source->mapFromGlobal(target->mapToGlobal(target->rect().center()));
    QTest::mouseMove(source, drop);
    EXPECT_EQ(host.cursors.back(), 13);
    QTest::mouseRelease(source, Qt::LeftButton, Qt::NoModifier, drop);
    EXPECT_EQ(ids(0), std::vector<int> { 2 });
    EXPECT_EQ(ids(1), (std::vector<int> { 3, 1 }));
    EXPECT_EQ(panes.activePaneIndex(), 1);
    EXPECT_GE(order.count(), 1);
    EXPECT_EQ(host.cursors.back(), 0);
}

// Window 3 is alone in pane 1, so moving it out empties that pane. The mode then falls back to 0
// in the manager and in the saved record alike, and pane 0 holds all three windows.
TEST_F(DocumentTabsTest, DraggingTheOnlyTabOfAPaneEndsTheSplit)
{
    tabs.tileSideBySide();
    ASSERT_EQ(panes.mode(), 2);
    ASSERT_EQ(ids(1), std::vector<int> { 3 });
    QTabBar* source = tabs.tabBar(1);
    QTest::mousePress(source, Qt::LeftButton, Qt::NoModifier, tabCenter(1, 0));
    const QPoint drop = source->mapFromGlobal(tabs.tabBar(0)->mapToGlobal(tabs.tabBar(0)->rect().center()));
    QTest::mouseMove(source, drop);
    QTest::mouseRelease(source, Qt::LeftButton, Qt::NoModifier, drop);
    EXPECT_EQ(panes.mode(), 0);
    EXPECT_EQ(record.tilingMode, 0);
    EXPECT_EQ(ids(0).size(), 3u);
    EXPECT_EQ(tabs.tabCount(1), 0);
}

// The release point lies 300 pixels left of and above the widget's corner, beyond both bars and
// the content. Cursor 14 marks a place where a drop does nothing, and the cursor still has to
// return to 0 after such a drop.
TEST_F(DocumentTabsTest, ReleasingOutsideEveryTargetChangesNothing)
{
    tabs.tileStacked();
    const std::vector<int> before0 = ids(0);
    const std::vector<int> before1 = ids(1);
    QTabBar* source = tabs.tabBar(0);
    QTest::mousePress(source, Qt::LeftButton, Qt::NoModifier, tabCenter(0, 0));
    const QPoint outside = source->mapFromGlobal(tabs.mapToGlobal(QPoint(-300, -300)));
    QTest::mouseMove(source, outside);
    EXPECT_EQ(host.cursors.back(), 14);
    QTest::mouseRelease(source, Qt::LeftButton, Qt::NoModifier, outside);
    EXPECT_EQ(ids(0), before0);
    EXPECT_EQ(ids(1), before1);
    EXPECT_EQ(host.cursors.back(), 0);
}

// With one pane, a drop on the content must not start a split or reorder the tabs, so the cursor
// is the same 14 as outside the widget.
TEST_F(DocumentTabsTest, InSinglePaneModeTheContentIsNoDropTarget)
{
    tabs.rebuildTabs(false);
    QTabBar* source = tabs.tabBar(0);
    QTest::mousePress(source, Qt::LeftButton, Qt::NoModifier, tabCenter(0, 0));
    const QPoint content = source->mapFromGlobal(tabs.content().mapToGlobal(tabs.content().rect().center()));
    QTest::mouseMove(source, content);
    EXPECT_EQ(host.cursors.back(), 14);
    QTest::mouseRelease(source, Qt::LeftButton, Qt::NoModifier, content);
    EXPECT_EQ(ids(0), (std::vector<int> { 1, 2, 3 }));
    EXPECT_EQ(panes.mode(), 0);
}

// A plain QTabBar switches tabs on the wheel. The event is one notch upwards, a delta of 120, and
// the current tab is the last one, so an unfiltered bar would have a tab to step back to.
TEST_F(DocumentTabsTest, TheWheelOverATabBarChangesNoTab)
{
    tabs.rebuildTabs(false);
    QTabBar* bar = tabs.tabBar(0);
    const int current = bar->currentIndex();
    QWheelEvent wheel(QPointF(tabCenter(0, 0)), QPointF(bar->mapToGlobal(tabCenter(0, 0))), QPoint(),
        QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(bar, &wheel);
    EXPECT_EQ(bar->currentIndex(), current);
}

// The second bar is shown only when there are two panes. Stacked, in mode 1, its tabs take the
// north shape; in modes 2 and 0 they take the south shape like the first bar's. Mode 0 comes last
// so that leaving a split is covered.
TEST_F(DocumentTabsTest, TheLayoutsOfTheTilingModes)
{
    struct Case {
        int mode;
        bool bar1Shown;
        QTabBar::Shape bar1Shape;
    };
    for (const Case c : { Case { 1, true, QTabBar::RoundedNorth }, Case { 2, true, QTabBar::RoundedSouth },
             Case { 0, false, QTabBar::RoundedSouth } }) {
        SCOPED_TRACE(c.mode);
        tabs.setTilingMode(c.mode);
        QCoreApplication::processEvents();
        EXPECT_EQ(tabs.tabBar(1)->isVisible(), c.bar1Shown);
        EXPECT_EQ(tabs.tabBar(1)->shape(), c.bar1Shape);
        EXPECT_TRUE(tabs.tabBar(0)->isVisible());
        EXPECT_EQ(tabs.tabBar(0)->shape(), QTabBar::RoundedSouth);
    }
    tabs.setTabBarsHidden(true);
    EXPECT_FALSE(tabs.tabBar(0)->isVisible());
    tabs.setTabBarsHidden(false);
    EXPECT_TRUE(tabs.tabBar(0)->isVisible());
}

// Neither a change of mode nor a rebuild may bring hidden bars back. The modes end on 0 again to
// cover the way out of a split.
TEST_F(DocumentTabsTest, HiddenBarsLeaveTheWholeHeightToTheViewsInEveryTilingMode)
{
    tabs.setTabBarsHidden(true);
    for (const int mode : { 0, 1, 2, 0 }) {
        SCOPED_TRACE(mode);
        tabs.setTilingMode(mode);
        // A change of the window list rebuilds the tabs while they are hidden.
        tabs.rebuildTabs(false);
        // Applies the pending layout now, so the geometry can be read without waiting for the
        // event loop.
        tabs.layout()->activate();
        EXPECT_EQ(tabs.content().geometry(), tabs.rect());
        EXPECT_FALSE(tabs.tabBar(0)->isVisible());
        EXPECT_FALSE(tabs.tabBar(1)->isVisible());
    }
    // The mode is set while the bars are hidden, so showing them has to bring back both bars of
    // the new mode.
    tabs.setTilingMode(2);
    tabs.setTabBarsHidden(false);
    tabs.layout()->activate();
    EXPECT_TRUE(tabs.tabBar(0)->isVisible());
    EXPECT_TRUE(tabs.tabBar(1)->isVisible());
    EXPECT_EQ(tabs.content().height(), tabs.height() - tabs.tabBar(0)->height()) << "the bars' row is back";
}

// Activating the content reports its geometry once. The ten resizes that follow, from 300 to 309
// wide, run without the event loop, so the count stays at 1 until the timer fires, and the single
// later report carries the final 309 by 200.
TEST_F(DocumentTabsTest, ResizesReachTheGraphWindowOnceAfterTheyStop)
{
    GraphWindowDouble graph;
    tabs.content().setListener(&graph);
    tabs.content().setActive(true);
    EXPECT_TRUE(graph.rendering);
    ASSERT_EQ(graph.geometries.size(), 1u);
    for (int i = 0; i < 10; ++i)
        tabs.content().resize(300 + i, 200);
    EXPECT_EQ(graph.geometries.size(), 1u);
    // The burst reaches the graph window once, when its timer fires, however late a busy machine runs it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return graph.geometries.size() >= 2; }, 10000));
    // Leaves time for a surplus report to arrive, which the exact count below would catch.
    QTest::qWait(250);
    ASSERT_EQ(graph.geometries.size(), 2u);
    EXPECT_EQ(graph.geometries.back().size(), QSize(309, 200));
    EXPECT_EQ(graph.geometries.back(), tabs.content().reportedGeometry());
}

// Uses a second widget in a window not yet shown, since the fixture's own is already exposed. The
// count is read straight after show with no event loop in between, so a report delayed by a timer
// could not satisfy it.
TEST_F(DocumentTabsTest, BeforeTheWindowIsFirstOnScreenResizesReachTheGraphWindowAtOnce)
{
    QWidget window;
    MdiParentWidget early { &panes, &registry, &record, &window };
    GraphWindowDouble graph;
    early.content().setListener(&graph);
    early.content().setActive(true);
    ASSERT_EQ(graph.geometries.size(), 1u);
    window.resize(800, 500);
    early.resize(800, 500);
    // Showing lays the window out and delivers its resizes before anything is on screen.
    window.show();
    ASSERT_GE(graph.geometries.size(), 2u);
    EXPECT_EQ(graph.geometries.back(), early.content().reportedGeometry());

    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Lets reports still pending from the showing arrive first, so that the count taken next is a
    // steady baseline for the delayed resize.
    QTest::qWait(250);
    const size_t reported = graph.geometries.size();
    early.content().resize(310, 200);
    EXPECT_EQ(graph.geometries.size(), reported);
    EXPECT_TRUE(QTest::qWaitFor([&] { return graph.geometries.size() > reported; }, 10000));
    QTest::qWait(250);
    ASSERT_EQ(graph.geometries.size(), reported + 1);
    EXPECT_EQ(graph.geometries.back().size(), QSize(310, 200));
}

// Starts from an empty registry, so there are no tabs at first. If the empty row were lower than a
// row with a tab, the content would change height when the first document opens.
TEST_F(DocumentTabsTest, TheFirstTabLeavesThePlaceholderItsHeight)
{
    RegistryDouble emptyRegistry;
    MdiPaneTilingManager emptyPanes { &emptyRegistry };
    QWidget window;
    MdiParentWidget empty { &emptyPanes, &emptyRegistry, &record, &window };
    window.resize(800, 500);
    empty.resize(800, 500);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const int before = empty.content().height();
    emptyRegistry.add(7, "/music/take7.wav");
    emptyPanes.addWindowToActivePane(7);
    empty.rebuildTabs(false);
    QCoreApplication::processEvents();
    ASSERT_EQ(empty.tabCount(0), 1);
    EXPECT_EQ(empty.content().height(), before);
}

// Checks the geometry of the row against the numbers the manager computes for the panes, then the
// pixels between the two bars.
TEST_F(DocumentTabsTest, SideBySideTheTabRowContinuesTheDividerBetweenThePanes)
{
    tabs.setTilingMode(2);
    tabs.layout()->activate();
    QCoreApplication::processEvents();
    QWidget* row = tabs.tabBar(0)->parentWidget();
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(tabs.tabBar(1)->parentWidget(), row);
    double leftEnd = 0.0;
    double rightStart = 0.0;
    double rightWidth = 0.0;
    ASSERT_TRUE(
        panes.sideBySideGeometry(row->width(), row->devicePixelRatioF(), &leftEnd, &rightStart, &rightWidth));
    // At a ratio of 1 the logical positions are also pixel columns of the grabbed picture, which
    // the comparisons below depend on.
    ASSERT_EQ(row->devicePixelRatioF(), 1.0);
    // Each bar exactly under its pane.
    EXPECT_EQ(tabs.tabBar(0)->geometry().left(), 0);
    EXPECT_EQ(tabs.tabBar(0)->width(), int(leftEnd));
    EXPECT_EQ(tabs.tabBar(1)->x(), int(rightStart));
    EXPECT_EQ(tabs.tabBar(1)->width(), int(rightWidth));
    const int gap = int(rightStart - leftEnd);
    // Three columns are the least that can hold a left edge, a middle and a right edge.
    ASSERT_GE(gap, 3);

    // The gap's columns, top to bottom: the left edge, the middle and the right edge colours of
    // the divider above.
    const QImage picture = row->grab().toImage();
    const std::array<uint32_t, 3> colours = panes.borderColors();
    for (int column = 0; column < gap; ++column) {
        // With a gap of 5 the columns take colours 0, 1, 1, 1, 2. The mask drops the alpha byte
        // from the comparison.
        const uint32_t expected = column == 0 ? colours[0] : column == gap - 1 ? colours[2] : colours[1];
        for (int y = 0; y < picture.height(); ++y)
            ASSERT_EQ(picture.pixel(int(leftEnd) + column, y) & 0xFFFFFFu, expected & 0xFFFFFFu)
                << "column " << column << " of the gap, row " << y;
    }
    // If edge and middle had the same colour, the column check could not tell a plain fill from a
    // divider.
    EXPECT_NE(colours[0] & 0xFFFFFFu, colours[1] & 0xFFFFFFu) << "edges and middle differ";
}

} // namespace
