#include "Support/GraphFixture.h"

#include "Analysis/Pitch/PitchCache.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Views/Time/Layout/MdiPaneTilingManager.h"

#include <QTest>

#include <memory>

namespace {

// Counts the redraws asked of the graph window.
class CountingGraphWindow : public RhiMdiParentWindow {
public:
    using RhiMdiParentWindow::RhiMdiParentWindow;
    void requestUpdate() override
    {
        ++updates;
        RhiMdiParentWindow::requestUpdate();
    }
    int updates = 0;
};

class PitchCacheFollowTest : public GraphTest {
protected:
    PitchCache& cache() const { return handle()->document().pitchCache(); }
    // A background update of the whole pitch track.
    void startUpdate()
    {
        cache().setUp(Options::AnalyzerData(), Options::VibratoDisplaySettings(), true);
        cache().recalculate(false, true);
    }
    // Waits for the end of the running update, which the windows are told before this returns.
    bool finishes() const
    {
        bool finished = false;
        const QMetaObject::Connection connection
            = QObject::connect(&cache(), &PitchCache::updateFinished, [&finished] { finished = true; });
        const bool ended = QTest::qWaitFor([&finished] { return finished; }, 120000);
        QObject::disconnect(connection);
        return ended;
    }
    // A further window on the container's document, in a host of its own.
    TrevalonGraphView* openFurtherWindow(QWidget& host)
    {
        return new TrevalonGraphView(&host, container->session());
    }
    // Opening the document starts its pitch track; the tests start their own updates after it.
    void openContainerAndSettle()
    {
        openContainer();
        EXPECT_TRUE(QTest::qWaitFor([this] { return host.busy == 0; }, 120000));
    }
    // Opens the container on a graph window that counts its redraws, once the opening's own
    // update has ended.
    CountingGraphWindow& openContainerInCountingWindow()
    {
        m_graphWindow = std::make_unique<CountingGraphWindow>(&m_panes);
        host.window = m_graphWindow.get();
        openContainerAndSettle();
        return *m_graphWindow;
    }
    // The views go before the graph window they draw into, also after a failed assertion.
    ~PitchCacheFollowTest() override
    {
        if (!m_graphWindow)
            return;
        window.reset();
        host.window = nullptr;
    }
    void close(TrevalonGraphView* view)
    {
        FileSession* session = view->session();
        delete view;
        engine.closeSession(session);
    }

private:
    MdiPaneTilingManager m_panes { nullptr };
    std::unique_ptr<CountingGraphWindow> m_graphWindow;
};

} // namespace

TEST_F(PitchCacheFollowTest, TheBusyIndicatorShowsWhileThePitchTrackUpdates)
{
    openContainerAndSettle();
    EXPECT_EQ(host.busy, 0);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        startUpdate();
        EXPECT_EQ(host.busy, 1);
        ASSERT_TRUE(finishes());
        EXPECT_EQ(host.busy, 0);
    }
}

TEST_F(PitchCacheFollowTest, EveryWindowOfTheDocumentHoldsOneBusyScope)
{
    openContainerAndSettle();
    QWidget secondHost;
    TrevalonGraphView* second = openFurtherWindow(secondHost);
    startUpdate();
    EXPECT_EQ(host.busy, 2);

    // A window opened during the update holds none; one closed during it gives its scope back.
    QWidget thirdHost;
    TrevalonGraphView* third = openFurtherWindow(thirdHost);
    EXPECT_EQ(host.busy, 2);
    close(second);
    EXPECT_EQ(host.busy, 1);

    ASSERT_TRUE(finishes());
    EXPECT_EQ(host.busy, 0);
    close(third);
    EXPECT_EQ(host.busy, 0);

    // The next update counts the windows that stand then.
    startUpdate();
    EXPECT_EQ(host.busy, 1);
    ASSERT_TRUE(finishes());
    EXPECT_EQ(host.busy, 0);
}

TEST_F(PitchCacheFollowTest, NewPitchDataRedrawsTheWindow)
{
    CountingGraphWindow& graphWindow = openContainerInCountingWindow();
    ASSERT_NE(container->multiWindow(), nullptr);
    const int before = graphWindow.updates;
    emit cache().updatedPitchCache();
    EXPECT_EQ(graphWindow.updates, before + 1);
}

TEST_F(PitchCacheFollowTest, PitchDataArrivingDuringAnUpdateRedrawsTheWindowOncePerInterval)
{
    CountingGraphWindow& graphWindow = openContainerInCountingWindow();
    ASSERT_NE(container->multiWindow(), nullptr);
    startUpdate();
    // The workers' reports wait in the event queue: the update awaits them.
    ASSERT_TRUE(cache().awaitsReports());
    const int before = graphWindow.updates;
    for (int report = 0; report < 5; ++report)
        emit cache().updatedPitchCache();
    EXPECT_EQ(graphWindow.updates, before + 1);
    ASSERT_TRUE(finishes());
    EXPECT_FALSE(cache().awaitsReports());
}
